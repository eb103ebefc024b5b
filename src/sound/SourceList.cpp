/*
 * Sets one volume on a whole list of sources, passing over entries whose reference yields no
 * source.
 */
#include "src/sound/SourceList.h"

#include "engine/audio/AudioSource.h"

namespace bridgehold {

void SetVolumeOfAll(const SourceList& sources, float volume) {
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (engine::AudioSource* playing = source.Get()) {
            playing->SetVolume(volume);
        }
    }
}

} // namespace bridgehold
