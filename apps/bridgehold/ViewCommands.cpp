#include "apps/bridgehold/ViewCommands.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "src/camera/CameraManager.h"
#include "src/camera/CameraSettings.h"
#include "src/interaction/InputManager.h"

#include <nlohmann/json.hpp>

#include <string>

namespace bridgehold {
namespace {

CameraManager& Cameras(const std::string& command) {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras == nullptr || !InputManager::Initialized()) {
        throw CommandError(command + ": there is no battlefield before the gameplay scene");
    }
    return *cameras;
}

// The interaction modes by the viewpoints that go with them.
constexpr std::array<const char*, 3> kModeNames{"normal", "repair", "grid"};

CameraMode Named(const std::string& command, const std::array<const char*, 3>& names, const std::string& name) {
    for (std::size_t mode = 0; mode < names.size(); ++mode) {
        if (name == names[mode]) {
            return static_cast<CameraMode>(mode);
        }
    }
    throw CommandError(command + ": expected " + names[0] + ", " + names[1] + " or " + names[2] + ", got '" + name + "'");
}

void SwitchMode(CameraManager& cameras, CameraMode mode) {
    InputManager& input = *InputManager::Instance();
    if (input.IsInRepairMode() && mode != CameraMode::RepairMode) {
        input.DisableRepairMode();
    }
    if (mode == CameraMode::GridMode) {
        input.EnableUpgradeMode();
    } else {
        input.DisableUpgradeMode();
    }
    if (mode == CameraMode::RepairMode && !input.IsInRepairMode()) {
        input.EnableRepairMode();
    }
    if (CameraSettings* settings = cameras.Settings()) {
        if (mode == CameraMode::GridMode) {
            settings->HideNotNecessary();
        } else {
            settings->ShowNotNecessary();
        }
    }
    cameras.MoveTo(mode);
}

} // namespace

void RegisterViewCommands(HeadlessSession& session) {
    session.Register("camera", 1, [](const HeadlessSession::Arguments& args, nlohmann::ordered_json&) {
        CameraManager& cameras = Cameras("camera");
        cameras.MoveTo(Named("camera", kViewpointNames, args[0]));
    });
    session.Register("mode", 1, [](const HeadlessSession::Arguments& args, nlohmann::ordered_json&) {
        CameraManager& cameras = Cameras("mode");
        SwitchMode(cameras, Named("mode", kModeNames, args[0]));
    });
}

} // namespace bridgehold
