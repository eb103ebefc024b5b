#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
class ParticleEffect;
} // namespace engine

namespace bridgehold {

class TowerHealthView;

// The animation triggers of a tower, and the particle effects its clips start through events.
class TowerVisualEffects : public engine::Component {
public:
    // Clip events this component answers. The merge clips end with kDestroyThisEvent, which is
    // how the two merged towers go once their animation is over.
    static constexpr std::string_view kDestroyThisEvent = "DestroyThis";
    static constexpr std::string_view kSmokeEvent = "Smoke";
    static constexpr std::string_view kBoosterStartEvent = "BoosterStart";
    static constexpr std::string_view kBoosterStopEvent = "BoosterStop";
    static constexpr std::string_view kBlackHoleEvent = "BlackHole";

    // ---- Scene set-up.
    void SetAnimator(engine::Ref<engine::Animator> animator) { m_animator = std::move(animator); }
    void SetParticles(engine::Ref<engine::ParticleEffect> blackHole, engine::Ref<engine::ParticleEffect> smoke,
                      engine::Ref<engine::ParticleEffect> booster);
    void SetHealthView(engine::Ref<TowerHealthView> healthView) { m_towerHealthView = std::move(healthView); }

    void PlayAppear();
    void PlayMergeAppear();
    void PlayMerge1();
    void PlayMerge2();
    void PlayAssemble();

protected:
    void Awake() override;

private:
    void SetTrigger(std::string_view trigger);
    void OnClipEvent(const std::string& name);
    void HideWrench();
    static void Play(const engine::Ref<engine::ParticleEffect>& effect);

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::ParticleEffect> m_blackHole;
    engine::Ref<engine::ParticleEffect> m_smoke;
    engine::Ref<engine::ParticleEffect> m_booster;
    engine::Ref<TowerHealthView> m_towerHealthView;
    engine::Subscription m_clipEventSubscription;
};

} // namespace bridgehold
