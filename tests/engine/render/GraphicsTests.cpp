/*
 * Checks which draws reach the render backend in a frame, and in what form. Meshes are issued
 * through the static Graphics calls or come from MeshRenderer components. Frames(1) then lets the
 * renderer hand the frame to a null backend, which records it camera by camera for the tests to
 * read through Drawn(). Issued draws are held until that frame and then forgotten, so a test has
 * to issue before it runs the frame, and needs a camera for a draw to be recorded.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderError.h"
#include "engine/render/Renderer.h"
#include "engine/render/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/ext/matrix_transform.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

const PropertyId kUv("_MainTex_UV");

class GraphicsTest : public EngineTest {
protected:
    // The material is marked for instancing because DrawMeshInstanced refuses one that is not. The
    // body runs after the members are initialised, so m_material already exists here.
    GraphicsTest() : m_renderer(m_engine, m_backend) { m_material->SetInstancingEnabled(true); }

    // Adds a camera on an object of its own. Bit n of the mask shows layer n, and the default
    // shows all 32 layers.
    Camera& AddCamera(const std::string& name, float depth, std::uint32_t mask = 0xFFFFFFFFu) {
        Camera& camera = CreateObject(name).AddComponent<Camera>();
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        return camera;
    }

    // Makes one matrix for each instance, with matrix i moved i units along x, so that a recorded
    // matrix tells which instance it came from.
    static std::vector<glm::mat4> Rows(int count) {
        std::vector<glm::mat4> matrices;
        for (int i = 0; i < count; ++i) {
            matrices.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 0, 0)));
        }
        return matrices;
    }

    // Gives the last frame the backend recorded. It stays the same when a frame runs with drawing
    // off, so an unchanged count alone does not prove that a new frame was drawn.
    const RecordedFrame& Drawn() const { return m_backend.LastFrame(); }

    // Declared before the renderer, which takes it in its constructor. Members are built in this
    // order and destroyed in reverse, so the backend outlives the renderer.
    NullRenderBackend m_backend;
    Renderer m_renderer;
    std::shared_ptr<const Mesh> m_quad = MakeQuad(1, 1);
    std::shared_ptr<Material> m_material = std::make_shared<Material>("SpriteSheet");
};

TEST_F(GraphicsTest, InstancedDrawCarriesAtMost1023Instances) {
    AddCamera("camera", 0);
    const std::vector<glm::mat4> matrices = Rows(1024);
    Graphics::DrawMeshInstanced(m_quad, m_material, matrices, 1023);
    // The list does hold 1024 matrices, so the refusal can only come from the limit on the count.
    EXPECT_THROW(Graphics::DrawMeshInstanced(m_quad, m_material, matrices, 1024), RenderError);
    Frames(1);

    ASSERT_EQ(Drawn().cameras.size(), 1u);
    ASSERT_EQ(Drawn().DrawCount(), 1u) << "the refused draw leaves nothing behind";
    const RecordedDraw& draw = Drawn().cameras[0].draws[0];
    EXPECT_EQ(draw.InstanceCount(), 1023u);
    // Of the 1024 matrices passed in, the first 1023 are taken, so the last one recorded has index
    // 1022.
    EXPECT_EQ(draw.matrices.back(), matrices[1022]);
    EXPECT_EQ(draw.mesh, m_quad);
    EXPECT_EQ(draw.material, m_material);
}

TEST_F(GraphicsTest, InstancedDrawsTheGameCannotMakeAreRefused) {
    AddCamera("camera", 0);
    const std::vector<glm::mat4> matrices = Rows(10);
    // One uv fewer than the ten instances that are drawn with this block.
    const std::vector<glm::vec4> nineUvs(9, glm::vec4(1));
    MaterialPropertyBlock shortBlock;
    shortBlock.SetVectorArray(kUv, nineUvs);
    auto plain = std::make_shared<Material>("Unlit");

    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"more instances than matrices", [&] { Graphics::DrawMeshInstanced(m_quad, m_material, matrices, 11); }},
        {"a negative count", [&] { Graphics::DrawMeshInstanced(m_quad, m_material, matrices, -1); }},
        {"fewer uvs than instances",
         [&] { Graphics::DrawMeshInstanced(m_quad, m_material, matrices, 10, 0, &shortBlock); }},
        {"a material not marked for instancing", [&] { Graphics::DrawMeshInstanced(m_quad, plain, matrices, 10); }},
        {"no mesh", [&] { Graphics::DrawMeshInstanced(nullptr, m_material, matrices, 10); }},
        {"a layer past 31", [&] { Graphics::DrawMeshInstanced(m_quad, m_material, matrices, 10, 32, nullptr); }},
        {"a device without instancing",
         [&] {
             // This case has to stay last. The switch is not turned back on, so a later case would
             // throw for lack of instancing whatever else it was meant to show.
             m_backend.SetSupportsInstancing(false);
             Graphics::DrawMeshInstanced(m_quad, m_material, matrices, 10);
         }},
    };
    for (const auto& [what, draw] : cases) {
        EXPECT_THROW(draw(), RenderError) << what;
    }
    // Holds because the last case turned instancing off on the backend, and SystemInfo reports
    // what that backend supports.
    EXPECT_FALSE(SystemInfo::SupportsInstancing());
    Frames(1);
    // A refused call must throw before it queues anything, otherwise the camera would have
    // recorded it in this frame.
    EXPECT_EQ(Drawn().DrawCount(), 0u);
}

TEST_F(GraphicsTest, CamerasDrawInDepthOrderEachWithTheLayersItShows) {
    // Made out of order, to show that depth and not creation decides.
    AddCamera("front", 4, 1u << 10);
    // Shows every layer except 8 and 10, which belong to the other two cameras, so each of the
    // three draws below has exactly one camera that shows it.
    AddCamera("main", 2, ~((1u << 8) | (1u << 10)));
    AddCamera("middle", 3, 1u << 8);
    for (const int layer : {0, 8, 10}) {
        // The layer number doubles as the diagonal of the matrix, which ties each recorded draw to
        // the call that issued it.
        Graphics::DrawMesh(m_quad, m_material, glm::mat4(static_cast<float>(layer)), layer);
    }
    Frames(1);

    const std::vector<std::pair<std::string, int>> expected = {{"main", 0}, {"middle", 8}, {"front", 10}};
    ASSERT_EQ(Drawn().cameras.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RecordedCameraPass& pass = Drawn().cameras[i];
        EXPECT_EQ(pass.camera->Object().Name(), expected[i].first);
        ASSERT_EQ(pass.draws.size(), 1u) << expected[i].first;
        EXPECT_EQ(pass.draws[0].layer, expected[i].second);
        EXPECT_EQ(pass.draws[0].matrices[0], glm::mat4(static_cast<float>(expected[i].second)));
    }
}

TEST_F(GraphicsTest, DrawForOneCameraReachesOnlyThatCamera) {
    AddCamera("main", 0);
    Camera& overlay = AddCamera("overlay", 1);
    // Both cameras show layer 0, so only the camera argument keeps this draw away from the main
    // one.
    Graphics::DrawMesh(m_quad, m_material, glm::mat4(1.0f), 0, &overlay);
    Frames(1);
    ASSERT_EQ(Drawn().cameras.size(), 2u);
    // A camera with nothing to draw still gets a pass in the recorded frame.
    EXPECT_TRUE(Drawn().cameras[0].draws.empty());
    EXPECT_EQ(Drawn().cameras[1].draws.size(), 1u);
}

TEST_F(GraphicsTest, PropertyValuesAreCopiedIntoTheRecordAtTheCall) {
    AddCamera("camera", 0);
    MaterialPropertyBlock block;
    block.SetVector(kUv, {0.125f, 0.5f, 0.375f, 0.5f});
    block.SetFloat("_Progress", 0.25f);
    Graphics::DrawMesh(m_quad, m_material, glm::mat4(1.0f), 0, nullptr, &block);

    const std::vector<glm::vec4> uvs = {{0.5f, 1, 0.25f, 0.1f}, {1, 1, 0, 0.1f}};
    // The same block is emptied and refilled while the first draw is still waiting for its frame.
    // If the draw kept a pointer to the block, its vector and its float would be gone by then.
    block.Clear();
    block.SetVectorArray(kUv, uvs);
    Graphics::DrawMeshInstanced(m_quad, m_material, Rows(2), 2, 0, &block);
    // Overwrites the array after the second call, so a record that shared storage with the block
    // would show zeros instead of uvs.
    block.SetVectorArray(kUv, std::vector<glm::vec4>(2, glm::vec4(0)));
    Frames(1);

    ASSERT_EQ(Drawn().DrawCount(), 2u);
    const MaterialPropertyBlock& single = *Drawn().cameras[0].draws[0].properties;
    EXPECT_EQ(single.GetVector(kUv), glm::vec4(0.125f, 0.5f, 0.375f, 0.5f));
    EXPECT_EQ(single.GetFloat("_Progress"), 0.25f);
    EXPECT_FALSE(single.GetFloat("_Missing"));
    const auto instanced = Drawn().cameras[0].draws[1].properties->GetVectorArray(kUv);
    // Copied into a vector so that it can be compared with uvs element by element.
    EXPECT_EQ(std::vector<glm::vec4>(instanced.begin(), instanced.end()), uvs);
}

TEST_F(GraphicsTest, IssuedDrawsLastOneFrame) {
    AddCamera("camera", 0);
    Graphics::DrawMesh(m_quad, m_material, glm::mat4(1.0f), 0);
    Frames(1);
    EXPECT_EQ(Drawn().DrawCount(), 1u);
    // Nothing is issued between the two frames, so a draw left in the queue would show up here as
    // a count of 1.
    Frames(1);
    EXPECT_EQ(Drawn().DrawCount(), 0u);
}

TEST_F(GraphicsTest, WithDrawingOffTheBackendGetsNothingAndIssuedDrawsAreStillForgotten) {
    AddCamera("camera", 0);
    // A renderer component draws anew in each frame, unlike an issued draw, so the box is what
    // remains once drawing is back on.
    CreateObject("box").AddComponent<MeshRenderer>(m_quad, m_material);
    Frames(1);
    ASSERT_EQ(Drawn().DrawCount(), 1u);

    EXPECT_TRUE(Graphics::IsDrawing());
    m_renderer.SetDrawing(false);
    EXPECT_FALSE(Graphics::IsDrawing());
    Graphics::DrawMesh(m_quad, m_material, glm::mat4(1.0f), 0);
    Frames(1);
    // Had this frame been drawn, the box and the issued mesh would have made 2.
    EXPECT_EQ(Drawn().DrawCount(), 1u) << "the last frame drawn is still the one before";
    m_renderer.SetDrawing(true);
    Frames(1);
    EXPECT_EQ(Drawn().DrawCount(), 1u) << "only the box: the draw issued while off was dropped";
}

TEST_F(GraphicsTest, MeshRenderersOfActiveObjectsDrawAtTheirWorldTransform) {
    // Layer 9 is left out of the mask so that moving the tower there hides it.
    AddCamera("camera", 0, ~(1u << 9));
    SceneObject& parent = CreateObject("parent");
    parent.GetTransform().SetPosition({0, 5, 0});
    SceneObject& tower = CreateObject("tower", &parent);
    tower.GetTransform().SetLocalPosition({1, 0, 0});
    tower.GetTransform().SetLocalScale({2, 2, 2});
    tower.AddComponent<MeshRenderer>(m_quad, m_material);
    Frames(1);
    ASSERT_EQ(Drawn().DrawCount(), 1u);
    // Parent and child offsets add up to (1, 5, 0), so a renderer that used the local transform
    // would fail here.
    EXPECT_EQ(Drawn().cameras[0].draws[0].matrices[0], tower.GetTransform().LocalToWorld());

    const std::vector<std::pair<std::string, std::function<void()>>> hidden = {
        {"on a culled layer", [&] { tower.SetLayer(9); }},
        {"inactive parent", [&] { parent.SetActive(false); }},
        {"disabled renderer", [&] { tower.GetComponent<MeshRenderer>()->SetEnabled(false); }},
        {"no material", [&] { tower.GetComponent<MeshRenderer>()->SetMaterial(nullptr); }},
    };
    for (const auto& [what, hide] : hidden) {
        hide();
        Frames(1);
        EXPECT_EQ(Drawn().DrawCount(), 0u) << what;
        // Undoes all four ways of hiding, whichever was used, so that the next case is hidden by
        // its own cause alone.
        tower.SetLayer(0);
        parent.SetActive(true);
        tower.GetComponent<MeshRenderer>()->SetEnabled(true);
        tower.GetComponent<MeshRenderer>()->SetMaterial(m_material);
    }

    // A parent that moves after a frame was drawn carries its child along in the next one.
    parent.GetTransform().SetPosition({0, 7, 0});
    Frames(1);
    ASSERT_EQ(Drawn().DrawCount(), 1u);
    // Column 3 of the matrix holds the translation, here the parent's (0, 7, 0) plus the child's
    // (1, 0, 0). The child's scale of 2 does not affect it.
    EXPECT_EQ(Drawn().cameras[0].draws[0].matrices[0][3], glm::vec4(1, 7, 0, 1));
}

TEST_F(GraphicsTest, DrawsWithoutMeshOrMaterialAreRefused) {
    // The refusal comes from the call itself, so neither a camera nor a frame is needed. The last
    // case covers the lower end of the layer range.
    EXPECT_THROW(Graphics::DrawMesh(nullptr, m_material, glm::mat4(1.0f), 0), RenderError);
    EXPECT_THROW(Graphics::DrawMesh(m_quad, nullptr, glm::mat4(1.0f), 0), RenderError);
    EXPECT_THROW(Graphics::DrawMesh(m_quad, m_material, glm::mat4(1.0f), -1), RenderError);
}

TEST_F(GraphicsTest, AFrameIsRecordedAsBlurredWhileTheUiShowsTheBlurredFrame) {
    AddCamera("camera", 0);
    SceneObject& canvas = CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& backdrop = CreateObject("Backdrop", &canvas);
    backdrop.AddComponent<RectTransform>();
    Image& image = backdrop.AddComponent<Image>();
    Frames(1);
    EXPECT_FALSE(Drawn().blurred) << "a plain image";

    // The blurred flag follows from this sprite being shown by an active image. It is worked out
    // again for each frame, so hiding the image or changing its sprite clears it in the next one.
    image.SetSprite(kBlurredFrameSprite);
    Frames(1);
    EXPECT_TRUE(Drawn().blurred);
    backdrop.SetActive(false);
    Frames(1);
    EXPECT_FALSE(Drawn().blurred) << "hidden";
    backdrop.SetActive(true);
    Frames(1);
    EXPECT_TRUE(Drawn().blurred) << "shown again";
    image.SetSprite("plain");
    Frames(1);
    EXPECT_FALSE(Drawn().blurred) << "another sprite";
}

TEST_F(GraphicsTest, AFrameRecordsTheVeilsOnScreenWithTheirHoles) {
    AddCamera("camera", 0);
    SceneObject& canvas = CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& veil = CreateObject("Veil", &canvas);
    auto& veilRect = veil.AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch the veil over the whole canvas.
    veilRect.SetAnchorMin({0, 0});
    veilRect.SetAnchorMax({1, 1});
    veilRect.SetSizeDelta({0, 0});
    Image& image = veil.AddComponent<Image>();
    image.SetColor({0, 0, 0.4f, 0.8f});
    SceneObject& hole = CreateObject("Hole", &veil);
    auto& holeRect = hole.AddComponent<RectTransform>();
    // The hole keeps its default placement in the middle of the 1080 by 1920 screen. Around (540,
    // 960), a size of 200 by 100 spans 440 to 640 across and 910 to 1010 up.
    holeRect.SetSizeDelta({200, 100});
    Frames(1);
    EXPECT_TRUE(Drawn().cutOuts.empty()) << "an image without a hole";

    auto& mask = veil.AddComponent<CutOutMask>();
    mask.SetHole(RefTo(holeRect));
    mask.SetHoleSprite("cutout");
    Frames(1);
    ASSERT_EQ(Drawn().cutOuts.size(), 1u);
    EXPECT_EQ(Drawn().cutOuts[0].hole.min, glm::vec2(440, 910));
    EXPECT_EQ(Drawn().cutOuts[0].hole.max, glm::vec2(640, 1010));
    EXPECT_EQ(Drawn().cutOuts[0].holeSprite, "cutout");
    EXPECT_EQ(Drawn().cutOuts[0].color, image.Color());

    // Only the alpha changes, and at zero the veil is left out of the record even though its
    // objects stay active.
    image.SetColor({0, 0, 0.4f, 0});
    Frames(1);
    EXPECT_TRUE(Drawn().cutOuts.empty()) << "a clear veil shows nothing";
    image.SetColor({0, 0, 0.4f, 0.8f});
    canvas.SetActive(false);
    Frames(1);
    EXPECT_TRUE(Drawn().cutOuts.empty()) << "hidden";
}

} // namespace
} // namespace engine::testing
