/*
 * Registers "camera", which only moves the camera rig, and "mode", which switches the interaction
 * mode through the mode views. Both first go through Cameras, which refuses them until the
 * gameplay scene is up, and then turn the given word into a CameraMode with Named. Every refusal
 * is a CommandError thrown before a camera or view is touched.
 */
#include "apps/bridgehold/ViewCommands.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "src/camera/CameraManager.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/ToggleModeButtonView.h"

#include <nlohmann/json.hpp>

#include <string>

namespace bridgehold {
namespace {

// The name in `command` only prefixes the error text, so a script can tell which command was
// refused.
CameraManager& Cameras(const std::string& command) {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras == nullptr || !InputManager::Initialized()) {
        throw CommandError(command + ": there is no battlefield before the gameplay scene");
    }
    return *cameras;
}

// The interaction modes by the viewpoints that go with them.
constexpr std::array<const char*, 3> kModeNames{"normal", "repair", "grid"};

// The position in `names` becomes the enum's value, so both name tables must keep the order of
// CameraMode: "grid" is at index 2 and gives CameraMode 2. The match is exact, including case.
CameraMode Named(const std::string& command, const std::array<const char*, 3>& names, const std::string& name) {
    for (std::size_t mode = 0; mode < names.size(); ++mode) {
        if (name == names[mode]) {
            return static_cast<CameraMode>(mode);
        }
    }
    throw CommandError(command + ": expected " + names[0] + ", " + names[1] + " or " + names[2] + ", got '" + name + "'");
}

// Through the modes' own views, as their buttons do: the bars, labels and camera follow. The mode
// being left closes first, so that it cannot bring back the bars the new mode sends away.
void SwitchMode(CameraMode mode) {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    IPanelView* grid = references != nullptr ? references->GridUpgradeMode() : nullptr;
    IPanelView* repair = references != nullptr ? references->RepairMode() : nullptr;
    // A dynamic_cast of null gives null, so the single check below covers a missing manager, a
    // missing view and a view of another type. It comes before any Deactivate, so a refusal leaves
    // the mode as it was.
    auto* gridView = dynamic_cast<ToggleModeButtonView*>(grid);
    auto* repairView = dynamic_cast<ToggleModeButtonView*>(repair);
    if (gridView == nullptr || repairView == nullptr) {
        throw CommandError("mode: the scene has no mode buttons");
    }
    if (mode != CameraMode::GridMode) {
        gridView->Deactivate();
    }
    if (mode != CameraMode::RepairMode) {
        repairView->Deactivate();
    }
    // Normal has no view of its own: "mode normal" closes both views above and opens none here.
    if (mode == CameraMode::GridMode) {
        gridView->Activate();
    } else if (mode == CameraMode::RepairMode) {
        repairView->Activate();
    }
}

} // namespace

void RegisterViewCommands(HeadlessSession& session) {
    session.Register("camera", 1, [](const HeadlessSession::Arguments& args, nlohmann::ordered_json&) {
        CameraManager& cameras = Cameras("camera");
        cameras.MoveTo(Named("camera", kViewpointNames, args[0]));
    });
    session.Register("mode", 1, [](const HeadlessSession::Arguments& args, nlohmann::ordered_json&) {
        // Called for its check alone; the camera it returns is not needed, as the views move it.
        Cameras("mode");
        SwitchMode(Named("mode", kModeNames, args[0]));
    });
}

} // namespace bridgehold
