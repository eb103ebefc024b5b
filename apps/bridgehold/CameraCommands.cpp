/*
 * Adds the camera command, which looks up the live camera rig on each call and sends it to the
 * named viewpoint. Without a rig, or with an unknown name, it throws CommandError.
 */
#include "apps/bridgehold/CameraCommands.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "src/camera/CameraManager.h"

#include <nlohmann/json.hpp>

#include <string>

namespace bridgehold {

void RegisterCameraCommands(HeadlessSession& session) {
    session.Register("camera", 1, [](const HeadlessSession::Arguments& args, nlohmann::ordered_json&) {
        CameraManager* cameras = CameraManager::Live();
        if (cameras == nullptr) {
            throw CommandError("camera: there is no camera rig before the gameplay scene");
        }
        // A name's index is its CameraMode value, so "repair" at index 1 becomes mode 1; the two
        // lists must change together.
        for (std::size_t mode = 0; mode < kViewpointNames.size(); ++mode) {
            if (args[0] == kViewpointNames[mode]) {
                cameras->MoveTo(static_cast<CameraMode>(mode));
                return;
            }
        }
        throw CommandError("camera: expected main, repair or grid, got '" + args[0] + "'");
    });
}

} // namespace bridgehold
