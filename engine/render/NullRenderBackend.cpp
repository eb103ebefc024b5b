#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"

namespace engine {

std::size_t RecordedFrame::DrawCount() const {
    std::size_t count = 0;
    for (const RecordedCameraPass& pass : cameras) {
        count += pass.draws.size();
    }
    return count;
}

void NullRenderBackend::BeginFrame() { m_recording.cameras.clear(); }

void NullRenderBackend::DrawCamera(const Camera& camera, std::span<const DrawCall> draws) {
    RecordedCameraPass& pass = m_recording.cameras.emplace_back();
    pass.camera = RefTo(camera);
    pass.draws.reserve(draws.size());
    for (const DrawCall& draw : draws) {
        pass.draws.push_back({draw.mesh, draw.material, draw.layer, std::vector<glm::mat4>(draw.matrices.begin(), draw.matrices.end()),
                              draw.properties != nullptr ? *draw.properties : MaterialPropertyBlock()});
    }
}

void NullRenderBackend::EndFrame() { m_lastFrame = std::move(m_recording); }

} // namespace engine
