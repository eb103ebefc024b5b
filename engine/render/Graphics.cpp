/*
 * Checks draws issued from code and hands them to the current renderer's queue. Single and
 * instanced draws share the argument checks and the queue, a single draw being a span of one
 * matrix. Validation comes before queueing, so a refused call adds nothing to the frame.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderError.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {
namespace {

// The call name is passed in so that the error names the public method the caller used.
void RequireMeshMaterialAndLayer(const char* call, const std::shared_ptr<const Mesh>& mesh,
                                 const std::shared_ptr<const Material>& material, int layer) {
    if (mesh == nullptr || material == nullptr) {
        throw RenderError(std::string(call) + " needs a mesh and a material");
    }
    // Layers index the bits of a 32-bit culling mask, and shifting by 32 or more, or by a negative
    // amount, is undefined.
    if (layer < 0 || layer > 31) {
        throw RenderError(std::string(call) + ": layer " + std::to_string(layer) + " is outside 0..31");
    }
}

} // namespace

void Graphics::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Material>& material,
                        const glm::mat4& matrix, int layer, const Camera* camera,
                        const MaterialPropertyBlock* properties) {
    RequireMeshMaterialAndLayer("DrawMesh", mesh, material, layer);
    Renderer::Current().Queue(mesh, material, layer, camera, std::span<const glm::mat4>(&matrix, 1), properties);
}

void Graphics::DrawMeshInstanced(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Material>& material,
                                 std::span<const glm::mat4> matrices, int count, int layer,
                                 const MaterialPropertyBlock* properties) {
    RequireMeshMaterialAndLayer("DrawMeshInstanced", mesh, material, layer);
    Renderer& renderer = Renderer::Current();
    // Device support is asked of the running backend, so the same call can pass on one device and
    // throw on another.
    if (!renderer.Backend().SupportsInstancing()) {
        throw RenderError("DrawMeshInstanced: this device cannot draw instanced; ask SystemInfo::SupportsInstancing first");
    }
    if (!material->InstancingEnabled()) {
        throw RenderError("DrawMeshInstanced: the " + material->ShaderName() + " material is not marked for instancing");
    }
    // A negative count has to be refused before the cast below, which would turn -1 into an
    // enormous unsigned number.
    if (count < 0 || count > kMaxInstancesPerDraw) {
        throw RenderError("DrawMeshInstanced draws 0 to " + std::to_string(kMaxInstancesPerDraw) + " instances, not " +
                          std::to_string(count));
    }
    const auto instances = static_cast<std::size_t>(count);
    if (instances > matrices.size()) {
        throw RenderError("DrawMeshInstanced: " + std::to_string(count) + " instances but only " +
                          std::to_string(matrices.size()) + " matrices");
    }
    // Vector arrays are read per instance, so a short one would run out: 10 instances with 8
    // values throw. Longer arrays pass, and plain floats and vectors have no length to check.
    if (properties != nullptr) {
        for (const auto& array : properties->VectorArrays()) {
            if (array.value.size() < instances) {
                throw RenderError("DrawMeshInstanced: " + std::to_string(count) + " instances but only " +
                                  std::to_string(array.value.size()) + " values of " + array.id.Name());
            }
        }
    }
    // Zero instances is a valid request that queues nothing, though its other arguments have been
    // checked by now. The null camera means every camera that shows the layer, and surplus
    // matrices in the span are left out.
    if (count > 0) {
        renderer.Queue(mesh, material, layer, nullptr, matrices.first(instances), properties);
    }
}

bool Graphics::IsDrawing() {
    // Looks the renderer up with a null check, so asking is fine when none is running.
    const Renderer* renderer = Renderer::Find();
    return renderer != nullptr && renderer->Drawing();
}

} // namespace engine
