/*
 * Runs one grid cell: its lock and level, the tower on it, its platform colour and its labels.
 * m_upgradeLevel is the centre of it, with LockedCode for a locked cell and 0 or more for an open
 * one. Each change of level ends in UpdateUpgrades, which derives the effectiveness, hands it to
 * the tower, repaints the platform and refreshes the label. Opening and locking also register the
 * cell with the GridManager and swap its label. Initialize must come first, since prices and
 * effectiveness are looked up by the index it sets.
 */
#include "src/grid/GridCell.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/CellPalette.h"
#include "src/grid/GridExceptions.h"
#include "src/grid/GridLabelBaseView.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridSignals.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/grid/GridUpgradeModeView.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/repair/GridRepairLabelView.h"
#include "src/sound/SoundManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/vibration/VibrationManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {
namespace {

ResourceManager& Wallet() {
    if (!ResourceManager::Initialized()) {
        throw GridException("Grid cells are priced in gold, but there is no ResourceManager");
    }
    return *ResourceManager::Instance();
}

GridManager& Grid() {
    if (!GridManager::Initialized()) {
        throw GridException("A grid cell changed its lock without a GridManager");
    }
    return *GridManager::Instance();
}

} // namespace

void GridCell::SetPlatform(engine::SceneObject& platform) {
    m_gridPlatform = platform.GetRef();
}

void GridCell::SetLabelPlace(engine::SceneObject& labelPlace) {
    m_labelPlace = labelPlace.GetRef();
}

void GridCell::SetRepairLabel(GridRepairLabelView& label) {
    m_repairLabelView = engine::RefTo(label);
}

// Sets the locked state directly instead of through Lock, which would also take the cell out of a
// GridManager it has not joined yet.
void GridCell::Initialize(int index) {
    m_index = index;
    Cell().SetActive(false);
    m_upgradeLevel = LockedCode;
    // An empty threshold table is enough here, as the locked colour is chosen before the table is
    // looked at.
    PaintPlatform(CellPlatformColor(LockedCode, {}));
    if (const GridUpgradeManager* manager = GridUpgradeManager::Instance()) {
        SetLabel(manager->GridLockedLabelView());
    }
    if (GridLabelBaseView* label = Label()) {
        label->MoveOut();
    }
    HideRepairLabel();
}

int GridCell::LastLevel() {
    return GridUpgradeRepo::Instance().MaxEffectiveLevel();
}

// Replaces the label and carries over whether it was shown, so a cell bought in the upgrade mode
// gets its new label in view. Without a place or a buildable template the old label stays.
void GridCell::SetLabel(const engine::ObjectTemplate& labelTemplate) {
    engine::SceneObject* place = m_labelPlace.Get();
    if (place == nullptr || !labelTemplate.build) {
        return;
    }
    GridLabelBaseView* old = Label();
    // Read before the old label is destroyed, since the new one has no such state of its own.
    const bool shown = old != nullptr && old->IsShown();
    if (old != nullptr) {
        engine::Destroy(old->Object());
    }
    engine::SceneObject& object = engine::Instantiate(labelTemplate, place);
    GridLabelBaseView* label = object.GetComponent<GridLabelBaseView>();
    if (label == nullptr) {
        throw GridException("The label template \"" + labelTemplate.name + "\" makes no grid label");
    }
    m_labelView = engine::RefTo(*label);
    label->Initialize(*this);
    if (!shown) {
        label->MoveOut();
    }
}

engine::SceneObject& GridCell::Cell() const {
    return Object();
}

engine::SceneObject* GridCell::Platform() const {
    return m_gridPlatform.Get();
}

Tower* GridCell::Tower() const {
    return m_tower.Get();
}

bool GridCell::IsEmpty() const {
    // Asks whether the object is alive, not whether a reference was set, so a tower destroyed
    // elsewhere frees the cell without a call to PickUpObject.
    return !m_object.IsAlive();
}

Gold GridCell::UnlockCost() const {
    return GridUpgradeRepo::Instance().UnlockCost(m_index);
}

Gold GridCell::UpgradeCost() const {
    const GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    Gold cost;
    for (int level = m_upgradeLevel; level <= m_upgradeLevel + m_levelsToUpgrade; ++level) {
        cost = cost + repo.UpgradeCost(m_index, level);
    }
    return cost;
}

bool GridCell::TryToBuy() {
    ResourceManager& wallet = Wallet();
    const Gold cost = UnlockCost();
    // A balance equal to the cost is enough. Both refusals come before any gold is taken.
    if (wallet.Gold() < cost || Unlocked()) {
        PlaySound(Sound::Error);
        return false;
    }
    wallet.DecreaseGold(cost, true);
    Unlock();
    ShowLabel();
    PlaySound(Sound::UIBuyUpgrade);
    Analytics::CreateEvent("Slot_unlock_" + std::to_string(m_index), 0).Send();
    return true;
}

bool GridCell::TryToUpgrade() {
    ResourceManager& wallet = Wallet();
    // Only an unlocked cell has a level to build on, and none goes past the last level.
    const bool refused = m_upgradeLevel < 0 || m_upgradeLevel + m_levelsToUpgrade > LastLevel() ||
                         wallet.Gold() < UpgradeCost();
    // An upgrade is refused whole, never trimmed: at level 45 with a last level of 50, a request
    // for 10 levels buys none rather than 5.
    if (refused) {
        PlaySound(Sound::Error);
        Vibrate(engine::HapticPreset::Failure);
        return false;
    }
    // Taken before the level rises, because UpgradeCost counts from the current level and would
    // answer a later, different price.
    const Gold cost = UpgradeCost();
    m_upgradeLevel += m_levelsToUpgrade;
    // Paid before UpdateUpgrades, which with the MaxMultiplier choice works out the next purchase
    // from the balance left.
    wallet.DecreaseGold(cost, true);
    Vibrate(engine::HapticPreset::Success);
    PlaySound(Sound::UIBuyUpgrade);
    UpdateUpgrades(true);
    return true;
}

void GridCell::Unlock() {
    // An open cell is left alone, so a repeated call neither resets its level to 0 nor adds it to
    // the grid twice.
    if (m_upgradeLevel != LockedCode) {
        return;
    }
    m_upgradeLevel = 0;
    // Shown here rather than by the labels: the free cells are unlocked at load, outside the
    // upgrade mode, and must be seen at once.
    Cell().SetActive(true);
    Grid().AddCell(*this);
    UpdateUpgrades(true);
    if (const GridUpgradeManager* manager = GridUpgradeManager::Instance()) {
        // Swapped last, so the new label is initialized with a cell that is already open and up to
        // date.
        SetLabel(manager->GridUpgradeLabelView());
    }
}

void GridCell::Lock(bool destroyTower) {
    if (m_upgradeLevel < 0) {
        return;
    }
    m_upgradeLevel = LockedCode;
    UpdateUpgrades(true);
    if (destroyTower) {
        DestoryTower();
    }
    Grid().RemoveCell(*this);
    if (const GridUpgradeManager* manager = GridUpgradeManager::Instance()) {
        SetLabel(manager->GridLockedLabelView());
    }
    // Looked up again because SetLabel may have replaced the label. While a label is shown the
    // locked cell stays visible so that it can be bought; otherwise it disappears.
    if (GridLabelBaseView* label = Label(); label == nullptr || !label->IsShown()) {
        Cell().SetActive(false);
    }
}

void GridCell::SetLevel(int level) {
    if (level < LockedCode) {
        throw GridException("Grid cell " + std::to_string(m_index) + " cannot take level " + std::to_string(level));
    }
    if (level == LockedCode) {
        Lock(true);
        return;
    }
    // Goes through Unlock so that a locked cell is registered, shown and given its upgrade label.
    // Setting a locked cell to 7 opens it at 0 first, then raises it to 7 and updates it again; on
    // an open cell Unlock does nothing.
    Unlock();
    m_upgradeLevel = level;
    UpdateUpgrades(true);
}

void GridCell::SetObject(engine::SceneObject* towerObject) {
    if (towerObject == nullptr) {
        throw GridException("Just use PickUpObject");
    }
    SetTower(*towerObject);
    // Signalled after the tower is set, so listeners find the cell occupied. SetTower alone places
    // a tower without any signal.
    GridSignals& signals = GridSignals::OfThisGame();
    signals.OnDefencePlaced.Invoke(Cell().GetTransform().Position());
    signals.OnDefenceChanged.Invoke();
}

void GridCell::SetTower(engine::SceneObject& towerObject) {
    // The type needs its namespace here because the member function Tower hides its name inside
    // the class.
    bridgehold::Tower* tower = towerObject.GetComponent<bridgehold::Tower>();
    if (tower == nullptr) {
        throw GridException("\"" + towerObject.Name() + "\" is not a tower and cannot stand on a grid cell");
    }
    // Both references are set after the check, so a refused object leaves the earlier ones
    // untouched.
    m_object = towerObject.GetRef();
    m_tower = engine::RefTo(*tower);
    // A newly placed tower takes the current bonus at once, since UpdateUpgrades reaches just the
    // tower standing there when it runs.
    tower->AddGridBonus(m_effectiveness);
}

// Empties the cell without destroying the object. The signal goes out while the cell still refers
// to it; an object already gone is forgotten silently.
void GridCell::PickUpObject() {
    const engine::SceneObject* standing = m_object.Get();
    if (standing != nullptr) {
        GridSignals::OfThisGame().OnDefenceLifted.Invoke(*standing);
    }
    m_object = {};
    m_tower = {};
}

void GridCell::DestoryTower() {
    if (bridgehold::Tower* tower = Tower()) {
        if (!TowerManager::Initialized()) {
            throw GridException("A grid cell cannot destroy its tower without a TowerManager");
        }
        TowerManager::Instance()->DestroyTower(*tower, false, true);
    }
    // Clears the references even when there was no tower to destroy.
    PickUpObject();
}

void GridCell::UpdateUpgrades(bool withVisuals) {
    GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    // Computed first, because the tower below is given this value.
    m_effectiveness = repo.GetEffectiveness(m_index, m_upgradeLevel);
    if (bridgehold::Tower* tower = Tower()) {
        tower->AddGridBonus(m_effectiveness);
    }
    if (withVisuals) {
        PaintPlatform(CellPlatformColor(m_upgradeLevel, repo.Thresholds()));
    }
    UpdateGridsView();
}

void GridCell::PaintPlatform(const glm::vec4& color) {
    const engine::SceneObject* platform = Platform();
    const engine::MeshRenderer* renderer = platform != nullptr ? platform->GetComponent<engine::MeshRenderer>() : nullptr;
    // A cell without a platform, renderer or material is left unpainted; that is no error.
    if (renderer != nullptr && renderer->Material() != nullptr) {
        renderer->Material()->SetColor(color);
    }
}

void GridCell::UpdateGridsView() {
    // The count comes before the label is refreshed, so the label can show the price of the
    // present choice.
    UpdateLevelsToUpgrade(GridUpgradeModeView::CurrentMultiplier());
    if (GridLabelBaseView* label = Label()) {
        label->UpdateView(true);
    }
}

void GridCell::UpdateLevelsToUpgrade(int multiplier) {
    if (multiplier < 1) {
        throw GridException("An upgrade buys at least one level, not " + std::to_string(multiplier));
    }
    if (multiplier != MaxMultiplier) {
        m_levelsToUpgrade = multiplier;
        return;
    }
    // Coarse steps first, then finer ones: the largest count whose price is still below the
    // balance. A cost that stops growing would let the steps run forever, hence the cap.
    const Gold balance = Wallet().Gold();
    // At level 47 of 50 the cap is 3. At the last level it is still 1, and TryToUpgrade is what
    // refuses that purchase.
    const int cap = std::max(1, GridUpgradeRepo::Instance().MaxEffectiveLevel() - m_upgradeLevel);
    const auto affordable = [&](int levels) {
        // UpgradeCost reads m_levelsToUpgrade, so each probe has to store its count there first.
        m_levelsToUpgrade = levels;
        return levels <= cap && balance > UpgradeCost();
    };
    // One level is the floor and is never probed, so the result is 1 even when the balance does
    // not cover it.
    int levels = 1;
    // The steps added are 100, 50, 25, 12, 6, 3 and 1. If 37 levels are affordable, 101 and 51
    // fail, 26 holds, 38 fails, 32 and 35 hold, then 36 and 37 hold and 38 fails, which leaves 37.
    // This relies on the price rising with the count.
    for (int step = 200;; step /= 2) {
        const int half = step / 2;
        levels += half;
        while (affordable(levels)) {
            levels += half;
        }
        levels -= half;
        // Stops after the step of 3, whose half is 1. Going on would make the half 0, and the
        // inner loop would never end on an affordable count.
        if (step < 4) {
            break;
        }
    }
    // Needed because the last probe left a count in the field that was one too many.
    m_levelsToUpgrade = levels;
}

void GridCell::ShowLabel() {
    Cell().SetActive(true);
    if (GridLabelBaseView* label = Label()) {
        label->MoveIn();
    }
}

void GridCell::HideLabel() {
    if (GridLabelBaseView* label = Label()) {
        label->MoveOut();
    }
    // An open cell stays visible without its label, while a locked one vanishes with it.
    Cell().SetActive(m_upgradeLevel >= 0);
}

void GridCell::ShowRepairLabel() {
    GridRepairLabelView* label = RepairLabel();
    const bridgehold::Tower* tower = Tower();
    if (label != nullptr && tower != nullptr) {
        label->Activate();
        label->UpdateHealthView(*tower);
    }
}

void GridCell::HideRepairLabel() {
    if (GridRepairLabelView* label = RepairLabel()) {
        label->Deactivate();
    }
}

void GridCell::DissolveAndLock() {
    // A cell that costs nothing to unlock gets no effect. The effect is created without the cell
    // as its parent, so it does not depend on the cell staying active through the lock below.
    if (UnlockCost() != Gold::Zero && m_dissolveEffect.build) {
        engine::SceneObject& effect = engine::Instantiate(m_dissolveEffect);
        effect.GetTransform().SetPosition(Cell().GetTransform().Position());
        effect.GetTransform().SetRotation(Cell().GetTransform().Rotation());
    }
    // Passing false leaves the tower in the scene instead of having the TowerManager destroy it.
    Lock(false);
    // The tower dissolves for a while yet; a free cell unlocked again meanwhile must already
    // count as empty.
    PickUpObject();
}

} // namespace bridgehold
