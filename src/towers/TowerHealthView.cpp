/*
 * Turns a tower's health fraction into a coloured, turning and scrolling icon above it. Update
 * turns the icon each frame but picks a colour again only when the tower, its change counter or
 * its maximum health differs from what was last shown. That memory lives in m_shown, which Show
 * clears and ShowHealthOf fills in afterwards. Start launches the endless texture scroll, which
 * runs independently of the colour choice.
 */
#include "src/towers/TowerHealthView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/towers/Tower.h"

#include <glm/gtc/quaternion.hpp>

namespace bridgehold {
namespace {

// At 40 degrees per second a full turn takes 9 seconds.
constexpr float kTurnDegreesPerSecond = 40;

} // namespace

void TowerHealthView::SetIcon(engine::Ref<engine::SceneObject> icon, engine::Ref<engine::MeshRenderer> iconRenderer) {
    m_icon = std::move(icon);
    m_iconRenderer = std::move(iconRenderer);
}

IconType TowerHealthView::IconForHealth(float healthFraction) {
    // The tests run from lowest to highest and are strict, so a boundary belongs to the healthier
    // side: exactly 0.2 is yellow, 0.6 is green and 1.0 shows no icon.
    if (healthFraction < 0.2f) {
        return IconType::Red;
    }
    if (healthFraction < 0.6f) {
        return IconType::Yellow;
    }
    if (healthFraction < 1.0f) {
        return IconType::Green;
    }
    return IconType::None;
}

void TowerHealthView::Start() {
    // The wrench texture scrolls endlessly along v, restarting from 0 at each pass. The icon's
    // shader reads its texture window from "_MainTex_UV" (scale x, y, offset x, y).
    engine::TweenNumber(0, 1, 1,
                        [renderer = m_iconRenderer](float offset) {
                            static const engine::PropertyId kTextureWindow("_MainTex_UV");
                            // A hidden icon shows nothing: the icon is shown in Update, before the
                            // tweens of that frame write its offset again.
                            if (engine::MeshRenderer* icon = renderer.Get();
                                icon != nullptr && icon->IsActiveAndEnabled() && icon->Material()) {
                                icon->Material()->Properties().SetVector(kTextureWindow, {1, 1, 0, offset});
                            }
                        })
        .SetLoops(-1)
        .SetGuard(std::weak_ptr<const void>(weak_from_this()));
}

void TowerHealthView::Update() {
    engine::SceneObject* icon = m_icon.Get();
    if (icon != nullptr && m_iconType != IconType::None) {
        engine::Transform& transform = icon->GetTransform();
        // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.05
        // seconds turns the icon by 2 degrees.
        const float angle = glm::radians(kTurnDegreesPerSecond * engine::Time::DeltaTime());
        transform.SetLocalRotation(glm::angleAxis(angle, glm::vec3(0, 1, 0)) * transform.LocalRotation());
    }
    const Tower* tower = m_tower.Get();
    // Waiting for initialization avoids asking for health that the child entity does not have yet.
    if (tower != nullptr && tower->IsInitialized() && !ShowsHealthOf(*tower)) {
        ShowHealthOf(*tower);
    }
}

bool TowerHealthView::ShowsHealthOf(const Tower& tower) const {
    // The maximum is compared as well because new stats can change the fraction without a hit
    // being counted: 100 health is full at a maximum of 100, but not at 150.
    return m_shown.tower == &tower && m_shown.changes == tower.HealthChanges() &&
           m_shown.maxHealth == tower.GetMaxHealth();
}

void TowerHealthView::RefreshHealthView() {
    if (const Tower* tower = m_tower.Get()) {
        ShowHealthOf(*tower);
    }
}

void TowerHealthView::ShowHealthOf(const Tower& tower) {
    Show(IconForHealth(tower.GetCurrentHealthPercent()));
    // This must come after Show, which resets m_shown; in the other order the icon would be chosen
    // afresh every frame.
    m_shown = {&tower, tower.HealthChanges(), tower.GetMaxHealth()};
}

void TowerHealthView::DissolveIcon() {
    if (engine::SceneObject* icon = m_icon.Get()) {
        engine::TweenScale(*icon, glm::vec3(0.0f), 1.0f);
    }
}

void TowerHealthView::DisableWrench() { Show(IconType::None); }

void TowerHealthView::Show(IconType iconType) {
    m_shown = {};
    m_iconType = iconType;
    engine::SceneObject* icon = m_icon.Get();
    if (icon == nullptr) {
        return;
    }
    icon->SetActive(iconType != IconType::None);
    engine::MeshRenderer* renderer = m_iconRenderer.Get();
    // None has the value 3, one past the last of the three textures, so it must be excluded before
    // the type is used as an index.
    if (iconType != IconType::None && renderer != nullptr && renderer->Material()) {
        // Shown every frame: the texture is written only when the colour changes.
        const std::string& texture = m_wrenchTextures[static_cast<std::size_t>(iconType)];
        if (renderer->Material()->TextureName() != texture) {
            renderer->Material()->SetTextureName(texture);
        }
    }
}

} // namespace bridgehold
