/*
 * Draws the game's random numbers from the 256-bit state that Current() points at. NextBits
 * advances that state by one step, and each number drawn takes exactly one step, except an empty
 * int range, which takes none. The same seed therefore repeats the same numbers only if the calls
 * also come in the same order.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void Random::Seed(std::uint64_t seed) {
    auto& st = Current();
    // SplitMix advances the seed itself, so the four words differ. They cannot all be zero, a
    // state NextBits would never leave.
    for (auto& word : st.s) {
        word = SplitMix(seed);
    }
}

std::uint64_t Random::NextBits() {
    auto& s = Current().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits fill a float's mantissa exactly, so the result is uniform and never 1.
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, as the full int range spans 4294967295.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    const float t = static_cast<float>(NextBits() >> 40) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

} // namespace engine
