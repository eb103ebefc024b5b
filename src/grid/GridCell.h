#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "src/foundation/currency/Gold.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>

namespace engine {
class HighlightAnimation;
class SceneObject;
} // namespace engine

namespace bridgehold {

class GridLabelBaseView;
class GridRepairLabelView;
class Tower;

// One cell of the grid in front of the bridge. A locked cell waits to be bought; an unlocked one
// has an upgrade level whose effectiveness boosts the tower standing on it. The grid manager
// keeps the unlocked cells in order; the cell itself only holds its tower and its prices.
class GridCell : public engine::Component {
public:
    static constexpr int LockedCode = -1;
    static constexpr int Uninitialized = -2;
    // The upgrade selector's "max" setting: buy as many levels as the balance affords.
    static constexpr int MaxMultiplier = std::numeric_limits<std::int32_t>::max();

    // ---- Scene set-up.
    void SetPlatform(engine::SceneObject& platform);
    void SetDissolveEffect(engine::ObjectTemplate effect) { m_dissolveEffect = std::move(effect); }
    // Lit while the carried tower could merge with the one standing here.
    void SetHighlight(engine::Ref<engine::HighlightAnimation> highlight) { m_highlightAnimation = std::move(highlight); }
    // Where the cell's upgrade or locked label floats, and the cell's repair label.
    void SetLabelPlace(engine::SceneObject& labelPlace);
    void SetRepairLabel(GridRepairLabelView& label);
    // The start-up of the cell once it knows its index (its place among all the scene's cells,
    // and its row of the "Grid" table): hidden and locked.
    void Initialize(int index);

    // ---- Queries.
    engine::SceneObject& Cell() const;
    engine::SceneObject* Platform() const;
    bridgehold::Tower* Tower() const;
    engine::HighlightAnimation* Highlight() const { return m_highlightAnimation.Get(); }
    GridLabelBaseView* Label() const { return m_labelView.Get(); }
    GridRepairLabelView* RepairLabel() const { return m_repairLabelView.Get(); }
    float Effectiveness() const { return m_effectiveness; }
    bool Unlocked() const { return m_upgradeLevel != LockedCode; }
    int Level() const { return m_upgradeLevel; }
    int Index() const { return m_index; }
    int LevelsToUpgrade() const { return m_levelsToUpgrade; }
    // Past the last level the effectiveness grows no more, so no upgrade goes beyond it.
    static int LastLevel();
    bool AtLastLevel() const { return Unlocked() && m_upgradeLevel >= LastLevel(); }
    bool IsEmpty() const;
    bool IsNotEmpty() const { return !IsEmpty(); }

    virtual Gold UnlockCost() const;
    // The next upgrade: levels m_upgradeLevel to m_upgradeLevel + m_levelsToUpgrade, both ends
    // included.
    virtual Gold UpgradeCost() const;

    // ---- Operations.
    bool TryToBuy();
    bool TryToUpgrade();
    void Unlock();
    void Lock(bool destroyTower);
    void SetLevel(int level);
    // GridException for no object or an object that is not a tower.
    void SetObject(engine::SceneObject* towerObject);
    void PickUpObject();
    void DestoryTower();
    void UpdateUpgrades(bool withVisuals);
    void UpdateGridsView();
    // The levels the next upgrade buys for a selector value: the value itself, or for
    // MaxMultiplier the most the balance affords, but never past the last level that still adds
    // effectiveness.
    void UpdateLevelsToUpgrade(int multiplier);
    void ShowLabel();
    void HideLabel();
    void ShowRepairLabel();
    void HideRepairLabel();
    void DissolveAndLock();

private:
    // The platform's own material takes the colour (each cell has one of its own).
    void PaintPlatform(const glm::vec4& color);
    void SetTower(engine::SceneObject& towerObject);
    // Replaces the label by a new one from `labelTemplate`, shown as the old one was.
    void SetLabel(const engine::ObjectTemplate& labelTemplate);

    engine::Ref<engine::HighlightAnimation> m_highlightAnimation;
    int m_index = -1;
    engine::Ref<engine::SceneObject> m_gridPlatform;
    engine::Ref<engine::SceneObject> m_labelPlace;
    engine::Ref<GridLabelBaseView> m_labelView;
    engine::Ref<GridRepairLabelView> m_repairLabelView;
    engine::Ref<engine::SceneObject> m_object;
    engine::ObjectTemplate m_dissolveEffect;
    engine::Ref<bridgehold::Tower> m_tower;
    int m_upgradeLevel = Uninitialized;
    float m_effectiveness = 0;
    int m_levelsToUpgrade = 1;
};

} // namespace bridgehold
