#pragma once
#include "engine/core/Ref.h"
#include "engine/render/DrawCall.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Engine;
class RenderBackend;

// The frame's draw pass. It gathers the mesh renderers of active objects and the draws issued
// through Graphics during the frame, and hands each enabled camera, in increasing depth, the
// draws on the layers it shows. Draws issued through Graphics are drawn once, in the frame they
// were issued in (or the next, if issued after drawing), then forgotten.
//
// An engine has one renderer at a time, reachable as Renderer::Current() while that engine is
// current; it installs itself as the engine's draw pass and must be destroyed before the engine
// and the backend.
class Renderer {
public:
    Renderer(Engine& engine, RenderBackend& backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& Current();
    static bool HasCurrent();
    // The current game's renderer, or null when there is none (one lookup, for questions asked
    // many times a frame).
    static Renderer* Find();

    RenderBackend& Backend() const { return m_backend; }

    // Keeps a copy of the matrices and the property block until the next frame has been drawn
    // (see DrawCall). Graphics checks
    // the arguments; this trusts them. A null camera means every camera.
    void Queue(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, int layer,
               const Camera* camera, std::span<const glm::mat4> matrices, const MaterialPropertyBlock* properties);

    void DrawFrame();
    // Headless runs switch drawing off, as nobody sees their picture: draws issued meanwhile
    // are checked and dropped, and the backend is handed nothing.
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    bool Drawing() const { return m_drawing; }

private:
    struct QueuedDraw {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        int layer;
        bool forEveryCamera;
        Ref<const Camera> camera;
        std::size_t firstMatrix;
        std::size_t matrixCount;
        const MaterialPropertyBlock* properties;
    };
    void CollectRendererDraws(const Camera& camera);
    void CollectQueuedDraws(const Camera& camera);
    void ForgetQueuedDraws();

    Engine& m_engine;
    RenderBackend& m_backend;
    bool m_drawing = true;

    // What a frame's draws point into: the queued draws' matrices and property blocks, copied
    // there, and the mesh renderers' world matrices. Two, filled in turn, so that what a frame
    // drew stays as it was until the next frame has been drawn, and a backend may keep it that
    // long without a copy. Each keeps its capacity, so a steady stream of draws allocates nothing.
    struct FrameStorage {
        std::vector<glm::mat4> queuedMatrices;
        std::vector<std::unique_ptr<MaterialPropertyBlock>> queuedBlocks;
        std::size_t queuedBlocksUsed = 0;
        std::vector<glm::mat4> rendererMatrices;
    };
    FrameStorage& Filling() { return m_storage[m_filling]; }

    std::vector<QueuedDraw> m_queued;
    std::array<FrameStorage, 2> m_storage;
    std::size_t m_filling = 0;

    // Rebuilt every frame, kept for their capacity.
    std::vector<Camera*> m_cameras;
    std::vector<DrawCall> m_cameraDraws;
};

} // namespace engine
