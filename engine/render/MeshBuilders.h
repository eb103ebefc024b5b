#pragma once
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The simple shapes the game builds in code. Each is centred on the origin; sizes must not be
// negative (RenderError otherwise).

// A width x height rectangle in the x-y plane facing -z, towards a camera looking along +z.
// Texture coordinates run from (0, 0) at the bottom-left to (1, 1) at the top-right.
std::shared_ptr<const Mesh> MakeQuad(float width, float height);

// A box with four vertices of its own per face, so every face has flat normals and a whole
// texture.
std::shared_ptr<const Mesh> MakeBox(const glm::vec3& size);

// An upright cylinder (axis y) with capped ends, its side cut into `segments` (at least 3) faces.
std::shared_ptr<const Mesh> MakeCylinder(float radius, float height, int segments);

// An upright cone (axis y, tip up) on a capped round base cut into `segments` (at least 3) faces.
std::shared_ptr<const Mesh> MakeCone(float radius, float height, int segments);

} // namespace engine
