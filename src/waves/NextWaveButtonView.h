#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace bridgehold {

// The next-wave button: starts the next wave, folds away while the wave runs and comes back
// when it has ended. When the wave cannot start (no defence on the grid) it stays.
class NextWaveButtonView : public engine::Component {
public:
    static constexpr float FoldSeconds = 0.21f;

    engine::Ref<engine::Image> m_imageNextWave;
    engine::Ref<engine::Button> m_buttonNextWave;

protected:
    void Start() override;

private:
    engine::Task ConnectToWaves();
    void Show();
    void StartWave();

    engine::Subscription m_waveEndSubscription;
    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold
