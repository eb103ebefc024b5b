#pragma once
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/Singleton.h"
#include "src/game/save/SaveData.h"

#include <chrono>
#include <filesystem>

namespace bridgehold {

// Owns the save file "data.json" in the data folder. Start-up never stops on a bad save: a file
// that cannot be parsed is kept aside as "data.json.broken" and the game starts fresh, and a
// failed write leaves the previous save as it was.
class SaveUtility : public Singleton<SaveUtility> {
public:
    static constexpr const char* FileName = "data.json";
    static constexpr const char* BrokenFileName = "data.json.broken";

    // Waits until every manager the save reads from and writes to is registered.
    static engine::Task NeededToBeReady() { return SaveData::NeededToBeReady(); }

    bool SaveExist() const { return m_saveExist; }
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

    // False when there is nothing usable to apply: no file, or a broken one (kept aside).
    bool ReadFile();
    void KeepBrokenFileAside(const char* reason);
    void Discard(const char* reason);

    std::filesystem::path m_filePath;
    bool m_saveExist = false;
    SaveData m_saveData;
};

} // namespace bridgehold
