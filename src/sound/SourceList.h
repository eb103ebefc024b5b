#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace bridgehold {

// A manager's sources, indexed by its enum.
using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

// Every source of the list that is still there plays at `volume` from now on, sounds already
// playing included.
void SetVolumeOfAll(const SourceList& sources, float volume);

} // namespace bridgehold
