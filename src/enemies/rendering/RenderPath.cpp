/*
 * Chooses the drawing path, asking the device about instancing only once a renderer is known to
 * exist.
 */
#include "src/enemies/rendering/RenderPath.h"

#include "engine/render/Renderer.h"
#include "engine/render/SystemInfo.h"

namespace bridgehold {

RenderPath CurrentRenderPath() {
    if (!engine::Renderer::HasCurrent()) {
        return RenderPath::None;
    }
    return engine::SystemInfo::SupportsInstancing() ? RenderPath::Instanced : RenderPath::OneByOne;
}

} // namespace bridgehold
