#include "engine/render/PostProcessing.h"

namespace engine {
namespace {

bool& Switch() {
    static bool enabled = true;
    return enabled;
}

} // namespace

bool PostProcessing::Enabled() { return Switch(); }

void PostProcessing::SetEnabled(bool enabled) { Switch() = enabled; }

} // namespace engine
