#pragma once
#include <string>

namespace engine {

// A sound by name and length. The samples belong to the backend that plays it; the game itself
// only needs to know how long a sound lasts.
class AudioClip {
public:
    // Throws AudioError unless the length is a positive number of seconds.
    AudioClip(std::string name, float length);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};

} // namespace engine
