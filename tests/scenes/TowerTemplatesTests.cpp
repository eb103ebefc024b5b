/*
 * Builds towers from the shipped templates in a running combat world and checks how they grow,
 * merge, dissolve and show their wrench. The fixture registers the templates, puts the combat
 * world and both tower managers on one object and hands over the template names. Tests then ask
 * the tower manager for towers by template id, let frames pass and read the meshes, materials and
 * registry. A tower that is to vanish is looked up by a key saved beforehand.
 */
#include "scenes/templates/TowerTemplates.h"

#include "scenes/CameraRigBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/frame/FrameOrder.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerHealthView.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "src/towers/UpgradeValues.h"
#include "tests/engine/core/EngineFixture.h"

#include <algorithm>

namespace bridgehold::scenes {
namespace {

// The shipped tower templates under a tower manager, as the gameplay scene sets them up.
class TowerTemplatesTest : public engine::testing::EngineTest {
protected:
    TowerTemplatesTest() {
        RegisterTowerTemplates();
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        managers.AddComponent<CombatWorld>(BuildFrameOrder);
        managers.AddComponent<TowerImportManager>();
        m_towerManager = &managers.AddComponent<TowerManager>();
        m_towerManager->SetTowerTemplates(TowerTemplateNames());
        Frames(1);
    }

    static float Height(const Tower& tower) {
        // The highest vertex in the mesh's own space, so the scale of the appearance clip does not
        // enter into it. The tower needs a Body child whose mesh has at least one vertex.
        const auto& positions = tower.Object().FindChild("Body")->GetComponent<engine::MeshRenderer>()->Mesh()->Positions();
        return std::max_element(positions.begin(), positions.end(),
                                [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; })
            ->y;
    }

    TowerManager* m_towerManager = nullptr;
};

TEST_F(TowerTemplatesTest, EveryTemplateStartsAndGrowsWithItsLevel) {
    ASSERT_EQ(m_towerManager->GetTemplatesCount(), 40);
    std::vector<Tower*> towers;
    for (int id = 0; id < 40; ++id) {
        towers.push_back(&m_towerManager->InstantiateTower(id, true));
    }
    Frames(3);
    // The message after the check is built only on failure, so the last log line is not asked for
    // when the log may be empty.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "")) << engine::Log::Lines().back().text;
    for (int id = 0; id < 40; ++id) {
        EXPECT_TRUE(towers[id]->IsInitialized()) << "id " << id;
        EXPECT_EQ(towers[id]->ID, id);
        // Ids run in tens, one kind to each ten with its levels in order. Id 10 is skipped because
        // 9 belongs to another kind, while 11 must stand taller than 10.
        if (id % 10 != 0) {
            EXPECT_GT(Height(*towers[id]), Height(*towers[id - 1])) << "id " << id;
        }
    }
}

TEST_F(TowerTemplatesTest, MergedTowersPlayTheirClipsAndGo) {
    Tower& first = m_towerManager->InstantiateTower(13, false);
    Tower& second = m_towerManager->InstantiateTower(13, false);
    Frames(2);
    // The keys are read before the merge, as both towers are gone from the registry once their
    // clips have played.
    const int firstKey = first.GetKey();
    const int secondKey = second.GetKey();
    Tower* merged = m_towerManager->MergeTower(first, second);
    ASSERT_NE(merged, nullptr);
    Frames(60);
    EXPECT_EQ(m_towerManager->GetActiveTower(firstKey), nullptr);
    EXPECT_EQ(m_towerManager->GetActiveTower(secondKey), nullptr);
    EXPECT_EQ(merged->Object().GetComponent<engine::Animator>()->CurrentStateName(), "Idle");
    EXPECT_EQ(merged->GetTransform().LocalScale(), glm::vec3(1)) << "the appearance ends at full size";
}

TEST_F(TowerTemplatesTest, ADissolvingTowerRisesFadesAndGoes) {
    Tower& tower = m_towerManager->InstantiateTower(5, false);
    Frames(2);
    // The entity and the key are taken while the tower lives; after the dissolve they are all that
    // is left to ask about it.
    const engine::ecs::Entity child = tower.GetChildEntity();
    const int key = tower.GetKey();
    tower.Dissolve(2, engine::Ease::OutQuad);
    Frames(60);
    const auto& material = tower.Object().FindChild("Body")->GetComponent<engine::MeshRenderer>()->Material();
    // A material without the property reads as -1, which fails the check for progress above 0.
    const float progress = material->Properties().GetFloat("_Progress").value_or(-1);
    EXPECT_GT(progress, 0);
    EXPECT_LT(progress, 1);
    EXPECT_GT(tower.GetTransform().Position().y, 1);
    // The first 60 frames stop within the dissolve, where progress lies strictly between 0 and 1;
    // these 70 carry it past the end.
    Frames(70);
    EXPECT_EQ(m_towerManager->GetActiveTower(key), nullptr);
    EXPECT_FALSE(CombatWorld::GetWorld().Exists(child));
}

TEST_F(TowerTemplatesTest, TheWrenchShowsOnlyOnADamagedTower) {
    Tower& tower = m_towerManager->InstantiateTower(22, false);
    Frames(3);
    engine::SceneObject& icon = *tower.Object().FindChild("WrenchIcon");
    EXPECT_FALSE(icon.ActiveSelf());
    tower.SetCurrentHealthPercent(0.1f);
    Frames(1);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_EQ(icon.GetComponent<engine::MeshRenderer>()->Material()->TextureName(), "wrench_red");
    // Health 0 hides the wrench just as full health does, so it marks a tower that is hurt but
    // still has health.
    tower.SetCurrentHealth(0);
    Frames(1);
    EXPECT_FALSE(icon.ActiveSelf());
}

// Rows of cells lie two units apart; from the main viewpoint the wrench over the lowest tower
// must show above the tallest tower in the row in front of it, whatever the kinds and levels.
TEST_F(TowerTemplatesTest, FromTheMainViewNoTowerHidesTheWrenchOfTheTowerBehind) {
    BuildCameraRig(m_engine.CreateObject("Scene"));
    Frames(1);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    float tallest = 0;
    float lowestWrench = 1e9f;
    for (int id = 0; id < 40; ++id) {
        const Tower& tower = m_towerManager->InstantiateTower(id, true);
        // The collider's height is taken for the top of the tower, its foot being at y = 0.
        tallest = std::max(tallest, tower.Object().GetComponent<engine::BoxCollider>()->Size().y);
        const engine::SceneObject& wrench = *tower.Object().FindChild("WrenchIcon");
        // The icon is a square 0.6 across: its lower edge.
        lowestWrench = std::min(lowestWrench, wrench.GetTransform().LocalPosition().y - 0.3f);
    }
    // The row in front has the larger z: the wrench at z = 0 is held against a tower at z = 2, and
    // the last pair is 6 and 8. The greater screen y is the higher on the screen.
    for (float behind = 0; behind < 8; behind += 2) {
        const float wrench = camera->WorldToScreenPoint({0, lowestWrench, behind}).y;
        const float front = camera->WorldToScreenPoint({0, tallest, behind + 2}).y;
        EXPECT_GT(wrench, front) << "row at z = " << behind;
    }
}

} // namespace
} // namespace bridgehold::scenes
