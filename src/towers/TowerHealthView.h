#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace bridgehold {

class Tower;

enum class IconType { Green = 0, Yellow = 1, Red = 2, None = 3 };

// The spinning wrench over a damaged tower, coloured by how much health is left.
class TowerHealthView : public engine::Component {
public:
    // ---- Scene set-up.
    void SetIcon(engine::Ref<engine::SceneObject> icon, engine::Ref<engine::MeshRenderer> iconRenderer);
    void SetTower(engine::Ref<Tower> tower) { m_tower = std::move(tower); }
    // Texture names, indexed by IconType (green, yellow, red).
    void SetWrenchTextures(std::array<std::string, 3> textures) { m_wrenchTextures = std::move(textures); }

    IconType ShownIcon() const { return m_iconType; }
    // Below 0.2 red, below 0.6 yellow, below 1 green, otherwise none.
    static IconType IconForHealth(float healthFraction);

    void RefreshHealthView();
    void DissolveIcon();
    void DisableWrench();

protected:
    void OnEnable() override { m_shown = {}; }
    void Start() override;
    void Update() override;

private:
    void ShowHealthOf(const Tower& tower);
    void Show(IconType iconType);
    bool ShowsHealthOf(const Tower& tower) const;

    // What the shown icon was chosen from: the tower's count of health changes and its maximum.
    // Anything that shows another icon forgets it, so the next frame chooses again.
    struct ShownHealth {
        const Tower* tower = nullptr;
        std::uint32_t changes = 0;
        int maxHealth = 0;
    };

    engine::Ref<engine::SceneObject> m_icon;
    engine::Ref<Tower> m_tower;
    std::array<std::string, 3> m_wrenchTextures;
    engine::Ref<engine::MeshRenderer> m_iconRenderer;
    IconType m_iconType = IconType::None;
    ShownHealth m_shown;
};

} // namespace bridgehold
