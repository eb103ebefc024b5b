#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A sound as a device plays it: one channel of 16-bit samples at a rate of its own.
struct AudioSamples {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

} // namespace engine
