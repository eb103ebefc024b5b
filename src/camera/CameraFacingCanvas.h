#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Canvas;
}

namespace bridgehold {

// A world-space canvas in the scene, a label over a cell: seen through the main camera once
// there is one, and turned to face it, so it reads the same from every viewpoint.
class CameraFacingCanvas : public engine::Component {
public:
    engine::Ref<engine::Canvas> m_canvas;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Task GiveCanvasTheCamera();
};

} // namespace bridgehold
