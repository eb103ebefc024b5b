/*
 * Passes the question on to whichever renderer is current when it is asked.
 */
#include "engine/render/SystemInfo.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

bool SystemInfo::SupportsInstancing() { return Renderer::Current().Backend().SupportsInstancing(); }

} // namespace engine
