/*
 * Stores each clip under its own name and hands out shared ownership, so a clip already held by a
 * source survives Clear.
 */
#include "engine/audio/AudioClips.h"

#include "engine/audio/AudioError.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClips::Register(AudioClip clip) {
    if (Contains(clip.Name())) {
        throw AudioError("audio clip '" + clip.Name() + "' is registered twice");
    }
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    // The key comes from shared because clip has just been moved from and its name can no longer
    // be relied on.
    m_clips.emplace(shared->Name(), shared);
    return shared;
}

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view name) const {
    if (const auto found = m_clips.find(name); found != m_clips.end()) {
        return found->second;
    }
    Log::Warning("audio clip '" + std::string(name) + "' doesn't exist");
    return nullptr;
}

bool AudioClips::Contains(std::string_view name) const { return m_clips.find(name) != m_clips.end(); }

} // namespace engine
