/*
 * Drives the tutorial as a chain of steps. OnStart waits for the crate and drone managers, stops
 * their spawning and calls StartTutorial, which registers the access token, settles the starting
 * step and activates it. Each step's own task calls NextStep when its conditions hold, which moves
 * m_tutorialStep on by one. When no step is left, EndTutorial lifts the restrictions and destroys
 * the steps. A saved position has to be set before StartTutorial reads it.
 */
#include "src/tutorial/TutorialManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/ui/Selectable.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/analytics/RemoteConfig.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/tutorial/TutorialSystem.h"
#include "src/crates/CrateDropManager.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/tutorial/TutorialMask.h"
#include "src/tutorial/TutorialStep.h"
#include "src/waves/WavesManager.h"

#include <algorithm>

namespace bridgehold {

// Null when the index is past the last step, and also when the step it points to no longer exists.
bridgehold::TutorialStep* TutorialManager::CurrentStep() const {
    return m_tutorialStep >= 0 && m_tutorialStep < TutorialStepsCount() ? m_steps[m_tutorialStep].Get() : nullptr;
}

void TutorialManager::SetTutorialStep(int step) {
    // A step equal to the count is accepted and means the script is finished. With 10 steps, 10 is
    // kept, while -1 and 11 become 0.
    if (step < 0 || step > TutorialStepsCount()) {
        engine::Log::Warning("TutorialManager - step " + std::to_string(step) + " is not one of the " +
                             std::to_string(TutorialStepsCount()) + " steps; the tutorial starts from its first");
        step = 0;
    }
    m_tutorialStep = step;
}

engine::Task TutorialManager::OnStart() {
    if (!GameFlow::Initialized() || !GameFlow::Instance()->IsTutorial()) {
        DeleteTutorialSteps();
        Object().SetActive(false);
        co_return;
    }
    // Both managers are dereferenced below without a null check, so these waits have to come
    // first.
    co_await CrateDropManager::WaitUntillInitialized();
    co_await QuickTimeEventManager::WaitUntillInitialized();
    CrateDropManager::Instance()->StopSpawning();
    QuickTimeEventManager::Instance()->StopSpawning();
    co_await StartTutorial();
}

engine::Task TutorialManager::StartTutorial() {
    // The pointer stays in m_blockToken because EndTutorial passes the same one to RemoveToken.
    m_blockToken = std::make_shared<BlockAccessToken>();
    BlockAccessManager::Instance().AddToken(m_blockToken);
    // A tutorial resumed at a later step skips this, so group B's jump cannot move a player who is
    // already under way.
    if (m_tutorialStep == 0) {
        co_await DecideGroup();
    }
    // Switches off the steps that were passed over: resuming at step 3 deactivates 0, 1 and 2, and
    // group B's start at 6 deactivates 0 to 5.
    for (int step = 0; step < m_tutorialStep && step < TutorialStepsCount(); ++step) {
        if (bridgehold::TutorialStep* earlier = m_steps[step].Get()) {
            earlier->Object().SetActive(false);
        }
    }
    RunCurrentStep();
}

engine::Task TutorialManager::DecideGroup() {
    engine::Prefs& preferences = engine::Application::Preferences();
    if (!preferences.HasKey(AbTestKey)) {
        // Nothing may be pressed before the first step says what is.
        DisableAllButtonsExcept(nullptr);
        // The deadline is in real time, so the wait ends even if game time stands still.
        const double giveUpAt = engine::Time::RealTime() + MostSecondsToWaitForGroup;
        const auto answered = [giveUpAt] {
            return (RemoteConfig::Initialized() && RemoteConfig::Instance()->IsSettled()) ||
                   engine::Time::RealTime() >= giveUpAt;
        };
        co_await engine::WaitUntil(answered);
        const RemoteConfig* config = RemoteConfig::Instance();
        // The answer is stored even when the wait timed out or there is no configuration, so later
        // starts find the key and do not ask again.
        const std::string group = config != nullptr ? config->GetString(RemoteConfig::AbTutorialTestKey) : "A";
        preferences.SetString(AbTestKey, group);
        EnableAllButtons();
    }
    // A script of six steps or fewer has no step 6, so group B then starts at the first step and
    // sends no event.
    if (preferences.GetString(AbTestKey, "A") == GroupB && GroupBStartStep < TutorialStepsCount()) {
        m_tutorialStep = GroupBStartStep;
        Analytics::CreateEvent(GroupBEvent, 0).Send();
    }
}

// An index at the end of the list and a step that no longer exists both give null here, and both
// end the tutorial.
void TutorialManager::RunCurrentStep() {
    if (bridgehold::TutorialStep* step = CurrentStep()) {
        step->Object().SetActive(true);
        step->StartTask(step->ExecuteStep());
    } else {
        EndTutorial();
    }
}

void TutorialManager::NextStep() {
    // The finished step has to be deactivated before the index moves, because CurrentStep reads
    // that index.
    if (bridgehold::TutorialStep* step = CurrentStep()) {
        step->Object().SetActive(false);
    }
    ++m_tutorialStep;
    if (m_tutorialStep >= TutorialStepsCount()) {
        EndTutorial();
    } else {
        RunCurrentStep();
    }
}

void TutorialManager::EndTutorial() {
    // The flag and the index are set before the event, so its listeners already see a completed
    // tutorial.
    m_isTutorialCompleted = true;
    m_tutorialStep = TutorialStepsCount();
    OnTutorialEnd.Invoke();
    EnableAllButtons();
    BlockAccessManager::Instance().RemoveToken(m_blockToken);
    if (CrateDropManager* crates = CrateDropManager::Instance()) {
        crates->StartSpawning();
    }
    if (QuickTimeEventManager* drones = QuickTimeEventManager::Instance()) {
        drones->StartSpawning();
    }
    TutorialMask::Disable();
    if (engine::ecs::World* world = CombatWorld::FindWorld()) {
        world->GetSystem<TutorialSystem>().SetEnabled(false);
    }
    SetEnabled(false);
    EnemiesShuffle::Instance().Unlock(0);
    if (WavesManager* waves = WavesManager::Instance()) {
        waves->UpdateDataAboutGrid();
    }
    DeleteTutorialSteps();
}

void TutorialManager::EnableAllButtons() const {
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        for (const engine::Ref<engine::Selectable>& control : references->AllSelectables()) {
            if (engine::Selectable* live = control.Get()) {
                live->SetInteractable(true);
            }
        }
    }
}

// Everything is switched off first and the chosen control back on last, since it may itself be
// among the registered ones. A null argument leaves them all off.
void TutorialManager::DisableAllButtonsExcept(engine::Selectable* selectable) const {
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        for (const engine::Ref<engine::Selectable>& control : references->AllSelectables()) {
            if (engine::Selectable* live = control.Get()) {
                live->SetInteractable(false);
            }
        }
    }
    if (selectable != nullptr) {
        selectable->SetInteractable(true);
    }
}

// The list keeps its length, so TutorialStepsCount still equals m_tutorialStep after the tutorial
// has ended.
void TutorialManager::DeleteTutorialSteps() {
    for (const engine::Ref<bridgehold::TutorialStep>& step : m_steps) {
        if (bridgehold::TutorialStep* live = step.Get()) {
            engine::Destroy(live->Object());
        }
    }
}

bool TutorialManager::ContainsStep(const bridgehold::TutorialStep& step) const {
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [&](const engine::Ref<bridgehold::TutorialStep>& kept) { return kept.Get() == &step; });
}

void TutorialManager::AddStep(bridgehold::TutorialStep& step) {
    if (!ContainsStep(step)) {
        m_steps.push_back(engine::RefTo(step));
    }
}

} // namespace bridgehold
