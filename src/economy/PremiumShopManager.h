#pragma once
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bridgehold {

class FreeCashView;
class PremiumShopView;

// Keeps the free-reward strips across runs and calls the player back to them: once a minute,
// a strip whose cooldown has ended sets the premium shop's button bouncing (after the wave, if
// one runs).
//
// The save holds one entry per strip in the order of their types: FreeCash, then FreePremium.
class PremiumShopManager : public SceneSingleton<PremiumShopManager> {
public:
    static constexpr float CheckNotificationCooldown = 60;

    // In the order of their types.
    std::vector<engine::Ref<FreeCashView>> m_freeCashes;
    engine::Ref<PremiumShopView> m_shop;

    std::vector<int> FreeCashesSteps() const;
    // Each strip's cooldown end as a file time (100 ns ticks since 1601), 0 for none.
    std::vector<std::int64_t> FreeCashesCountdowns() const;
    void SetFreeCashes(const std::optional<std::vector<int>>& steps,
                       const std::optional<std::vector<std::int64_t>>& countdowns);
    bool AnyFreeCollectIsAvaliable() const;
    bool AnyWatchAdIsAvaliable() const;

protected:
    engine::Task OnStart() override;

private:
    std::vector<FreeCashView*> Strips() const;
};

} // namespace bridgehold
