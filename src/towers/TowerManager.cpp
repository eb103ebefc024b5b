/*
 * Owns the tower templates and the list of active towers, and carries out creation, merging and
 * destruction. Templates are built under an inactive holder, filled from the stat tables in
 * OnStart and then used as the source of stats for new towers. A tower's key is its slot in
 * m_activeTowers; destruction empties the slot, and the next new tower may take it. Merging treats
 * a tower's ID as a template index, so the template list has to be ordered by ID.
 */
#include "src/towers/TowerManager.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "src/towers/TowerEntityManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerSignals.h"
#include "src/towers/TowerVisualEffects.h"
#include "src/towers/UpgradeValues.h"
#include "src/vibration/VibrationManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {
namespace {

// The component and its object are tested separately, since either can be marked destroyed while
// the reference still resolves. The null test comes first, so empty references can be passed in.
bool IsLiving(const Tower* tower) { return tower != nullptr && !tower->IsDestroyed() && !tower->Object().IsDestroyed(); }

} // namespace

void TowerManager::SetTowerTemplates(const std::vector<std::string>& templateNames) {
    engine::SceneObject& holder = engine::CreateObject("TowerTemplates", &Object());
    // Inactive, so the templates never wake up, make child entities or draw.
    holder.SetActive(false);
    m_templates.clear();
    for (const std::string& name : templateNames) {
        TowerTemplate towerTemplate{name, {}};
        if (!name.empty()) {
            Tower* tower = engine::Instantiate(name, &holder).GetComponent<Tower>();
            if (tower == nullptr) {
                throw TowerConfigurationException("Tower template " + name + " has no Tower component");
            }
            towerTemplate.tower = engine::RefTo(*tower);
        }
        // An empty name is stored as a hole instead of being skipped, because dropping it would
        // shift the index of every later template.
        m_templates.push_back(std::move(towerTemplate));
    }
}

Tower* TowerManager::GetTemplate(int index) const {
    if (index < 0 || index >= GetTemplatesCount()) {
        return nullptr;
    }
    return m_templates[static_cast<std::size_t>(index)].tower.Get();
}

engine::Task TowerManager::OnStart() {
    TowerImportManager* importManager = TowerImportManager::Instance();
    if (importManager == nullptr) {
        throw TowerConfigurationException("TowerManager needs a TowerImportManager in the scene");
    }
    std::vector<Tower*> templates;
    for (int i = 0; i < GetTemplatesCount(); ++i) {
        templates.push_back(GetTemplate(i));
    }
    // The import comes before the upgrade values are initialized, so that they find the templates
    // with their table stats in place.
    importManager->ImportTowers(templates);
    m_activeTowers.clear();
    UpgradeValues::InitializeNow();
    co_return;
}

Tower& TowerManager::InstantiateTower(int index, bool withAnimation) {
    const Tower* towerTemplate = GetTemplate(index);
    if (towerTemplate == nullptr) {
        throw TowerConfigurationException("There is no tower template " + std::to_string(index));
    }
    engine::SceneObject& object = engine::Instantiate(m_templates[static_cast<std::size_t>(index)].objectTemplate);
    Tower& tower = *object.GetComponent<Tower>();
    // The object was built from the named template and not from the imported copy, so the table
    // stats have to be carried over by hand.
    tower.CopyTemplateStats(*towerTemplate);
    const auto key = static_cast<std::size_t>(NextFreeKey());
    // NextFreeKey returns the list's size when no slot is free, and the list then grows by one.
    // With slots 0 to 2 taken, the key is 3.
    if (key == m_activeTowers.size()) {
        m_activeTowers.emplace_back();
    }
    m_activeTowers[key] = engine::RefTo(tower);
    tower.SetKey(key);
    if (withAnimation && tower.VisualEffects() != nullptr) {
        tower.VisualEffects()->PlayAppear();
        Vibrate(engine::HapticPreset::Success);
    }
    // Comes after the key is assigned, since the key is what links the entity to this tower.
    tower.SetChildEntity();
    return tower;
}

Tower* TowerManager::MergeTower(Tower& tower1, Tower& tower2) {
    const int nextId = tower1.ID + 1;
    const Tower* nextTemplate = GetTemplate(nextId);
    // Nothing has been changed yet when a merge is refused. The type test stops a kind's highest
    // level from turning into the first tower of the next kind.
    if (tower1.ID != tower2.ID || nextTemplate == nullptr || nextTemplate->Type != tower1.Type) {
        return nullptr;
    }
    // Created while both old towers still hold their slots, so the new tower cannot be given
    // either of their keys.
    Tower& merged = InstantiateTower(nextId, false);
    if (TowerVisualEffects* visualEffects = tower1.VisualEffects()) {
        if (TowerVisualEffects* mergedEffects = merged.VisualEffects()) {
            mergedEffects->PlayMergeAppear();
        }
        TowerSignals::OfThisGame().OnMergeStarted.Invoke();
        visualEffects->PlayMerge2();
        if (TowerVisualEffects* secondEffects = tower2.VisualEffects()) {
            secondEffects->PlayMerge1();
        }
        // On this path neither old tower is destroyed here; they stay while their effects play and
        // must not be picked up again meanwhile.
        tower1.SwitchOffColliders();
        tower2.SwitchOffColliders();
    } else {
        DestroyTower(tower1, false, true);
        DestroyTower(tower2, false, true);
    }
    return &merged;
}

void TowerManager::DestroyTower(Tower& tower, bool withAnimation, bool isOnGrid) {
    // A merge clip may end after the tower died in the same frame; it goes only once.
    if (!IsLiving(&tower)) {
        return;
    }
    if (withAnimation) {
        OnTowerDestroy.Invoke(tower.GetTransform().Position());
    }
    // The slot is emptied only if it still refers to this tower. A tower that was never registered
    // has key 0, which may belong to another one.
    if (const auto key = static_cast<std::size_t>(tower.GetKey());
        key < m_activeTowers.size() && m_activeTowers[key].Get() == &tower) {
        m_activeTowers[key] = {};
    }
    // The tower's own OnDestroy asks for this again later, which does nothing once the entity is
    // gone.
    tower.DestroyChildEntity();
    // The grid is told before the object is marked destroyed: a cell no longer sees a tower
    // whose object is on its way out, and could not find the one to clear.
    if (isOnGrid) {
        TowerSignals::OfThisGame().OnGridTowerDestroyed.Invoke(tower);
    }
    engine::Destroy(tower.Object());
}

Tower* TowerManager::GetActiveTower(int key) const {
    // The negative test must come before the cast to an unsigned type, which would turn -1 into a
    // huge index.
    if (key < 0 || static_cast<std::size_t>(key) >= m_activeTowers.size()) {
        return nullptr;
    }
    Tower* tower = m_activeTowers[static_cast<std::size_t>(key)].Get();
    return IsLiving(tower) ? tower : nullptr;
}

std::vector<Tower*> TowerManager::GetActiveTowers() const {
    std::vector<Tower*> towers;
    for (const engine::Ref<Tower>& ref : m_activeTowers) {
        // The result is in key order but leaves out empty slots, so a position in it is not a key.
        if (Tower* tower = ref.Get(); IsLiving(tower)) {
            towers.push_back(tower);
        }
    }
    return towers;
}

int TowerManager::NextFreeKey() {
    // The lowest free slot wins: with 0 and 2 in use and 1 released, the next key is 1. This keeps
    // the list from growing with every tower built.
    const auto free = std::find_if(m_activeTowers.begin(), m_activeTowers.end(),
                                   [](const engine::Ref<Tower>& ref) { return !ref.IsAlive(); });
    return static_cast<int>(free - m_activeTowers.begin());
}

} // namespace bridgehold
