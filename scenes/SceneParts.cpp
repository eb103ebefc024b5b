/*
 * Small helpers that assemble scene geometry from code: AddPart makes a child object with a mesh
 * renderer, AddSlab feeds it a box mesh, and TiledMaterial prepares a textured material to pass to
 * either.
 */
#include "scenes/SceneParts.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderNames.h"

namespace bridgehold::scenes {

// The position is local to the parent, so the part moves with it. Mesh and material are shared
// pointers: parts given the same material all change when it is changed.
engine::SceneObject& AddPart(engine::SceneObject& parent, const char* name, std::shared_ptr<const engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material, glm::vec3 position) {
    engine::SceneObject& part = engine::CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(position);
    part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

engine::SceneObject& AddSlab(engine::SceneObject& parent, const char* name, glm::vec3 centre, glm::vec3 size,
                             std::shared_ptr<engine::Material> material) {
    // This MakeBox is the engine's mesh builder, not the UI helper of that name.
    return AddPart(parent, name, engine::MakeBox(size), std::move(material), centre);
}

std::shared_ptr<engine::Material> TiledMaterial(const char* textureName, glm::vec2 repeats, glm::vec4 color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    material->SetTextureName(textureName);
    material->SetColor(color);
    material->Properties().SetVector(engine::ShaderProperties::kTextureWindow, {repeats, 0, 0});
    return material;
}

} // namespace bridgehold::scenes
