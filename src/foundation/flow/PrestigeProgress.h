#pragma once
#include "engine/core/Event.h"
#include "src/foundation/flow/SceneInterface.h"

namespace bridgehold {

// The prestige as the libraries below it see it: how many prestiges the player has made, and
// the word that a bought node has changed the global upgrades. PrestigeManager is the one that
// implements it.
class PrestigeProgress : public SceneInterface<PrestigeProgress> {
public:
    // Raised after a bought node's action has run.
    engine::Event<> OnPrestigeUpgradePurchased;

    virtual int PrestigeLevel() const = 0;

protected:
    ~PrestigeProgress() = default;
};

} // namespace bridgehold
