#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace bridgehold {

class HighlightManager;
class Tower;

// Makes towers from the tower templates, gives each a key, merges equal towers into the next id
// and destroys towers. Template i is tower id i.
class TowerManager : public SceneSingleton<TowerManager> {
public:
    // The world position of a tower destroyed with animation.
    engine::Event<glm::vec3> OnTowerDestroy;
    // A tower took the stats of its cell: what the defence deals has changed. The income, which
    // sits above the towers, recomputes its damage and gold per second.
    engine::Event<> OnTowerStatsChanged;

    // Scene set-up: the object template names in id order, an empty name for a hole. Each is
    // built once, inactive, as the template the stat import writes into.
    void SetTowerTemplates(const std::vector<std::string>& templateNames);

    // Scene set-up: the highlights of mergeable cells, dimmed when a merge begins.
    void SetHighlightManager(engine::Ref<HighlightManager> highlight) { m_highlightManager = std::move(highlight); }
    HighlightManager* Highlight() const { return m_highlightManager.Get(); }

    int GetTemplatesCount() const { return static_cast<int>(m_templates.size()); }
    // None for a hole or an index that is not below the count.
    Tower* GetTemplate(int index) const;

    // TowerConfigurationException for an index without template.
    Tower& InstantiateTower(int index, bool withAnimation);
    // The next-level tower, or none when the two cannot merge. With visual effects the old
    // towers play their merge clips, which end by destroying them.
    Tower* MergeTower(Tower& tower1, Tower& tower2);
    void DestroyTower(Tower& tower, bool withAnimation, bool isOnGrid);
    // None when no living tower has the key.
    Tower* GetActiveTower(int key) const;
    // Every living tower, in key order.
    std::vector<Tower*> GetActiveTowers() const;

protected:
    engine::Task OnStart() override;

private:
    struct TowerTemplate {
        std::string objectTemplate;
        engine::Ref<Tower> tower;
    };

    // The smallest key no tower holds. A tower destroyed without DestroyTower keeps its key until
    // it is freed at the end of its frame, when its child entity is gone too, so a new tower
    // never inherits a stale entity's key.
    int NextFreeKey();

    engine::Ref<HighlightManager> m_highlightManager;
    std::vector<TowerTemplate> m_templates;
    // Indexed by key; a key whose Ref is empty or expired is free.
    std::vector<engine::Ref<Tower>> m_activeTowers;
};

} // namespace bridgehold
