#pragma once

namespace bridgehold {

// Which renderer of each pair (instanced or one draw per enemy) switches itself on. Without a
// renderer, as in a world built to test other systems, nothing can be drawn and neither does.
enum class RenderPath { None = 0, Instanced = 1, OneByOne = 2 };

RenderPath CurrentRenderPath();

} // namespace bridgehold
