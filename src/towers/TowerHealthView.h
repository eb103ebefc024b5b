#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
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
    void Start() override;
    void Update() override;

private:
    void ShowHealthOf(const Tower& tower);
    void Show(IconType iconType);

    engine::Ref<engine::SceneObject> m_icon;
    engine::Ref<Tower> m_tower;
    std::array<std::string, 3> m_wrenchTextures;
    engine::Ref<engine::MeshRenderer> m_iconRenderer;
    IconType m_iconType = IconType::None;
};

} // namespace bridgehold
