#pragma once
#include "engine/render/DrawCall.h"

#include <span>

namespace engine {

class Camera;

// What actually makes pictures. Each frame the renderer calls BeginFrame, then DrawCamera once
// per enabled camera in depth order with the draws that camera shows, then EndFrame. A GPU
// backend uploads meshes the first time it meets them (they never change) and resolves shader
// and texture names itself; the camera gives its clear flags, colour and matrices.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool SupportsInstancing() const = 0;
    virtual void BeginFrame() = 0;
    virtual void DrawCamera(const Camera& camera, std::span<const DrawCall> draws) = 0;
    virtual void EndFrame() = 0;
};

} // namespace engine
