#pragma once
#include "engine/tween/TweenManager.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

// A float that tweens can read and write, counting the writes.
struct Probe {
    float value = 0;
    int writes = 0;

    std::function<float()> Getter() {
        return [this] { return value; };
    }
    std::function<void(float)> Setter() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
};

// A linear tween of the probe, so that expected values are plain fractions.
inline Tween Move(TweenManager& tweens, Probe& probe, float end, float duration) {
    return tweens.To<float>(probe.Getter(), probe.Setter(), end, duration).SetEase(Ease::Linear);
}

// Records callbacks in the order they fire.
struct Journal {
    std::vector<std::string> entries;

    std::function<void()> Note(std::string entry) {
        return [this, entry = std::move(entry)] { entries.push_back(entry); };
    }
};

} // namespace engine::testing
