/*
 * Tutorial steps that hurt, protect or mark the towers on the grid, hide the range display, or
 * drop a crate with a new tower. The steps that work on placed towers ask the grid manager for a
 * list, which is empty when there is no grid, so their loops do nothing then. Protection runs as a
 * task across frames for as long as the wave lasts. The arrows live in m_arrows: Step fills it,
 * Update thins it out and OnDisable clears it.
 */
#include "src/tutorial/actions/TowerActions.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/crates/CrateDropManager.h"
#include "src/drag/TowerRangeView.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/grid/GridManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/tutorial/TutorialTowers.h"

#include <algorithm>

namespace bridgehold {
namespace {

std::vector<Tower*> TowersOnGrid() {
    const GridManager* grid = GridManager::Instance();
    return grid != nullptr ? grid->GetListOfTowers() : std::vector<Tower*>{};
}

bool WaveIsRunning() {
    return WaveProgress::Initialized() && WaveProgress::Instance()->WaveIsOngoing();
}

} // namespace

void DamageTowersAction::Step() {
    DamageQueue* damage = DamageQueue::Instance();
    if (damage == nullptr) {
        return;
    }
    for (const Tower* tower : TowersOnGrid()) {
        // The hit goes through the damage queue instead of changing health here. The share is
        // taken from current health in whole points: 80 health at 50 percent queues 40, and 5
        // health queues 2.
        damage->Queue().push({tower->GetChildEntity(), tower->GetCurrentHealth() * m_percent / 100});
    }
}

void DisableTowerRangeAction::Step() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (TowerRangeView* range = references != nullptr ? references->TowerRangeView() : nullptr) {
        range->Stop();
    }
}

void MakeTowerInvincible::Step() { StartTask(KeepTowersStanding()); }

// Walks the grid's list again and again, handling one tower per frame, so a round over nine towers
// takes nine frames. The list is fetched anew for the next round, and the task ends when the wave
// is found to be over.
engine::Task MakeTowerInvincible::KeepTowersStanding() {
    while (WaveIsRunning()) {
        for (const Tower* listed : TowersOnGrid()) {
            // A tower may fall between two frames; it is looked up again by its key.
            const TowerManager* towers = TowerManager::Instance();
            Tower* tower = towers != nullptr ? towers->GetActiveTower(listed->GetKey()) : nullptr;
            // Doubling the current health avoids a rounded half in the test: with a maximum of
            // 101, a tower at 50 passes (100 <= 101) and is set to 101 / 2 = 50, while one at 51
            // is left alone.
            if (tower != nullptr && tower->GetCurrentHealth() * 2 <= tower->GetMaxHealth()) {
                tower->SetCurrentHealth(tower->GetMaxHealth() / 2);
            }
            co_await engine::NextFrame();
        }
        // With no towers the loop above does not yield, so without this wait the task would spin
        // inside a single frame until the wave ended.
        if (TowersOnGrid().empty()) {
            co_await engine::NextFrame();
        }
    }
}

void SpawnTowerAction::Step() {
    const std::optional<int> id = TutorialTowers::Id(m_type, m_level);
    CrateDropManager* crates = CrateDropManager::Instance();
    // The id serves only to prove that the catalogue has this tower; the crate itself is chosen by
    // shop page and level.
    if (!id) {
        engine::Log::Error("SpawnTowerAction - the catalogue has no " + TutorialTowers::Describe(m_type, m_level));
        return;
    }
    if (crates != nullptr) {
        // Levels count from 1 but the crate call takes them from 0, so level 1 is passed as 0.
        crates->SpawnCrate(TutorialTowers::ShopPage(m_type), m_level - 1);
    }
}

void ArrowOnDamagedTurrets::Step() {
    if (m_arrowTemplate.empty()) {
        return;
    }
    // Health is not checked here: a tower already at full health gets an arrow too, and Update
    // takes it away.
    for (Tower* tower : TowersOnGrid()) {
        const glm::vec3 position = tower->GetTransform().Position();
        engine::SceneObject& arrow = engine::Engine::Current().Instantiate(m_arrowTemplate);
        arrow.GetTransform().SetPosition(position + NearGuide);
        arrow.GetTransform().SetLocalEulerAngles(ArrowRotation);
        engine::Sequence bob = engine::Engine::Current().Tweens().NewSequence();
        // The arrow starts at the near point, goes out and comes back, so the endless loop has no
        // jump; one pass lasts 0.6 + 0.6 = 1.2 seconds.
        bob.Append(engine::TweenPosition(arrow, position + FarGuide, LegSeconds).SetEase(engine::Ease::InOutCubic));
        bob.Append(engine::TweenPosition(arrow, position + NearGuide, LegSeconds).SetEase(engine::Ease::InOutCubic));
        bob.SetLoops(-1).SetGuard(arrow.GetRef().Weak());
        m_arrows.push_back({engine::RefTo(*tower), arrow.GetRef(), bob});
    }
}

void ArrowOnDamagedTurrets::Update() {
    for (Arrow& arrow : m_arrows) {
        const Tower* tower = arrow.tower.Get();
        if (tower == nullptr || tower->GetCurrentHealth() >= tower->GetMaxHealth()) {
            Remove(arrow);
        }
    }
    // Entries are erased only after the loop, since erasing inside it would invalidate the
    // iteration. An entry whose arrow object has gone for another reason is dropped here as well.
    std::erase_if(m_arrows, [](const Arrow& arrow) { return arrow.arrow.Get() == nullptr; });
}

void ArrowOnDamagedTurrets::OnDisable() {
    for (Arrow& arrow : m_arrows) {
        Remove(arrow);
    }
    m_arrows.clear();
}

// Stops the motion before destroying the object it moves. Emptying the reference marks the entry
// as finished, which is what Update's erase step looks for.
void ArrowOnDamagedTurrets::Remove(Arrow& arrow) {
    arrow.bob.Kill();
    if (engine::SceneObject* object = arrow.arrow.Get()) {
        engine::Destroy(*object);
    }
    arrow.arrow = {};
}

// The pointers are borrowed from the grid's towers and should be used at once, not kept.
std::vector<const Tower*> ArrowOnDamagedTurrets::PointedTowers() const {
    std::vector<const Tower*> towers;
    for (const Arrow& arrow : m_arrows) {
        if (const Tower* tower = arrow.tower.Get(); tower != nullptr && arrow.arrow.Get() != nullptr) {
            towers.push_back(tower);
        }
    }
    return towers;
}

} // namespace bridgehold
