#pragma once
#include "engine/audio/AudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The game's sounds by name, registered once at start-up and shared by every source.
class AudioClips {
public:
    // Throws AudioError when a clip of that name is registered already.
    std::shared_ptr<const AudioClip> Register(AudioClip clip);
    // A missing sound is a warning in the log and no clip: the game plays on in silence.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    void Clear() { m_clips.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
};

} // namespace engine
