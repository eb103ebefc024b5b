#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CutOutMask.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;

// The matrices and the property block are the renderer's, as the draw handed them over: a
// recording is read before the renderer draws the frame after next (see DrawCall).
struct RecordedDraw {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    int layer = 0;
    std::span<const glm::mat4> matrices;
    // Never null: an empty block when the draw had none.
    const MaterialPropertyBlock* properties = nullptr;

    std::size_t InstanceCount() const { return matrices.size(); }
};

// What one camera drew, in the order the draws reached it.
struct RecordedCameraPass {
    Ref<const Camera> camera;
    std::vector<RecordedDraw> draws;
};

struct RecordedFrame {
    // In drawing order, which is increasing camera depth.
    std::vector<RecordedCameraPass> cameras;

    // The UI over this frame showed the frame's blurred copy behind a window.
    bool blurred = false;
    // The veils with a hole that the UI over this frame showed, in drawing order.
    std::vector<ShownCutOut> cutOuts;

    std::size_t DrawCount() const;
};

// The backend of headless runs and tests: it draws nothing and keeps the last frame's draws,
// camera by camera, so that a test can count and read them.
class NullRenderBackend final : public RenderBackend {
public:
    bool SupportsInstancing() const override { return m_supportsInstancing; }
    // Tests switch this off to take the game's path for devices without instancing.
    void SetSupportsInstancing(bool supported) { m_supportsInstancing = supported; }

    void BeginFrame() override;
    void DrawCamera(const Camera& camera, std::span<const DrawCall> draws) override;
    void EndFrame() override;

    // The last frame that was drawn to its end; empty before the first.
    const RecordedFrame& LastFrame() const { return m_lastFrame; }

private:
    bool m_supportsInstancing = true;
    RecordedFrame m_recording;
    std::size_t m_passesRecorded = 0;
    RecordedFrame m_lastFrame;
};

} // namespace engine
