#pragma once
#include "engine/animation/HighlightAnimation.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/drag/Shredder.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/interaction/InputManager.h"
#include "src/drag/HighlightManager.h"
#include "tests/src/game/GameFlowFixture.h"

#include <vector>

namespace bridgehold::testing {

// The game of the game-flow tests seen from above by a camera, with fingers, the input manager,
// the hand, the merge highlights, a shredder three cells' depth behind the middle of the row
// and the crate spawn point beside it.
// The ground a carried tower moves over ends 15 units around the cells; past it the finger
// points at nothing.
class DragTest : public GameFlowTest {
protected:
    // The test towers' colliders stay on the default layer.
    static constexpr int kTowerLayer = 0;
    static constexpr int kShredderLayer = 5;
    static constexpr glm::vec3 ShredderPosition{3, 0, 6};
    static constexpr glm::vec3 Nowhere{3, 0, -17};
    static constexpr glm::vec3 CrateSpawnPosition{7, 0, 5};

    DragTest() {
        engine::SceneObject& camera = m_engine.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({3, 30, 0});
        camera.GetTransform().LookAt({3, 0, 0}, {0, 0, 1});
        m_camera = &camera.AddComponent<engine::Camera>();
        camera.AddComponent<CameraManager>().SetCamera(camera);

        engine::SceneObject& ground = m_engine.CreateObject("Ground");
        ground.SetLayer(engine::Physics::kIgnoreRaycastLayer);
        ground.GetTransform().SetPosition({3, 0, 0});
        ground.AddComponent<engine::PlaneCollider>().SetSize({30, 30});

        engine::SceneObject& crateSpawnPoint = m_engine.CreateObject("CrateSpawnPoint");
        crateSpawnPoint.GetTransform().SetPosition(CrateSpawnPosition);
        m_grid->SetCrateSpawnPoint(crateSpawnPoint);

        engine::SceneObject& shredderObject = m_engine.CreateObject("Shredder");
        shredderObject.SetLayer(kShredderLayer);
        shredderObject.GetTransform().SetPosition(ShredderPosition);
        shredderObject.AddComponent<engine::BoxCollider>().SetSize({2, 1, 2});
        m_shredderHighlight = Highlighted(shredderObject);
        m_shredder = &shredderObject.AddComponent<Shredder>();
        m_shredder->SetHighlight(engine::RefTo(*m_shredderHighlight));

        engine::SceneObject& hand = m_engine.CreateObject("Hand");
        auto& highlight = hand.AddComponent<HighlightManager>();
        highlight.SetShredderHighlight(engine::RefTo(*m_shredderHighlight));
        m_towerManager->SetHighlightManager(engine::RefTo(highlight));
        m_hand = &hand.AddComponent<TowerDragAndDrop>();
        m_hand->m_towerLayersMask = 1u << kTowerLayer;
        m_hand->m_shredder = engine::RefTo(*m_shredder);
        m_references->m_towerDragAndDrop = engine::RefTo(*m_hand);
        m_hand->Keep(m_gameplay->OnWaveLost.Subscribe([this] { m_hand->OnWaveLost(); }));

        auto& input = m_engine.CreateObject("Input").AddComponent<InputManager>();
        input.SetTowerLayerMask(1u << kTowerLayer);
        input.SetDragAndDrop(engine::RefTo(*m_hand));
        for (int cell = 0; cell < 4; ++cell) {
            Cell(cell).SetHighlight(engine::RefTo(*Highlighted(Cell(cell).Object())));
            Cell(cell).SetLevel(0);
        }
        Frames(2);
    }

    // A started tower standing on the cell, as a snap leaves it.
    Tower& Placed(int id, int cell) {
        Tower& tower = TowerOnCell(id, cell);
        tower.GetTransform().SetPosition(Cell(cell).GetTransform().Position());
        return tower;
    }

    glm::vec2 Screen(glm::vec3 world) const { return glm::vec2(m_camera->WorldToScreenPoint(world)); }
    glm::vec2 OnCell(int cell) const { return Screen(Cell(cell).GetTransform().Position()); }

    // A finger down on the cell's tower, one frame.
    void Grab(int cell) {
        m_input.Down(OnCell(cell));
        Frames(1);
    }
    void MoveTo(glm::vec2 point) {
        m_input.Move(point);
        Frames(1);
    }
    // Carried there and let go; the drop happens in the next frame.
    void ReleaseAt(glm::vec2 point) {
        MoveTo(point);
        m_input.Up(point);
        Frames(1);
    }

    // The key of the tower standing on every cell, -1 for an empty one.
    std::vector<int> KeysOnCells() const {
        std::vector<int> keys;
        for (int cell = 0; cell < 4; ++cell) {
            const Tower* tower = Cell(cell).Tower();
            keys.push_back(tower != nullptr ? tower->GetKey() : -1);
        }
        return keys;
    }
    bool Lit(int cell) const { return Cell(cell).Highlight()->IsPlaying(); }

    engine::Input m_input;
    engine::Camera* m_camera = nullptr;
    Shredder* m_shredder = nullptr;
    engine::HighlightAnimation* m_shredderHighlight = nullptr;
    TowerDragAndDrop* m_hand = nullptr;

private:
    engine::HighlightAnimation* Highlighted(engine::SceneObject& object) {
        engine::SceneObject& glow = m_engine.CreateObject("Glow", &object);
        auto& highlight = object.AddComponent<engine::HighlightAnimation>();
        highlight.SetGlow(glow);
        return &highlight;
    }
};

} // namespace bridgehold::testing
