/*
 * Builds the setting shared by the tower tests: it registers a template for each id, creates the
 * managers, hands them the template names and runs one frame so that they start. Tests then ask
 * for towers by id at one of three stages: just instantiated through the manager, started after
 * one frame, or initialised after two. The templates are built by stored functions that run at
 * each instantiation, so these capture plain values and use static helpers.
 */
#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/combat/CombatWorld.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/frame/FrameOrder.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Mortar.h"
#include "src/towers/Tesla.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerVisualEffects.h"
#include "src/towers/Turret.h"
#include "src/towers/UpgradeValues.h"
#include "src/towers/Wall.h"
#include "tests/engine/core/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace bridgehold::testing {

// The shipped stat tables and forty plain tower templates (ids 0-9 walls, 10-19 turrets, 20-29
// mortars, 30-39 teslas), a combat world and a started tower manager. Templates built with
// `animated` carry merge clips that end in "DestroyThis", as the real ones do.
class TowerTest : public engine::testing::EngineTest {
protected:
    // Four kinds of ten levels each. A larger number would not add a kind: ids from 40 on would
    // fall into the default branch of AddKind and become teslas.
    static constexpr int kTemplateCount = 40;

    explicit TowerTest(bool animated = false) {
        std::vector<std::string> names;
        for (int id = 0; id < kTemplateCount; ++id) {
            // Registration comes first, because the manager is later given names alone and has to
            // find the templates behind them.
            names.push_back(RegisterTemplate(id, animated));
        }
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        // All three components sit on one object, so destroying "Managers" takes the world and
        // both managers away together.
        managers.AddComponent<CombatWorld>(BuildFrameOrder);
        managers.AddComponent<TowerImportManager>();
        m_towerManager = &managers.AddComponent<TowerManager>();
        // The names must be set before the frame below, in which the manager starts and needs
        // them.
        m_towerManager->SetTowerTemplates(names);
        Frames(1);
    }

    // A tower of this id that has started (its child entity is complete).
    Tower& StartedTower(int id) {
        // Straight after this call the entity isn't complete yet. The frame that follows finishes
        // it.
        Tower& tower = m_towerManager->InstantiateTower(id, false);
        Frames(1);
        return tower;
    }
    // Started and marked initialised, so health can be read and written.
    Tower& InitializedTower(int id) {
        Tower& tower = StartedTower(id);
        // The second frame is needed because the entity receives its health in the first, and the
        // tower counts as initialised only after that.
        Frames(1);
        return tower;
    }

    // Looked up on each call and not cached, so a test that destroys the world gets an exception
    // instead of a dangling reference.
    static engine::ecs::World& World() { return CombatWorld::GetWorld(); }

    // Not owned: the "Managers" object holds the component, and this pointer is valid only as long
    // as that object lives.
    TowerManager* m_towerManager = nullptr;

private:
    std::string RegisterTemplate(int id, bool animated) {
        std::string name = "TestTower" + std::to_string(id);
        // The id and the flag are captured by value because the builder runs long after this
        // function has returned. It doesn't capture the fixture.
        m_engine.Templates().Register({name, [id, animated](engine::SceneObject& root) {
                                           auto& renderer = root.AddComponent<engine::MeshRenderer>();
                                           root.AddComponent<engine::BoxCollider>();
                                           // Integer division gives the block: id 27 becomes 2, a
                                           // mortar of level 7.
                                           Tower& tower = AddKind(root, id / 10);
                                           tower.ID = id;
                                           tower.SetTowerRenderer(engine::RefTo(renderer));
                                           if (animated) {
                                               // The animator is added before the effects
                                               // component, which needs a reference to it.
                                               auto& animator = root.AddComponent<engine::Animator>(MergeController());
                                               auto& effects = root.AddComponent<TowerVisualEffects>();
                                               effects.SetAnimator(engine::RefTo(animator));
                                               tower.SetVisualEffects(engine::RefTo(effects));
                                           }
                                       }});
        return name;
    }

    static Tower& AddKind(engine::SceneObject& root, int block) {
        switch (block) {
        case 0:
            return Typed(root.AddComponent<Wall>(), TowerType::Wall);
        case 1:
            return Typed(root.AddComponent<Turret>(), TowerType::Turret);
        case 2:
            return Typed(root.AddComponent<Mortar>(), TowerType::Mortar);
        default:
            return Typed(root.AddComponent<Tesla>(), TowerType::Tesla);
        }
    }
    // Declares the type that matches the component just added. The import compares the two and
    // throws when they differ.
    static Tower& Typed(Tower& tower, TowerType type) {
        tower.Type = type;
        return tower;
    }

    static std::shared_ptr<const engine::AnimatorController> MergeController() {
        const auto clip = [](const char* name, float length, bool destroys) {
            // With the names used below, the last argument is true for "Idle" alone.
            auto made = std::make_shared<engine::AnimationClip>(name, length, !destroys && std::string(name) == "Idle");
            if (destroys) {
                // The event sits at the very end of the clip, 0.25 seconds in, so the merge
                // animation plays out before it fires.
                made->AddEvent(length, std::string(TowerVisualEffects::kDestroyThisEvent));
            }
            return made;
        };
        // The two appear states name Idle as the state that follows, while the merge states name
        // none, as they end with the destroy event.
        std::vector<engine::AnimatorState> states{{"Idle", clip("Idle", 1, false), ""},
                                                  {"Appear", clip("Appear", 0.25f, false), "Idle"},
                                                  {"MergeAppear", clip("MergeAppear", 0.25f, false), "Idle"},
                                                  {"Merge1", clip("Merge1", 0.25f, true), ""},
                                                  {"Merge2", clip("Merge2", 0.25f, true), ""}};
        std::vector<engine::AnimatorTransition> transitions;
        // Each trigger has the same name as the state it leads to, so one string fills both
        // fields. The transitions start from any state and can interrupt what is playing.
        for (const char* trigger : {"Appear", "MergeAppear", "Merge1", "Merge2"}) {
            transitions.push_back({std::string(engine::AnimatorController::kAnyState), trigger, trigger});
        }
        return std::make_shared<engine::AnimatorController>("Idle", std::move(states), std::move(transitions));
    }
};

} // namespace bridgehold::testing
