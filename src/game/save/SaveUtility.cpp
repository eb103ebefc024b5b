#include "src/game/save/SaveUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/game/save/SaveExceptions.h"
#include "src/game/save/SaveFile.h"

#include <exception>
#include <string>
#include <system_error>

namespace bridgehold {

SaveUtility::SaveUtility() : m_filePath(engine::Application::DataFolder() / FileName) {
    std::error_code error;
    m_saveExist = std::filesystem::exists(m_filePath, error);
}

void SaveUtility::Save() {
    m_saveData.GetData();
    try {
        engine::WriteFileAtomically(m_filePath, SaveFile::ToText(m_saveData));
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
    if (m_saveData.Version != SaveData::CurrentVersion && !m_saveData.isTutorialCompleted) {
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
    const std::optional<std::string> text = engine::ReadWholeFile(m_filePath);
    if (!text) {
        engine::Log::Error("SaveUtility - " + m_filePath.string() + " cannot be read");
        return false;
    }
    try {
        SaveFile::Read(*text, m_saveData);
        return true;
    } catch (const SaveFormatException& error) {
        KeepBrokenFileAside(error.what());
        return false;
    }
}

// The player's progress is in that file, so it is moved aside rather than overwritten by the
// next save; the game goes on as a new one.
void SaveUtility::KeepBrokenFileAside(const char* reason) {
    const std::filesystem::path broken = m_filePath.parent_path() / BrokenFileName;
    std::error_code error;
    std::filesystem::rename(m_filePath, broken, error);
    engine::Log::Error("SaveUtility - the save cannot be read (" + std::string(reason) + "); it is kept as " +
                       broken.string() + (error ? " - moving it failed: " + error.message() : std::string()) +
                       " and the game starts fresh");
    m_saveExist = false;
    m_saveData = SaveData();
    Analytics::CreateEvent(reason, 0).Send();
}

void SaveUtility::Discard(const char* reason) {
    engine::Log::Info(std::string("SaveUtility - the save is discarded: ") + reason);
    m_saveData = SaveData();
}

} // namespace bridgehold
