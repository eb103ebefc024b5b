/*
 * Checks the built quad, box and cylinder for winding, size, centring and unit normals, and checks
 * which vertex and index lists the Mesh constructor refuses. The shape tests walk one shared
 * table, so a new shape added there is covered by both of them.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/RenderError.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Built {
    std::string name;
    std::shared_ptr<const Mesh> mesh;
    // Full size along x, y and z, not half of it.
    glm::vec3 extent;
};

std::vector<Built> BuiltMeshes() {
    return {
        {"quad", MakeQuad(2, 3), {2, 3, 0}},
        {"box", MakeBox({1, 2, 3}), {1, 2, 3}},
        {"cylinder", MakeCylinder(0.5f, 4, 16), {1, 4, 1}},
    };
}

TEST(MeshBuilders, TrianglesWindClockwiseAsSeenFromTheSideTheyFace) {
    for (const Built& built : BuiltMeshes()) {
        const Mesh& mesh = *built.mesh;
        // Without this an empty mesh would pass, as the loop below would have nothing to check.
        ASSERT_GT(mesh.TriangleCount(), 0u) << built.name;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const auto& p = mesh.Positions();
            const std::uint32_t a = mesh.Indices()[3 * t];
            // For corners (-1,-1), (-1,1), (1,1) the cross product is (0, 0, -4), which agrees
            // with a normal of -z. Swapping two corners flips the sign, and a triangle without
            // area gives 0 and fails too.
            const glm::vec3 face = glm::cross(p[mesh.Indices()[3 * t + 1]] - p[a], p[mesh.Indices()[3 * t + 2]] - p[a]);
            EXPECT_GT(glm::dot(face, mesh.Normals()[a]), 0.0f) << built.name << " triangle " << t;
        }
    }
}

TEST(MeshBuilders, ShapesAreCentredAndSizedAsAsked) {
    for (const Built& built : BuiltMeshes()) {
        // Starts inside out so that the first vertex replaces both bounds.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const glm::vec3& p : built.mesh->Positions()) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], built.extent[axis], 1e-5f) << built.name << " axis " << axis;
            // The bounds of a centred shape are opposite numbers, so their sum is zero.
            EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-5f) << built.name << " axis " << axis;
        }
        for (const glm::vec3& n : built.mesh->Normals()) {
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f) << built.name;
        }
    }
}

TEST(MeshBuilders, QuadFacesMinusZWithItsTextureUpright) {
    const auto quad = MakeQuad(2, 4);
    for (std::size_t i = 0; i < quad->Positions().size(); ++i) {
        const glm::vec3& p = quad->Positions()[i];
        // The texture's u grows with x and its v with y.
        EXPECT_EQ(quad->Uvs()[i], glm::vec2(p.x > 0 ? 1 : 0, p.y > 0 ? 1 : 0)) << "vertex " << i;
        EXPECT_EQ(quad->Normals()[i], glm::vec3(0, 0, -1));
    }
}

TEST(Mesh, MalformedListsAreRefused) {
    const std::vector<glm::vec3> three(3, glm::vec3(0));
    const std::vector<glm::vec2> threeUvs(3, glm::vec2(0));
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a normal short", [&] { Mesh(three, {{0, 0, 1}}, threeUvs, {0, 1, 2}); }},
        {"a uv short", [&] { Mesh(three, three, {{0, 0}}, {0, 1, 2}); }},
        {"half a triangle", [&] { Mesh(three, three, threeUvs, {0, 1}); }},
        {"an index past the vertices", [&] { Mesh(three, three, threeUvs, {0, 1, 3}); }},
        {"a two-sided cylinder", [] { MakeCylinder(1, 1, 2); }},
        {"a negative quad", [] { MakeQuad(-1, 1); }},
        {"a box of negative depth", [] { MakeBox({1, 1, -0.5f}); }},
    };
    for (const auto& [what, build] : cases) {
        EXPECT_THROW(build(), RenderError) << what;
    }
    // The same lists without a defect are accepted, so the Mesh cases above fail for the defect
    // they name. The vertices all coincide, which shows that triangle area is not checked.
    EXPECT_NO_THROW(Mesh(three, three, threeUvs, {0, 1, 2}));
}

} // namespace
} // namespace engine
