#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatches.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The engine's renderer, kept with the engine.
struct RendererOfEngine {
    Renderer* renderer = nullptr;
};

Renderer*& CurrentRenderer() { return Engine::Current().Local<RendererOfEngine>().renderer; }

} // namespace

Renderer::Renderer(Engine& engine, RenderBackend& backend) : m_engine(engine), m_backend(backend) {
    Renderer*& installed = m_engine.Local<RendererOfEngine>().renderer;
    if (installed != nullptr) {
        throw std::logic_error("an engine has one renderer at a time");
    }
    installed = this;
    m_engine.SetDrawPass([this] { DrawFrame(); });
}

Renderer::~Renderer() {
    m_engine.SetDrawPass({});
    m_engine.Local<RendererOfEngine>().renderer = nullptr;
}

Renderer& Renderer::Current() {
    if (CurrentRenderer() == nullptr) {
        throw std::logic_error("no renderer is running");
    }
    return *CurrentRenderer();
}

bool Renderer::HasCurrent() { return Find() != nullptr; }

Renderer* Renderer::Find() { return Engine::HasCurrent() ? CurrentRenderer() : nullptr; }

void Renderer::Queue(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, int layer,
                     const Camera* camera, std::span<const glm::mat4> matrices, const MaterialPropertyBlock* properties) {
    if (!m_drawing) {
        return;
    }
    FrameStorage& storage = Filling();
    const MaterialPropertyBlock* copied = nullptr;
    if (properties != nullptr) {
        if (storage.queuedBlocksUsed == storage.queuedBlocks.size()) {
            storage.queuedBlocks.push_back(std::make_unique<MaterialPropertyBlock>());
        }
        // Assigning into a block used before reuses its storage.
        MaterialPropertyBlock& block = *storage.queuedBlocks[storage.queuedBlocksUsed++];
        block = *properties;
        copied = &block;
    }
    m_queued.push_back({std::move(mesh), std::move(material), layer, camera == nullptr,
                        camera != nullptr ? RefTo(*camera) : Ref<const Camera>(), storage.queuedMatrices.size(),
                        matrices.size(), copied});
    storage.queuedMatrices.insert(storage.queuedMatrices.end(), matrices.begin(), matrices.end());
}

void Renderer::DrawFrame() {
    if (!m_drawing) {
        ForgetQueuedDraws();  // any issued before drawing was switched off
        QuadBatches::Clear();
        return;
    }
    QuadBatches::QueueAll(*this);
    m_cameras.assign(Camera::Enabled().begin(), Camera::Enabled().end());
    std::stable_sort(m_cameras.begin(), m_cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // World matrices once per frame, however many cameras look.
    std::vector<glm::mat4>& rendererMatrices = Filling().rendererMatrices;
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        rendererMatrices.push_back(renderer->GetTransform().LocalToWorld());
    }
    // A failing backend loses the picture of one frame, not the game: the frame goes on, as it
    // does for a failing component hook.
    try {
        m_backend.BeginFrame();
        for (const Camera* camera : m_cameras) {
            m_cameraDraws.clear();
            CollectRendererDraws(*camera);
            CollectQueuedDraws(*camera);
            m_backend.DrawCamera(*camera, m_cameraDraws);
        }
        m_backend.EndFrame();
    } catch (const std::exception& error) {
        Log::Error(std::string("drawing the frame failed: ") + error.what());
    }
    m_cameraDraws.clear();
    ForgetQueuedDraws();
}

void Renderer::CollectRendererDraws(const Camera& camera) {
    // The list cannot change while drawing (backends do not touch the scene); the bound only
    // keeps the matrices and the renderers from ever falling out of step.
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::Enabled();
    const std::vector<glm::mat4>& rendererMatrices = Filling().rendererMatrices;
    const std::size_t count = std::min(renderers.size(), rendererMatrices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const MeshRenderer& renderer = *renderers[i];
        const int layer = renderer.Object().Layer();
        if (renderer.Mesh() != nullptr && renderer.Material() != nullptr && camera.Shows(layer)) {
            m_cameraDraws.push_back(
                {renderer.Mesh(), renderer.Material(), layer, std::span<const glm::mat4>(&rendererMatrices[i], 1), nullptr});
        }
    }
}

void Renderer::CollectQueuedDraws(const Camera& camera) {
    const Ref<const Camera> self = RefTo(camera);
    const std::span<const glm::mat4> matrices = Filling().queuedMatrices;
    for (const QueuedDraw& draw : m_queued) {
        if (camera.Shows(draw.layer) && (draw.forEveryCamera || draw.camera == self)) {
            m_cameraDraws.push_back({draw.mesh, draw.material, draw.layer,
                                     matrices.subspan(draw.firstMatrix, draw.matrixCount),
                                     draw.properties});
        }
    }
}

void Renderer::ForgetQueuedDraws() {
    m_queued.clear();
    // The storage just drawn from stays as it is for the backend; the frame before it is refilled.
    m_filling = 1 - m_filling;
    FrameStorage& next = Filling();
    next.queuedMatrices.clear();
    next.queuedBlocksUsed = 0;
    next.rendererMatrices.clear();
}

} // namespace engine
