/*
 * Turns calls about a tower's life into animator triggers, and turns the events its clips send
 * back into particles or the tower's destruction. Awake makes the subscription that closes this
 * loop, so the animator has to be set before it runs. A missing animator, effect or health view is
 * skipped.
 */
#include "src/towers/TowerVisualEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerHealthView.h"

namespace bridgehold {

void TowerVisualEffects::SetParticles(engine::Ref<engine::ParticleEffect> blackHole, engine::Ref<engine::ParticleEffect> smoke,
                                      engine::Ref<engine::ParticleEffect> booster) {
    m_blackHole = std::move(blackHole);
    m_smoke = std::move(smoke);
    m_booster = std::move(booster);
}

void TowerVisualEffects::Awake() {
    if (engine::Animator* animator = m_animator.Get()) {
        // The handler captures this, so the subscription is kept in a member instead of being
        // dropped here.
        m_clipEventSubscription = animator->OnClipEvent().Subscribe([this](const std::string& name) { OnClipEvent(name); });
    }
}

void TowerVisualEffects::PlayAppear() { SetTrigger("Appear"); }

void TowerVisualEffects::PlayMergeAppear() { SetTrigger("MergeAppear"); }

// Of the two merge calls only this one starts the black hole directly; a clip can also start it
// through kBlackHoleEvent.
void TowerVisualEffects::PlayMerge1() {
    SetTrigger("Merge1");
    Play(m_blackHole);
    HideWrench();
}

void TowerVisualEffects::PlayMerge2() {
    SetTrigger("Merge2");
    HideWrench();
}

void TowerVisualEffects::PlayAssemble() { SetTrigger("Assemble"); }

void TowerVisualEffects::SetTrigger(std::string_view trigger) {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetTrigger(trigger);
    }
}

// Names are compared exactly, and one that matches none of the constants does nothing.
void TowerVisualEffects::OnClipEvent(const std::string& name) {
    if (name == kDestroyThisEvent) {
        // The tower is looked up on the same scene object when the event fires; without one the
        // event is ignored.
        if (Tower* tower = Object().GetComponent<Tower>()) {
            tower->DestroyThis();
        }
    } else if (name == kSmokeEvent) {
        Play(m_smoke);
    } else if (name == kBoosterStartEvent) {
        Play(m_booster);
    } else if (name == kBoosterStopEvent) {
        if (engine::ParticleEffect* booster = m_booster.Get()) {
            booster->Stop();
        }
    } else if (name == kBlackHoleEvent) {
        Play(m_blackHole);
    }
}

void TowerVisualEffects::HideWrench() {
    if (TowerHealthView* healthView = m_towerHealthView.Get()) {
        healthView->DisableWrench();
        healthView->SetEnabled(false);
    }
}

void TowerVisualEffects::Play(const engine::Ref<engine::ParticleEffect>& effect) {
    if (engine::ParticleEffect* particles = effect.Get()) {
        particles->Play();
    }
}

} // namespace bridgehold
