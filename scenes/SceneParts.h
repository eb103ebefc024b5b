#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {
class Material;
class Mesh;
class SceneObject;
} // namespace engine

namespace bridgehold::scenes {

// Small builders for the meshes the scenes put together in code.

// A child of `parent` at `position` that draws `mesh` with `material`.
engine::SceneObject& AddPart(engine::SceneObject& parent, const char* name, std::shared_ptr<const engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material, glm::vec3 position);
// A box of `size` centred at `centre`.
engine::SceneObject& AddSlab(engine::SceneObject& parent, const char* name, glm::vec3 centre, glm::vec3 size,
                             std::shared_ptr<engine::Material> material);
// A lit material that repeats a generated surface texture `repeats` times across each face.
std::shared_ptr<engine::Material> TiledMaterial(const char* textureName, glm::vec2 repeats, glm::vec4 color);

} // namespace bridgehold::scenes
