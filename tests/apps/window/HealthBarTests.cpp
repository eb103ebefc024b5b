// The boss health bars as the GL backend draws them with the scene's bar materials: lifted by
// the window's w above the boss, the fill covering as much of the bar as health is left.
#include "apps/bridgehold/WindowFrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/LogicalScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ShaderNames.h"
#include "scenes/EnemiesBuilder.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/rendering/BossHpBar.h"
#include "tests/apps/window/WindowFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bridgehold {
namespace {

using testing::Picture;

constexpr float kLift = 2;
// Half the health left: the fill window starts a quarter of the way in.
constexpr float kHalfHealthFill = 0.25f;
constexpr glm::vec4 kSky{0.3f, 0.6f, 0.9f, 1};

// Two bosses at half health, one drawn the instanced way and one with plain draws, background
// first and fill over it, as the two bar renderers do.
class HalfHealthBars final : public engine::Component {
public:
    static constexpr glm::vec3 kInstanced{-2, 0, 0};
    static constexpr glm::vec3 kOneByOne{2, 0, 0};

protected:
    void Update() override {
        const EnemiesReferenceManager& references = *EnemiesReferenceManager::Instance();
        const glm::vec4 background{1, 1, 0, kLift};
        const glm::vec4 fill{0.5f, 1, kHalfHealthFill, kLift};
        const glm::mat4 instanced = glm::translate(glm::mat4(1.0f), kInstanced);
        const glm::mat4 oneByOne = glm::translate(glm::mat4(1.0f), kOneByOne);
        for (const auto& [material, window] : {std::pair(references.HpBarBackgroundMaterial(), background),
                                               std::pair(references.HpBarMaterial(), fill)}) {
            m_properties.Clear();
            m_properties.SetVectorArray(engine::ShaderProperties::kTextureWindow, std::span(&window, 1));
            engine::Graphics::DrawMeshInstanced(m_mesh, material, std::span(&instanced, 1), 1, 0, &m_properties);
            m_properties.Clear();
            m_properties.SetVector(engine::ShaderProperties::kTextureWindow, window);
            engine::Graphics::DrawMesh(m_mesh, material, oneByOne, 0, nullptr, &m_properties);
        }
    }

private:
    std::shared_ptr<const engine::Mesh> m_mesh = BossHpBar::CreateMesh();
    engine::MaterialPropertyBlock m_properties;
};

class HealthBarTest : public testing::WindowTest {
protected:
    // The colour of the screenshot where a world point is seen.
    static glm::ivec3 Seen(const Picture& shot, const engine::Camera& camera, glm::vec3 world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const float scale = static_cast<float>(shot.width) / engine::LogicalScreen::kWidth;
        return shot.At(static_cast<int>(screen.x * scale), static_cast<int>((engine::LogicalScreen::kHeight - screen.y) * scale));
    }
};

TEST_F(HealthBarTest, BarsFloatAboveTheirBossAndFillAsFarAsHealthIsLeft) {
    const auto& folder = testing::TestFolder();
    engine::EngineConfig config;
    config.dataFolder = folder / "data";
    WindowFrontEnd frontEnd(config, {{540, 960}, false});
    engine::Engine& engine = engine::Engine::Current();
    engine.Scenes().CreateScene("Bars");
    engine.Scenes().SetActiveScene("Bars");
    engine::SceneObject& cameraObject = engine::CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 1, -10});
    cameraObject.GetTransform().LookAt({0, 1, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kSky);
    scenes::BuildEnemyMaterials(engine::CreateObject("Managers"));
    engine::CreateObject("Bars").AddComponent<HalfHealthBars>();
    frontEnd.Session().RunFrames(3);
    frontEnd.WriteScreenshot(folder / "shot.png");
    const Picture shot = testing::ReadPng(folder / "shot.png");
    ASSERT_EQ(shot.width, 540);

    // The bar is 3 wide and its middle row half its height above the lift.
    const float middle = kLift + 0.175f;
    for (const auto& [name, boss] : {std::pair("instanced", HalfHealthBars::kInstanced),
                                     std::pair("one by one", HalfHealthBars::kOneByOne)}) {
        const glm::ivec3 filled = Seen(shot, camera, boss + glm::vec3(-0.75f, middle, 0));
        const glm::ivec3 emptied = Seen(shot, camera, boss + glm::vec3(0.75f, middle, 0));
        const glm::ivec3 atTheBoss = Seen(shot, camera, boss + glm::vec3(-0.75f, 0.175f, 0));
        EXPECT_GT(filled.r, filled.g + 80) << name << ": the left half is filled";
        EXPECT_LT(emptied.r + emptied.g + emptied.b, 150) << name << ": the right half shows the dark background";
        EXPECT_GT(atTheBoss.b, atTheBoss.r + 60) << name << ": nothing is drawn where the bar would be unlifted";
    }
}

} // namespace
} // namespace bridgehold
