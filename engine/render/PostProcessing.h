#pragma once

namespace engine {

// The player's switch, one per engine, for the screen effect drawn over the 3-D scene (a gentle
// vignette and colour grade). Backends without the effect ignore it; it costs a full-screen pass
// on weak phones, so the settings screen lets the player turn it off.
class PostProcessing {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

} // namespace engine
