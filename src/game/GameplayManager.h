#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

namespace bridgehold {

// Whether this game's new games begin with the tutorial, kept with the engine for the scene to
// give its gameplay manager. Off (the automation's `--tutorial off`), a new game starts past it.
struct TutorialLaunch {
    bool play = true;
};

// Owns the course of play: starts the game once every manager it loads is present, stops and
// resumes combat time for pop-ups, notices when the defence is gone and puts the player back at
// the last save point, and saves when the app goes to the background.
class GameplayManager : public SceneSingleton<GameplayManager>, public GameFlow {
public:
    using SceneSingleton<GameplayManager>::Instance;
    using SceneSingleton<GameplayManager>::Initialized;
    using SceneSingleton<GameplayManager>::WaitUntillInitialized;

    static constexpr float SecondsToWaitAfterLose = 2;
    static constexpr int FrequencyOfRateScreen = 5;
    static constexpr double MinimalSecondsToDisplayOfflineScreen = 120;
    static constexpr double MinimalGoldToDisplayOfflineScreen = 1000;
    static constexpr int OfflineRewardChecks = 10;
    static constexpr float SecondsBetweenOfflineRewardChecks = 0.1f;
    static constexpr const char* GameRatedKey = "GameRated";

    engine::Event<> OnGameLoaded;
    engine::Event<bool> OnTimeStop;

    static constexpr float SecondsToWaitAfterTutorialLose = 0.3f;

    // Scene settings.
    bool LoadOnStart = true;
    // Off, a new game starts past the tutorial, as a finished one.
    bool PlayTutorial = true;
    bool AutoSave = true;

    bool IsGameLoaded() const override { return m_gameLoaded; }
    bool IsGameLost() const override { return m_stop; }
    bool IsGameRated() const { return m_isGameRated; }
    // A tutorial runs.
    bool IsTutorial() const override { return m_isTutorial; }
    // Only the rating is remembered: a player who has rated is never asked again.
    void SetIsGameRated(bool rated) override;
    bool IsTimeStopped() const override { return m_timeStopped; }
    void SetAutoSave(bool autoSave) override { AutoSave = autoSave; }

    // The lose screen's tap: play goes on from the restored state.
    void StartGame() { m_stop = false; }
    void StopTime(bool stopTime) override;
    // Called after every tower destroyed on the grid. Waits while the player carries a tower.
    void CheckEndOfGameCondition(bool isOnGrid);
    // Does nothing once the game is stopped, so a loss runs only once.
    void LoseGame();
    void AutomaticSave();
    void ManualSave() override;
    // Offers the rating panel after the prize of every fifth wave, until the game is rated.
    void RateGame() override;

protected:
    void OnAwake() override;
    engine::Task OnStart() override;

    bool m_isTutorial = false;

private:
    void ListenToTheGame();
    void LoadOnGameStart();
    // Whether the loaded save leaves a tutorial to play; a save whose step reads past the script
    // counts as one that finished it.
    bool SaveLeavesTutorial() const;
    void StartTutorial();
    void TutorialEnded();
    // The first checks after a load may come before the income has its figures.
    engine::Task OfflineRewardCheck();
    bool OfflineRewardDue() const;
    void ShowOfflineReward() const;
    engine::Task LoseAction();
    void RestoreDeathEffectsIfNobodyDies() const;
    void OnFocusChanged(bool focused);
    void OnPauseChanged(bool paused);
    // Saving between waves only: mid-wave state would be restored as a save point.
    void SaveIfNoWaveRunning();

    engine::Subscription m_tutorialEnd;
    bool m_hasSaveAccess = false;
    bool m_stop = false;
    bool m_isGameRated = false;
    bool m_gameLoaded = false;
    bool m_timeStopped = false;
};

} // namespace bridgehold
