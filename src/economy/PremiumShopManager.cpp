/*
 * Turns the progress of the free-reward strips into two parallel lists for the save and back, and
 * polls their cooldowns to set the shop's button bouncing. The other methods reach the strips
 * through Strips(), which leaves out references that no longer resolve. An entry therefore belongs
 * to a strip by position among the live ones, and saving and loading must see the same strips in
 * the same order.
 */
#include "src/economy/PremiumShopManager.h"

#include "engine/core/Log.h"
#include "src/economy/FreeCashView.h"
#include "src/economy/PremiumShopView.h"
#include "src/foundation/content/records/JsonDateTime.h"
#include "src/presentation/BounceNotification.h"

#include <algorithm>
#include <chrono>

namespace bridgehold {

std::vector<FreeCashView*> PremiumShopManager::Strips() const {
    std::vector<FreeCashView*> strips;
    for (const engine::Ref<FreeCashView>& strip : m_freeCashes) {
        if (FreeCashView* view = strip.Get()) {
            strips.push_back(view);
        }
    }
    return strips;
}

std::vector<int> PremiumShopManager::FreeCashesSteps() const {
    std::vector<int> steps;
    for (const FreeCashView* strip : Strips()) {
        steps.push_back(strip->CurrentSegment());
    }
    return steps;
}

std::vector<std::int64_t> PremiumShopManager::FreeCashesCountdowns() const {
    std::vector<std::int64_t> countdowns;
    for (const FreeCashView* strip : Strips()) {
        const auto countdown = strip->Countdown();
        // Zero is reserved for a strip without a cooldown, and SetFreeCashes reads it back that
        // way.
        countdowns.push_back(countdown ? JsonDateTime::FromDateTime(*countdown).Value : 0);
    }
    return countdowns;
}

void PremiumShopManager::SetFreeCashes(const std::optional<std::vector<int>>& steps,
                                       const std::optional<std::vector<std::int64_t>>& countdowns) {
    if (!steps || !countdowns) {
        engine::Log::Warning("FreeCashManager - not existing save");
        return;
    }
    const std::vector<FreeCashView*> strips = Strips();
    // The sizes are checked before any strip is touched, so a mismatch loads nothing rather than
    // half: two live strips and a save with one step leave both strips as they are.
    if (steps->size() != strips.size() || countdowns->size() != strips.size()) {
        engine::Log::Error("FreeCashManager - error of loading saves");
        return;
    }
    // Any 64-bit number may come from the file; far from now it cannot be a moment the clock holds,
    // and a strip clamps its cooldown to its own length anyway.
    const std::int64_t earliest = JsonDateTime::FromDateTime(engine::Application::WallClock{}).Value;
    // The upper bound is 366 days from now. An end saved three years ahead is cut to that moment,
    // and one before the clock's zero point is raised to it.
    const std::int64_t latest = JsonDateTime::FromDateTime(engine::Application::Now() + std::chrono::hours(24 * 366)).Value;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const std::int64_t ticks = (*countdowns)[i];
        std::optional<engine::Application::WallClock> countdown;
        // Zero is tested before the clamp, which would otherwise raise it to the earliest moment
        // and turn no cooldown into one that ended long ago.
        if (ticks != 0) {
            countdown = JsonDateTime{std::clamp(ticks, earliest, latest)}.ToDateTime();
        }
        strips[i]->LoadState((*steps)[i], countdown);
    }
}

bool PremiumShopManager::AnyFreeCollectIsAvaliable() const {
    for (const FreeCashView* strip : Strips()) {
        if (strip->FreeCollectAvaliable()) {
            return true;
        }
    }
    return false;
}

bool PremiumShopManager::AnyWatchAdIsAvaliable() const {
    for (const FreeCashView* strip : Strips()) {
        if (strip->WatchAdAvaliable()) {
            return true;
        }
    }
    return false;
}

engine::Task PremiumShopManager::OnStart() {
    while (true) {
        // Waiting at the top of the loop means that the continue below also passes through it, so
        // a missing shop or notification cannot make the loop spin. The first check comes a full
        // interval after the start.
        co_await engine::WaitForSeconds(CheckNotificationCooldown);
        const PremiumShopView* shop = m_shop.Get();
        BounceNotification* notification = shop != nullptr ? shop->Notification() : nullptr;
        if (notification == nullptr) {
            continue;
        }
        for (const FreeCashView* strip : Strips()) {
            const auto countdown = strip->Countdown();
            // A strip without a cooldown asks for nothing, and an end equal to now counts as over.
            // A cooldown left in the past asks again on every pass.
            if (countdown && *countdown <= engine::Application::Now()) {
                notification->StartBouncingAfterWave();
            }
        }
    }
}

} // namespace bridgehold
