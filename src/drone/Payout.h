#pragma once
#include <array>

namespace bridgehold {

// The kinds of a drone's reward, in the order they come round: gold at once, gold or more gold
// for a video, then a video for premium or a large amount of gold.
enum class Payout { Gold = 0, GoldAd = 1, Premium = 2 };

constexpr std::array<Payout, 3> DeclaredValues(Payout) { return {Payout::Gold, Payout::GoldAd, Payout::Premium}; }

constexpr const char* NameOf(Payout payout) {
    switch (payout) {
    case Payout::Gold:
        return "Gold";
    case Payout::GoldAd:
        return "GoldAd";
    case Payout::Premium:
        return "Premium";
    }
    return "?";
}

} // namespace bridgehold
