#pragma once
#include <cstdint>

namespace engine {

// The game's random source. It is our own generator (xoshiro-style) rather than the standard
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

    // Each engine keeps its own generator; these calls draw from the current engine's.
    struct State {
        std::uint64_t s[4]{0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
    };

private:
    friend class Engine;
    static State& Current() { return *s_state; }
    // The generator drawn from while no engine exists.
    static State s_noEngine;
    static State* s_state;
};

inline Random::State Random::s_noEngine;
inline Random::State* Random::s_state = &Random::s_noEngine;

} // namespace engine
