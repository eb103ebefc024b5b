#pragma once
#include <glm/mat4x4.hpp>

#include <memory>
#include <span>

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;

// Draws issued from code for this frame only, through the current Renderer; the arguments are
// copied, so they may change or go away as soon as the call returns. Bad arguments throw
// RenderError and draw nothing. Main thread only, like all drawing.
class Graphics {
public:
    // The most instances one instanced draw may carry, the limit of the devices we ship on.
    static constexpr int kMaxInstancesPerDraw = 1023;

    // False when no renderer runs or drawing is switched off (headless runs): systems that only
    // gather draws may then skip the gathering.
    static bool IsDrawing();

    // One mesh at one object-to-world matrix, on a layer (0..31), for one camera or, when camera
    // is null, for every camera that shows the layer.
    static void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Material>& material,
                         const glm::mat4& matrix, int layer, const Camera* camera = nullptr,
                         const MaterialPropertyBlock* properties = nullptr);

    // The first `count` matrices of the span, one instance each, in one draw. Refused when the
    // device cannot instance (SystemInfo::SupportsInstancing), when the material is not marked
    // for instancing, when count exceeds kMaxInstancesPerDraw or the span, and when a vector
    // array of the property block has fewer than count elements. The arguments come in the order
    // of DrawMesh's.
    static void DrawMeshInstanced(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Material>& material,
                                  std::span<const glm::mat4> matrices, int count, int layer = 0,
                                  const MaterialPropertyBlock* properties = nullptr);
};

} // namespace engine
