#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

const MaterialPropertyBlock kNoProperties{};

} // namespace

std::size_t RecordedFrame::DrawCount() const {
    std::size_t count = 0;
    for (const RecordedCameraPass& pass : cameras) {
        count += pass.draws.size();
    }
    return count;
}

// The recording is written over the frame before last, whose passes and draws keep their
// storage: headless games record every frame, and filling fresh buffers dominated them.
void NullRenderBackend::BeginFrame() { m_passesRecorded = 0; }

void NullRenderBackend::DrawCamera(const Camera& camera, std::span<const DrawCall> draws) {
    if (m_passesRecorded == m_recording.cameras.size()) {
        m_recording.cameras.emplace_back();
    }
    RecordedCameraPass& pass = m_recording.cameras[m_passesRecorded++];
    pass.camera = RefTo(camera);
    pass.draws.resize(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const DrawCall& draw = draws[i];
        RecordedDraw& recorded = pass.draws[i];
        recorded.mesh = draw.mesh;
        recorded.material = draw.material;
        recorded.layer = draw.layer;
        // Kept, not copied: a crowd's draws hand over a hundred thousand matrices a frame.
        recorded.matrices = draw.matrices;
        recorded.properties = draw.properties != nullptr ? draw.properties : &kNoProperties;
    }
}

void NullRenderBackend::EndFrame() {
    m_recording.cameras.resize(m_passesRecorded);
    m_recording.blurred = IsBlurredFrameShown();
    m_recording.cutOuts = ShownCutOuts();
    std::swap(m_recording, m_lastFrame);
}

} // namespace engine
