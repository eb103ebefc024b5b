// The cost of one window frame with 2,000 enemy sprites on screen, the crowd of a late wave,
// drawn as the enemies are: instanced sprite-sheet quads in batches of at most 1,023. Needs a
// display (run it under xvfb-run for the software renderer); the label names the renderer.
#include "apps/bridgehold/WindowFrontEnd.h"
#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "scenes/EnemiesBuilder.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <filesystem>

namespace {

constexpr int kSprites = 2000;
constexpr int kSheet = 1;

class EnemyCrowd final : public engine::Component {
public:
    EnemyCrowd()
        : m_mesh(engine::MakeQuad(0.6f, 0.6f)),
          m_material(std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet)),
          m_frames(static_cast<std::size_t>(bridgehold::scenes::EnemySheetFrames().at(kSheet))) {
        m_material->SetTextureName(assets::ArtNames::EnemySheet(kSheet));
        m_material->SetInstancingEnabled(true);
        for (int i = 0; i < kSprites; ++i) {
            const float x = -5.0f + 10.0f * static_cast<float>(i % 50) / 49.0f;
            const float z = static_cast<float>(i / 50) * 0.5f;
            m_matrices.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, z)));
            m_windows.emplace_back(1.0f / static_cast<float>(m_frames), 0.5f, 0.0f, 0.5f);
        }
    }

protected:
    void Update() override {
        // Every sprite steps to its next frame, so the per-instance windows change as in play.
        ++m_tick;
        for (std::size_t i = 0; i < m_windows.size(); ++i) {
            m_windows[i].z = static_cast<float>((m_tick + i) % m_frames) / static_cast<float>(m_frames);
        }
        for (std::size_t first = 0; first < m_matrices.size(); first += engine::Graphics::kMaxInstancesPerDraw) {
            const std::size_t count = std::min<std::size_t>(engine::Graphics::kMaxInstancesPerDraw, m_matrices.size() - first);
            m_properties.SetVectorArray("_MainTex_UV", std::span(m_windows).subspan(first, count));
            engine::Graphics::DrawMeshInstanced(m_mesh, m_material, std::span(m_matrices).subspan(first, count),
                                                static_cast<int>(count), 0, &m_properties);
        }
    }

private:
    std::shared_ptr<const engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
    std::vector<glm::mat4> m_matrices;
    std::vector<glm::vec4> m_windows;
    engine::MaterialPropertyBlock m_properties;
    std::size_t m_frames;
    std::size_t m_tick = 0;
};

// One window for the whole run: the benchmark library calls the function several times while it
// settles on an iteration count, and a window per call would measure window creation too.
bridgehold::WindowFrontEnd* BenchWindow(std::string& problem) {
    static std::unique_ptr<bridgehold::WindowFrontEnd> frontEnd;
    static std::string failure;
    if (frontEnd == nullptr && failure.empty()) {
        engine::EngineConfig config;
        config.dataFolder = std::filesystem::temp_directory_path() / "bridgehold-bench-window";
        try {
            frontEnd = std::make_unique<bridgehold::WindowFrontEnd>(config, bridgehold::WindowFrontEnd::Settings{{540, 960}, false});
        } catch (const bridgehold::WindowError& error) {
            failure = error.what();
            return nullptr;
        }
        engine::Engine& engine = engine::Engine::Current();
        engine.Scenes().CreateScene("Bench");
        engine.Scenes().SetActiveScene("Bench");
        engine::SceneObject& cameraObject = engine::CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 8, -9});
        cameraObject.GetTransform().LookAt({0, 0, 6});
        cameraObject.AddComponent<engine::Camera>().SetClearFlags(engine::CameraClearFlags::SolidColor);
        engine::CreateObject("Crowd").AddComponent<EnemyCrowd>();
        frontEnd->Session().RunFrames(3);
    }
    problem = failure;
    return frontEnd.get();
}

void WindowFrameWith2000Sprites(benchmark::State& state) {
    std::string problem;
    bridgehold::WindowFrontEnd* frontEnd = BenchWindow(problem);
    if (frontEnd == nullptr) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        frontEnd->RunFrame(1.0f / 60.0f);
    }
    state.SetLabel(frontEnd->RendererName());
}
BENCHMARK(WindowFrameWith2000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
