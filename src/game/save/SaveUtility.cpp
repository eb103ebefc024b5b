/*
 * Moves the game's state between the running managers and one JSON file, with m_saveData as the
 * stop in between. Saving gathers the state into it, turns it into text and writes that; loading
 * fills it from the file, checks it and applies it to the game. m_saveExist gates both loads and
 * m_savingOff gates the write. A load has to come before the first save, because loading is when a
 * file that must be kept aside is found.
 */
#include "src/game/save/SaveUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/game/save/BrokenSaves.h"
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveExceptions.h"
#include "src/game/save/SaveFile.h"
#include "src/tutorial/TutorialManager.h"

#include <exception>
#include <string>
#include <system_error>

namespace bridgehold {

SaveUtility::SaveUtility() : m_filePath(engine::Application::DataFolder() / FileName) {
    // With an error_code, exists answers false instead of throwing out of the constructor.
    std::error_code error;
    m_saveExist = std::filesystem::exists(m_filePath, error);
}

void SaveUtility::Save() {
    // Asked before GetData, so in such a run m_saveData is not refilled from the game either.
    if (m_savingOff) {
        engine::Log::Warning("SaveUtility - not saved: saving is off in this run, so " + m_filePath.string() +
                             " stays as it was");
        return;
    }
    m_saveData.GetData();
    try {
        engine::WriteFileAtomically(m_filePath, SaveFile::ToText(m_saveData, SaveBounds::FromContent()));
        // Set after the write, so a failed first save does not send the loads after a file that is
        // not there. After a failure m_saveData holds the newer state and the file the older one.
        m_saveExist = true;
    } catch (const engine::FileError& error) {
        engine::Log::Error(std::string("SaveUtility - the game could not be saved, the last save stays: ") +
                           error.what());
    }
}

void SaveUtility::LoadData(bool withWaveManager) {
    if (!m_saveExist || !ReadFile()) {
        return;
    }
    if (!m_saveData.isTutorialCompleted && m_saveData.TutorialStep == 0) {
        Discard("Reset_save_on_start_game");
        return;
    }
    const TutorialManager* tutorial = TutorialManager::Instance();
    // Without a TutorialManager the count is 0, which no step clamped by the reader is below, so
    // the completed flag alone decides. With 12 steps, a save of another version at step 5 is
    // discarded even if its flag is set.
    const int steps = tutorial != nullptr ? tutorial->TutorialStepsCount() : 0;
    if (m_saveData.Version != SaveData::CurrentVersion &&
        (m_saveData.TutorialStep < steps || !m_saveData.isTutorialCompleted)) {
        Discard("Game_updated_before_finish_tutorial");
        return;
    }
    try {
        m_saveData.SetDataOnGameStart(withWaveManager);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("SaveUtility - the save could not be applied in full: ") + error.what());
    }
}

void SaveUtility::LoadDataAfterLoseWave() {
    // The file is read again instead of reusing m_saveData, which a failed Save may have filled
    // with a state that never reached the disk.
    if (!m_saveExist || !ReadFile()) {
        return;
    }
    try {
        m_saveData.SetDataAfterLoseWave();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("SaveUtility - the save point could not be restored in full: ") + error.what());
    }
}

bool SaveUtility::ReadFile() {
    // The size is asked first, so a file of any length costs no memory to refuse.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_filePath, error);
    if (error) {
        StartFreshPast("it cannot be read: " + error.message());
        return false;
    }
    if (size > SaveFile::MostBytes) {
        StartFreshPast("it is " + std::to_string(size) + " bytes long, more than any save");
        return false;
    }
    const std::optional<std::string> text = engine::ReadWholeFile(m_filePath);
    if (!text) {
        StartFreshPast("it cannot be read");
        return false;
    }
    try {
        const std::vector<std::string> changes = SaveFile::Read(*text, m_saveData, SaveBounds::FromContent());
        if (!changes.empty()) {
            // Done before the data is handed on, because the next Save writes over the file and
            // its original values.
            KeepOriginalOf(changes);
        }
        return true;
    } catch (const SaveFormatException& failure) {
        StartFreshPast(failure.what());
        return false;
    }
}

void SaveUtility::StartFreshPast(const std::string& reason) {
    const std::string problem = "SaveUtility - the save cannot be used (" + reason + ")";
    if (const auto kept = BrokenSaves::Keep(m_filePath)) {
        engine::Log::Error(problem + "; it is kept as " + kept->string() + " and the game starts fresh");
        // Kept, so it is moved rather than met again at the next start.
        std::error_code error;
        std::filesystem::remove(m_filePath, error);
    } else {
        // No copy exists, so the file is not removed and saving stops, which leaves it in place.
        SaveNoMore(problem + " and it cannot be kept aside");
    }
    // False even when the file is still on the disk, so later loads return at once instead of
    // refusing it again. The reset below also drops any members filled before the read failed.
    m_saveExist = false;
    m_saveData = SaveData();
}

void SaveUtility::KeepOriginalOf(const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        engine::Log::Warning("SaveData - " + change);
    }
    const std::string problem = "SaveUtility - the save was read with " + std::to_string(changes.size()) +
                                " change(s), listed above";
    if (const auto kept = BrokenSaves::Keep(m_filePath)) {
        engine::Log::Warning(problem + "; the file as it was is kept as " + kept->string());
    } else {
        SaveNoMore(problem + ", and the file as it was cannot be kept aside");
    }
}

void SaveUtility::SaveNoMore(const std::string& reason) {
    m_savingOff = true;
    engine::Log::Error(reason + "; the game plays on without saving in this run, so " + m_filePath.string() +
                       " stays as it is");
}

void SaveUtility::Discard(const char* reason) {
    engine::Log::Info(std::string("SaveUtility - the save is discarded: ") + reason);
    // Clears memory alone: the file and m_saveExist stay as they are, and the next successful Save
    // replaces the file.
    m_saveData = SaveData();
    Analytics::CreateEvent(reason, 0).Send();
}

} // namespace bridgehold
