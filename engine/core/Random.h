#pragma once
#include <cstdint>

namespace engine {

// The game's one random source. It is our own generator (xoshiro-style) rather than the standard
// library's distributions, whose results differ between standard libraries: the same seed must
// give the same game on the desktop and on the web.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t NextBits();
    // A float in [0, 1).
    static float Value();
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max].
    static float Range(float min, float max);
};

} // namespace engine
