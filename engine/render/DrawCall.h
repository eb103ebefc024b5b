#pragma once
#include <glm/mat4x4.hpp>

#include <memory>
#include <span>

namespace engine {

class Material;
class MaterialPropertyBlock;
class Mesh;

// One draw as a backend receives it. The matrices and property values live in the renderer's
// frame storage and stay valid until the renderer has drawn the next frame; a backend that keeps
// them longer copies them.
struct DrawCall {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    int layer = 0;
    // Object-to-world, one per instance; a plain draw has one.
    std::span<const glm::mat4> matrices;
    // The draw's own values over the material's; null when it has none. Every vector array in it
    // has at least one element per instance.
    const MaterialPropertyBlock* properties = nullptr;
};

} // namespace engine
