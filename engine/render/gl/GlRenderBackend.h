#pragma once
#include "engine/render/Bitmap.h"
#include "engine/render/RenderBackend.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class TextureLibrary;

// The render API on OpenGL ES 3.0, the level that phones and WebGL 2 share.
//
// Cameras draw, in depth order, into an off-screen scene picture the size of the letterboxed
// screen; at the end of the frame the screen effect (when switched on) copies it into the frame
// picture, the UI is drawn over that, and the frame is shown centred in the window with bars
// where the window is not 9:16. Every draw is instanced, a plain draw being one instance.
//
// Needs a current OpenGL ES 3.0 context on this thread for its whole life.
class GlRenderBackend final : public RenderBackend {
public:
    // The UI's font when none is given: DejaVu Sans from the Debian fonts package.
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws GlError without a usable context and FontError without a usable font.
    explicit GlRenderBackend(std::shared_ptr<const TextureLibrary> textures,
                             const std::filesystem::path& fontFile = kDefaultFontFile);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    bool SupportsInstancing() const override { return true; }
    void BeginFrame() override;
    void DrawCamera(const Camera& camera, std::span<const DrawCall> draws) override;
    void EndFrame() override;

    // The drawable size of the window in pixels, for the frames from now on.
    void SetWindowSize(glm::ivec2 pixels);
    // The last finished frame without the bars, top row first; empty before the first frame.
    Bitmap ReadFrame() const;
    // What the driver calls itself, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string RendererName() const;

private:
    struct Device;
    std::unique_ptr<Device> m_device;
};

} // namespace engine
