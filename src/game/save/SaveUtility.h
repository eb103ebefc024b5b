#pragma once
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/Singleton.h"
#include "src/game/save/SaveData.h"

#include <chrono>
#include <filesystem>

namespace bridgehold {

// Owns the save file "data.json" in the data folder. Start-up never stops on a bad save, and
// nothing the player had is lost for good: before the game takes a file it had to repair, or
// starts fresh past one it cannot use at all, the file's bytes are kept aside (BrokenSaves). If
// they cannot be, the game plays on without saving for the rest of the run, so the file stays
// as it is. A failed write leaves the previous save as it was.
class SaveUtility : public Singleton<SaveUtility> {
public:
    static constexpr const char* FileName = "data.json";
    static constexpr const char* SavingOffMessage =
        "SAVING IS OFF\nyour save could not be read or kept aside, so it is left untouched";

    // Waits until every manager the save reads from and writes to is registered.
    static engine::Task NeededToBeReady() { return SaveData::NeededToBeReady(); }

    bool SaveExist() const { return m_saveExist; }
    // The game may not write its save in this run; see above.
    bool SavingOff() const { return m_savingOff; }
    int TutorialStep() const { return m_saveData.TutorialStep; }
    bool isTutorialCompleted() const { return m_saveData.isTutorialCompleted; }
    std::chrono::system_clock::time_point AppCloseTime() const { return m_saveData.AppCloseTime(); }

    void Save();
    // The start-of-game load. A save of a game whose tutorial never got past its first step, or
    // one from another version whose tutorial is unfinished, is discarded instead of applied.
    void LoadData(bool withWaveManager);
    // Takes the towers, the shop and the tutorial back to the last save point.
    void LoadDataAfterLoseWave();

private:
    friend class Singleton<SaveUtility>;
    SaveUtility();

    // False when there is nothing usable to apply: no file, or one the game cannot take.
    bool ReadFile();
    // The file cannot be taken at all: its bytes are kept aside and the game starts fresh.
    void StartFreshPast(const std::string& reason);
    // The file was taken with changes: its bytes as they were are kept aside first.
    void KeepOriginalOf(const std::vector<std::string>& changes);
    void SaveNoMore(const std::string& reason);
    void Discard(const char* reason);

    std::filesystem::path m_filePath;
    bool m_saveExist = false;
    bool m_savingOff = false;
    SaveData m_saveData;
};

} // namespace bridgehold
