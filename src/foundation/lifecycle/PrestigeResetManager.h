#pragma once
#include "engine/core/Event.h"
#include "src/foundation/lifecycle/Singleton.h"

#include <functional>

namespace bridgehold {

// The word that a prestige has begun a new run: every part that keeps per-run state listens
// here and goes back to its first state. It sits low so that the shop, the wave HUD and the
// markers can listen without knowing the prestige itself.
class PrestigeResetManager : public Singleton<PrestigeResetManager> {
public:
    // The subscription takes the action off when it goes; a holder that subscribes again
    // through the same member replaces its earlier action, so each action runs once a reset.
    engine::Subscription Subscribe(std::function<void()> action) { return OnPrestigeReset.Subscribe(std::move(action)); }
    void DoReset() { OnPrestigeReset.Invoke(); }

private:
    engine::Event<> OnPrestigeReset;

    friend class Singleton<PrestigeResetManager>;
    PrestigeResetManager() = default;
};

} // namespace bridgehold
