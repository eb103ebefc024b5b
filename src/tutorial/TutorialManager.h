#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/utilities/BlockAccessToken.h"

#include <memory>
#include <vector>

namespace engine {
class Selectable;
}

namespace bridgehold {

class TutorialStep;

// Leads a new player through the first minutes: the steps run one after another, each doing its
// actions and waiting for its conditions. It holds the tutorial's access token, whose blocks the
// steps set, decides the player's group of the tutorial test once, and stands disabled until the
// gameplay manager starts a tutorial.
class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    static constexpr const char* AbTestKey = "ab_test";
    static constexpr const char* GroupB = "B";
    static constexpr const char* GroupBEvent = "AB_test1_wave_off";
    // Group "B" plays without the tutorial's wave: it starts at the step that sets up a defence
    // of its own.
    static constexpr int GroupBStartStep = 6;
    // The group is asked of the remote configuration once it has fetched; a fetch that takes
    // longer than this is not waited for, and the defaults answer.
    static constexpr float MostSecondsToWaitForGroup = 3;

    engine::Event<> OnTutorialEnd;

    // The steps in the tutorial's order (scene data).
    std::vector<engine::Ref<bridgehold::TutorialStep>> m_steps;

    bool isTutorialCompleted() const { return m_isTutorialCompleted; }
    int TutorialStep() const { return m_tutorialStep; }
    int TutorialStepsCount() const { return static_cast<int>(m_steps.size()); }
    bridgehold::TutorialStep* CurrentStep() const;
    // The flags that the steps' blocks set; held by the access manager while the tutorial runs.
    BlockAccessToken& BlockToken() { return *m_blockToken; }

    void NextStep();
    // A step outside the script reads as the first one, which a save never keeps.
    void SetTutorialStep(int step);
    void SetTutorialCompleted(bool completed) { m_isTutorialCompleted = completed; }
    void EnableAllButtons() const;
    // Every registered control unclickable, then the given one (if any) clickable.
    void DisableAllButtonsExcept(engine::Selectable* selectable) const;
    void DeleteTutorialSteps();
    bool ContainsStep(const bridgehold::TutorialStep& step) const;
    void AddStep(bridgehold::TutorialStep& step);

protected:
    engine::Task OnStart() override;

private:
    engine::Task StartTutorial();
    // The player's group: kept in the preferences from the first start on.
    engine::Task DecideGroup();
    void RunCurrentStep();
    void EndTutorial();

    std::shared_ptr<BlockAccessToken> m_blockToken = std::make_shared<BlockAccessToken>();
    int m_tutorialStep = 0;
    bool m_isTutorialCompleted = false;
};

} // namespace bridgehold
