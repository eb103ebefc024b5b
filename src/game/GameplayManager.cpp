#include "src/game/GameplayManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/crates/CrateDropManager.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/economy/OfflineManager.h"
#include "src/economy/OfflineScreenManagerUI.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/enemies/EnemiesController.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/enemies/deaths/DraggedTowerLoseSystem.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/game/CombatTimeSwitch.h"
#include "src/game/LoseScreenManagerUI.h"
#include "src/game/save/SaveUtility.h"
#include "src/grid/GridManager.h"
#include "src/outreach/RateUsView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIManager.h"
#include "src/sound/SoundManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

void GameplayManager::SetIsGameRated(bool rated) {
    m_isGameRated = rated;
    if (rated) {
        engine::Application::Preferences().SetInt(GameRatedKey, 1);
    }
}

void GameplayManager::OnAwake() {
    GameFlow::Register(*this);
    // Towers sit below the game and cannot listen to it themselves; every living tower hears the
    // time stop from here, before any other listener.
    Keep(OnTimeStop.Subscribe([](bool isTimeStopped) {
        if (const TowerManager* towers = TowerManager::Instance()) {
            for (Tower* tower : towers->GetActiveTowers()) {
                tower->ResetAttackTimer(isTimeStopped);
            }
        }
    }));
    Keep(engine::Application::OnFocusChanged().Subscribe([this](bool focused) { OnFocusChanged(focused); }));
    Keep(engine::Application::OnPauseChanged().Subscribe([this](bool paused) { OnPauseChanged(paused); }));
}

engine::Task GameplayManager::OnStart() {
    co_await TowerManager::WaitUntillInitialized();
    co_await TowerImportManager::WaitUntillInitialized();
    co_await GridManager::WaitUntillInitialized();
    co_await QuadrantGrid::WaitUntillInitialized();
    co_await UIManager::WaitUntillInitialized();
    co_await WavesManager::WaitUntillInitialized();
    co_await SaveUtility::NeededToBeReady();
    co_await OnlineIncomeManager::WaitUntillInitialized();

    // Objects are made in the active scene, and the loading scene makes this one active only after
    // it has woken: towers restored any earlier would belong to the loading scene and go with it.
    co_await engine::WaitUntil(
        [this] { return engine::Engine::Current().Scenes().ActiveScene() == Object().GetScene(); });

    SaveUtility::Instance();
    m_hasSaveAccess = true;
    ListenToTheGame();
    LoadOnGameStart();
    OnlineIncomeManager::Instance()->RefreshDpsView();
}

// The grid, the enemies and the waves sit below the game and tell it what happens through their
// events.
void GameplayManager::ListenToTheGame() {
    Keep(GridManager::Instance()->OnTowerDestroyedOnGrid.Subscribe([this] { CheckEndOfGameCondition(true); }));
    Keep(CombatWorld::GetWorld().GetSystem<DraggedTowerLoseSystem>().OnEnemyBehindGrid.Subscribe([this] { LoseGame(); }));
    // Every wave start is a save point: a lost wave comes back to it.
    // The tutorial's wave is not one: the tutorial keeps its own save points.
    Keep(WavesManager::Instance()->OnWaveStart.Subscribe([this] {
        if (!m_isTutorial) {
            AutomaticSave();
        }
    }));
    // A claim of the offline income is saved at once, so a crash cannot offer that time again.
    if (OfflineManager* offline = OfflineManager::Instance()) {
        Keep(offline->OnIdleIncomeTaken.Subscribe([this] { SaveIfNoWaveRunning(); }));
    }
}

void GameplayManager::LoadOnGameStart() {
    m_isGameRated = engine::Application::Preferences().GetInt(GameRatedKey, 0) == 1;
    m_stop = false;
    SaveUtility& save = SaveUtility::Instance();
    const bool loaded = LoadOnStart && save.SaveExist();
    if (loaded) {
        save.LoadData(true);
    }
    if (!loaded || (SaveLeavesTutorial() && PlayTutorial)) {
        StartTutorial();
    } else {
        OnGameLoaded.Invoke();
        if (TutorialManager* tutorial = TutorialManager::Instance()) {
            tutorial->DeleteTutorialSteps();
        }
    }
    m_gameLoaded = true;
    if (OfflineManager* offline = OfflineManager::Instance(); offline != nullptr && loaded && !m_isTutorial) {
        // The game saved when it lost focus, so the save's moment is when the player left.
        offline->SetAwaySince(save.AppCloseTime());
        StartTask(OfflineRewardCheck());
    }
}

bool GameplayManager::SaveLeavesTutorial() const {
    const SaveUtility& save = SaveUtility::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr || save.isTutorialCompleted()) {
        return false;
    }
    if (save.TutorialStep() >= tutorial->TutorialStepsCount()) {
        engine::Log::Warning("GameplayManager - the save's tutorial step " + std::to_string(save.TutorialStep()) +
                             " is past the tutorial's " + std::to_string(tutorial->TutorialStepsCount()) +
                             " steps; the tutorial counts as finished");
        tutorial->SetTutorialCompleted(true);
        return false;
    }
    return true;
}

void GameplayManager::StartTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial != nullptr && PlayTutorial) {
        m_isTutorial = true;
        m_tutorialEnd = tutorial->OnTutorialEnd.Subscribe([this] { TutorialEnded(); });
        tutorial->SetEnabled(true);
    } else if (tutorial != nullptr) {
        // Played without it, the game is past the tutorial, so its saves are kept as a finished one's.
        tutorial->SetTutorialCompleted(true);
        tutorial->DeleteTutorialSteps();
    }
    OnGameLoaded.Invoke();
}

// The end of the tutorial is a save point of its own: a finished tutorial is never played again.
void GameplayManager::TutorialEnded() {
    m_isTutorial = false;
    m_tutorialEnd.Cancel();
    SaveIfNoWaveRunning();
}

engine::Task GameplayManager::OfflineRewardCheck() {
    for (int check = 0; check < OfflineRewardChecks; ++check) {
        if (OfflineRewardDue()) {
            ShowOfflineReward();
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(SecondsBetweenOfflineRewardChecks);
    }
}

bool GameplayManager::OfflineRewardDue() const {
    const OfflineManager* offline = OfflineManager::Instance();
    if (offline == nullptr) {
        return false;
    }
    const IdleIncome income = offline->CalculateIdleIncome();
    return income.IncomeTimeSpan.count() > MinimalSecondsToDisplayOfflineScreen &&
           income.GoldIncome.Value() > MinimalGoldToDisplayOfflineScreen;
}

void GameplayManager::ShowOfflineReward() const {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    OfflineScreenManagerUI* screen = references != nullptr ? references->OfflineScreen() : nullptr;
    if (screen != nullptr && !m_isTutorial && OfflineRewardDue()) {
        screen->OfflineScreenAwake();
    }
}

void GameplayManager::StopTime(bool stopTime) {
    SwitchCombatSystems(CombatWorld::GetWorld(), stopTime);
    m_timeStopped = stopTime;
    OnTimeStop.Invoke(stopTime);
}

void GameplayManager::CheckEndOfGameCondition(bool isOnGrid) {
    const GridManager* grid = GridManager::Instance();
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const TowerDragAndDrop* dragAndDrop = references != nullptr ? references->TowerDragAndDrop() : nullptr;
    if (m_stop || (dragAndDrop != nullptr && dragAndDrop->IsActive()) || grid == nullptr || !grid->AreDefencesDestroyed()) {
        return;
    }
    const WavesManager* waves = WavesManager::Instance();
    if (waves != nullptr && waves->WaveIsOngoing()) {
        LoseGame();
    } else if (isOnGrid) {
        EnemiesController::KillAll();
    }
}

void GameplayManager::LoseGame() {
    if (m_stop) {
        return;
    }
    // Set before the task starts, so a second call in the same frame cannot start another.
    m_stop = true;
    StartTask(LoseAction());
}

engine::Task GameplayManager::LoseAction() {
    if (EnemiesDeathQueue* deathQueue = EnemiesDeathQueue::Instance()) {
        deathQueue->EnemiesExplosions = false;
        deathQueue->EnemiesGiveGold = false;
    }
    EnemiesController::MoveEnemiesForward();
    // The tutorial's loss is short, and its save and crates stay as the tutorial set them.
    const bool duringTutorial = m_isTutorial;
    co_await engine::WaitForSeconds(duringTutorial ? SecondsToWaitAfterTutorialLose : SecondsToWaitAfterLose);

    PlaySound(Sound::GameOver);
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (LoseScreenManagerUI* loseScreen = references->LoseScreen()) {
            loseScreen->LoseScreenActivate();
        }
    }
    OnWaveLost.Invoke();
    if (!duringTutorial) {
        SaveUtility::Instance().LoadDataAfterLoseWave();
    }
    if (WavesManager* waves = WavesManager::Instance()) {
        waves->EndWaveAndReloadLastSavePoint();
    }
    if (CrateDropManager* crates = CrateDropManager::Instance(); crates != nullptr && !duringTutorial) {
        crates->ResetSpawn();
    }
    RestoreDeathEffectsIfNobodyDies();
}

// The death queue switches effects and pay back on once it has handled a kill-all death. A wave
// lost with no enemy left (a bomber that took the last tower with it) has none, and every later
// kill would pay nothing.
void GameplayManager::RestoreDeathEffectsIfNobodyDies() const {
    EnemiesDeathQueue* deathQueue = EnemiesDeathQueue::Instance();
    if (deathQueue == nullptr || !deathQueue->IsQueueEmpty() ||
        CombatWorld::GetWorld().CreateQuery().All<EnemyEntity>().Count() > 0) {
        return;
    }
    deathQueue->EnemiesExplosions = true;
    deathQueue->EnemiesGiveGold = true;
}

void GameplayManager::AutomaticSave() {
    if (AutoSave) {
        SaveUtility::Instance().Save();
    }
}

void GameplayManager::ManualSave() {
    SaveUtility::Instance().Save();
}

void GameplayManager::RateGame() {
    const WavesManager* waves = WavesManager::Instance();
    if (m_isGameRated || m_isTutorial || waves == nullptr || waves->WaveIsOngoing() ||
        (waves->CurrentWaveNumber() - 1) % FrequencyOfRateScreen != 0) {
        return;
    }
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (RateUsView* rateUs = references->RateUS()) {
            rateUs->ActivateRateUS();
        }
    }
}

void GameplayManager::SaveIfNoWaveRunning() {
    const WavesManager* waves = WavesManager::Instance();
    if (m_hasSaveAccess && (waves == nullptr || !waves->WaveIsOngoing())) {
        AutomaticSave();
    }
}

void GameplayManager::OnFocusChanged(bool focused) {
    if (focused) {
        if (m_gameLoaded) {
            ShowOfflineReward();
        }
        return;
    }
    SaveIfNoWaveRunning();
    if (GlobalReferenceManager* references = GlobalReferenceManager::Instance(); references != nullptr && !m_isTutorial) {
        references->CloseAllPanels();
    }
}

void GameplayManager::OnPauseChanged(bool paused) {
    if (paused) {
        SaveIfNoWaveRunning();
    }
}

} // namespace bridgehold
