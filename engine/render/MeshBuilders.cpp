/*
 * Builds quads, boxes, cylinders and cones as vertex and index lists and wraps each in a shared,
 * immutable Mesh. Each maker checks its sizes, fills a local MeshLists, where adding a vertex
 * gives back the index its triangles use, and finally moves the lists into the Mesh. Flat shapes
 * go through one rectangle helper, while round ones scale points of a unit circle by the radius.
 */
#include "engine/render/MeshBuilders.h"

#include "engine/render/RenderError.h"

#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace engine {
namespace {

// The comparison is negated so that NaN, for which it is false, is refused as well. Zero passes.
void RequireNotNegative(float value, const char* what) {
    if (!(value >= 0.0f)) {
        throw RenderError(std::string("a mesh's ") + what + " must not be negative");
    }
}

struct MeshLists {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    // Growing the three vertex lists together keeps one normal and one texture coordinate per
    // position, as Mesh demands.
    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // Four corners around `center`, `right` and `up` being half the sides as seen from the front
    // (from where `normal` points), wound clockwise from that side.
    void Face(const glm::vec3& center, const glm::vec3& right, const glm::vec3& up, const glm::vec3& normal) {
        const std::uint32_t first = Add(center - right - up, normal, {0, 0});
        Add(center + right - up, normal, {1, 0});
        Add(center - right + up, normal, {0, 1});
        Add(center + right + up, normal, {1, 1});
        // Both triangles face the right way only if cross(up, right) points along `normal`, so
        // callers pick their signs for that. For the quad, cross(+y, +x) is -z, its normal.
        Triangle(first, first + 2, first + 1);
        Triangle(first + 2, first + 3, first + 1);
    }

    // Moves the lists out, so it must be the last call on a MeshLists.
    std::shared_ptr<const Mesh> Build() {
        return std::make_shared<const Mesh>(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
    }
};

} // namespace

std::shared_ptr<const Mesh> MakeQuad(float width, float height) {
    RequireNotNegative(width, "width");
    RequireNotNegative(height, "height");
    MeshLists mesh;
    mesh.Face({0, 0, 0}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1});
    return mesh.Build();
}

std::shared_ptr<const Mesh> MakeBox(const glm::vec3& size) {
    RequireNotNegative(size.x, "width");
    RequireNotNegative(size.y, "height");
    RequireNotNegative(size.z, "depth");
    const glm::vec3 x(size.x * 0.5f, 0, 0);
    const glm::vec3 y(0, size.y * 0.5f, 0);
    const glm::vec3 z(0, 0, size.z * 0.5f);
    MeshLists mesh;
    mesh.Face(-z, x, y, {0, 0, -1});
    // Seen from this side, right is -x: cross(+y, -x) gives +z. Passing x would turn the face
    // inside out.
    mesh.Face(z, -x, y, {0, 0, 1});
    mesh.Face(x, z, y, {1, 0, 0});
    mesh.Face(-x, -z, y, {-1, 0, 0});
    mesh.Face(y, x, z, {0, 1, 0});
    mesh.Face(-y, x, -z, {0, -1, 0});
    return mesh.Build();
}

namespace {

// Checked before any vertex is made, which also keeps zero away from the divisions and remainders
// by `segments`.
void RequireSegments(int segments, const char* shape) {
    if (segments < 3) {
        throw RenderError(std::string("a ") + shape + " needs at least 3 segments, not " + std::to_string(segments));
    }
}

// The point i/segments of a full turn round the unit circle; callers use its y as world z. It
// starts at +x and turns towards +z, so i = 1 of 4 gives about (0, 1).
glm::vec2 Rim(int i, int segments) {
    const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

std::shared_ptr<const Mesh> MakeCylinder(float radius, float height, int segments) {
    RequireNotNegative(radius, "radius");
    RequireNotNegative(height, "height");
    RequireSegments(segments, "cylinder");
    const float top = height * 0.5f;
    const auto rim = [segments](int i) { return Rim(i, segments); };
    MeshLists mesh;
    // The side repeats its first column at the end so the texture can wrap once around.
    for (int i = 0; i <= segments; ++i) {
        const glm::vec2 around = rim(i);
        const glm::vec3 normal(around.x, 0, around.y);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        mesh.Add({around.x * radius, -top, around.y * radius}, normal, {u, 0});
        mesh.Add({around.x * radius, top, around.y * radius}, normal, {u, 1});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        // Column i has its bottom vertex at 2i and its top at 2i + 1. With 3 segments the last
        // face starts at 4 and reaches 7, the last of eight side vertices, so nothing wraps.
        const std::uint32_t bottom = 2 * i;
        mesh.Triangle(bottom, bottom + 1, bottom + 2);
        mesh.Triangle(bottom + 1, bottom + 3, bottom + 2);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0, side, 0);
        const std::uint32_t center = mesh.Add({0, top * side, 0}, normal, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const glm::vec2 around = rim(i);
            mesh.Add({around.x * radius, top * side, around.y * radius}, normal, around * 0.5f + 0.5f);
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t here = center + 1 + i;
            // The cap's ring does not repeat its first point, so the remainder closes it: with 3
            // segments, i = 2 leads back to center + 1.
            const std::uint32_t next = center + 1 + (i + 1) % static_cast<std::uint32_t>(segments);
            // cross(here - center, next - center) points down, so the top cap takes the ring backwards.
            if (side > 0) {
                mesh.Triangle(center, next, here);
            } else {
                mesh.Triangle(center, here, next);
            }
        }
    }
    return mesh.Build();
}

std::shared_ptr<const Mesh> MakeCone(float radius, float height, int segments) {
    RequireNotNegative(radius, "radius");
    RequireNotNegative(height, "height");
    RequireSegments(segments, "cone");
    const float top = height * 0.5f;
    MeshLists mesh;
    // Each side face keeps its own tip vertex, so the shading follows the slope all round.
    for (int i = 0; i < segments; ++i) {
        const glm::vec2 here = Rim(i, segments);
        const glm::vec2 next = Rim(i + 1, segments);
        const glm::vec2 middle = Rim(2 * i + 1, 2 * segments);
        // Perpendicular to the line from rim to tip. With radius 3 and height 4, the normal at +x
        // is (0.8, 0.6, 0), and its dot product with the edge (-3, 4, 0) is zero.
        const auto slope = [&](glm::vec2 around) { return glm::normalize(glm::vec3(around.x * height, radius, around.y * height)); };
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const std::uint32_t first = mesh.Add({here.x * radius, -top, here.y * radius}, slope(here), {u, 0});
        mesh.Add({0, top, 0}, slope(middle), {u, 1});
        mesh.Add({next.x * radius, -top, next.y * radius}, slope(next), {u + 1.0f / static_cast<float>(segments), 0});
        mesh.Triangle(first, first + 1, first + 2);
    }
    const glm::vec3 down(0, -1, 0);
    const std::uint32_t center = mesh.Add({0, -top, 0}, down, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const glm::vec2 around = Rim(i, segments);
        mesh.Add({around.x * radius, -top, around.y * radius}, down, around * 0.5f + 0.5f);
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        // The base faces down, where this order already points, so unlike the cylinder's top cap
        // it is not reversed.
        mesh.Triangle(center, center + 1 + i, center + 1 + (i + 1) % static_cast<std::uint32_t>(segments));
    }
    return mesh.Build();
}

} // namespace engine
