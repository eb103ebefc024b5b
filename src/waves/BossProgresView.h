#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace bridgehold {

class WaveProgressStep;

// The strip of wave markers that counts towards the next boss: its frames show consecutive
// wave numbers from the last boss to the next one, the passed ones lit, with lit segments
// between them.
class BossProgresView : public engine::Component {
public:
    static constexpr int IntervalOfBosses = 5;
    static constexpr float BounceScale = 1.5f;
    static constexpr float BounceSeconds = 0.5f;

    std::string ActiveBar;
    std::string InactiveBar;
    glm::vec4 ActiveTextColor{1};
    glm::vec4 InactiveTextColor{1};
    std::vector<engine::Ref<WaveProgressStep>> m_partsOfBar;

    int BeginId() const { return m_beginId; }
    // The wave the player will play next: markers below it are lit.
    int CurrentWaveNumber() const;
    void Refresh();
    void PrestigeReset();
    // Pulses the frame of the next wave.
    void Bounce();
    // The marker children of the strip, in child order.
    void GatherPartsOfBar();

protected:
    void Start() override;

private:
    engine::Task ConnectToWaves();

    int m_beginId = 0;
    engine::Subscription m_waveEndSubscription;
    engine::Subscription m_resetSubscription;
};

} // namespace bridgehold
