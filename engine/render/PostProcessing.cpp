#include "engine/render/PostProcessing.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Kept with the engine, so each game has its own switch.
struct PostProcessingSwitch {
    bool enabled = true;
};

bool& Switch() { return Engine::Current().Local<PostProcessingSwitch>().enabled; }

} // namespace

bool PostProcessing::Enabled() { return Switch(); }

void PostProcessing::SetEnabled(bool enabled) { Switch() = enabled; }

} // namespace engine
