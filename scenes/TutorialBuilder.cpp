#include "scenes/TutorialBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "scenes/TutorialScript.h"
#include "scenes/UiBuild.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialStep.h"

#include <string>

namespace bridgehold::scenes {
namespace {

// A cell's slab and the low tower on it: its centre is where a finger picks the tower up.
constexpr glm::vec3 CellSpotSize{1.8f, 1.0f, 1.8f};
constexpr glm::vec3 CrateSpotSize{1.6f, 1.6f, 1.6f};
// Where a finger aims: the bridge's stretch nearest the grid, under the popup rather than behind
// it, where the first enemies are fought.
constexpr float AimSpotNearZ = -2;
constexpr float AimSpotFarZ = -18;
// The cells the script's steps point at.
constexpr int SpotCells[] = {13, 14, 18};

engine::SceneObject& NamedObject(const std::string& name) {
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (object->Name() == name) {
            return *object;
        }
    }
    throw std::logic_error("The tutorial's spots need the scene's \"" + name + "\"");
}

// A box the highlight can frame on the battlefield. Its collider is off: it is a mark, never hit
// by a finger's ray or a carried tower's.
void AddSpot(engine::SceneObject& parent, const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    engine::SceneObject& spot = engine::CreateObject("TutorialSpot/" + name, &parent);
    spot.GetTransform().SetPosition(position);
    auto& box = spot.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetEnabled(false);
}

void BuildSpots(engine::SceneObject& root) {
    engine::SceneObject& spots = engine::CreateObject("TutorialSpots", &root);
    for (const int cell : SpotCells) {
        const glm::vec3 position = NamedObject("GridCell_" + std::to_string(cell)).GetTransform().Position();
        AddSpot(spots, "Cell/" + std::to_string(cell), position + glm::vec3(0, CellSpotSize.y / 2, 0), CellSpotSize);
    }
    AddSpot(spots, "Crate", NamedObject("CrateDropManager").GetTransform().Position() + glm::vec3(0, CrateSpotSize.y / 2, 0),
            CrateSpotSize);
    const engine::SceneObject& area = NamedObject("TargetableArea");
    const glm::vec3 areaCentre = area.GetTransform().Position();
    const float width = area.GetComponent<engine::PlaneCollider>()->Size().x;
    AddSpot(spots, "Bridge", {areaCentre.x, areaCentre.y, (AimSpotNearZ + AimSpotFarZ) / 2},
            {width, 0.1f, AimSpotNearZ - AimSpotFarZ});
}

} // namespace

void BuildTutorial(const TutorialUi& ui) {
    auto& manager = StagedManager<TutorialManager>("TutorialManager");
    engine::SceneObject& root = engine::CreateObject("TutorialSteps", &manager.Object());
    BuildSpots(root);
    for (const TutorialScriptStep& scripted : TutorialScript()) {
        engine::SceneObject& stepObject = engine::CreateObject(scripted.name, &root);
        auto& step = stepObject.AddComponent<TutorialStep>();
        step.m_delay = scripted.delay;
        // Every step tells the analytics it has begun, by its name.
        Report(scripted.name)(stepObject, step, ui);
        for (const TutorialPiece& piece : scripted.actions) {
            piece(stepObject, step, ui);
        }
        for (const TutorialPiece& piece : scripted.conditions) {
            piece(stepObject, step, ui);
        }
        // A step shows only while it runs.
        stepObject.SetActive(false);
        manager.AddStep(step);
    }
}

} // namespace bridgehold::scenes
