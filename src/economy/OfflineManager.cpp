/*
 * Tracks when the player left and turns the time since into gold on request. Losing focus sets the
 * start, CalculateIdleIncome measures from it without changing it, and MarkTaken clears it once
 * the income is paid. Pausing the app only schedules reminders and does not touch that start.
 */
#include "src/economy/OfflineManager.h"

#include "engine/core/Log.h"
#include "src/economy/OfflineScreenManagerUI.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/outreach/NotificationManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/towers/GlobalUpgrades.h"

#include <algorithm>
#include <utility>

namespace bridgehold {

void OfflineManager::OnAwake() {
    // The setting is in minutes, while the income is worked out in seconds.
    m_maxIdleTimeInSeconds = ContentSettings::Instance().MaxIdleTime * 60.0;
    Keep(engine::Application::OnFocusChanged().Subscribe([this](bool focused) { OnFocusChanged(focused); }));
    Keep(engine::Application::OnPauseChanged().Subscribe([](bool paused) { OnPauseChanged(paused); }));
}

// Measured against the clock at each call, so GetGold and GetTime called one after the other can
// differ slightly.
IdleIncome OfflineManager::CalculateIdleIncome() const {
    IdleIncome income;
    if (!m_awaySince) {
        return income;
    }
    const std::chrono::duration<double> span = engine::Application::Now() - *m_awaySince;
    if (span.count() < 0) {
        // A clock set back would otherwise pay a negative amount, taking gold.
        if (std::exchange(m_clockReported, true)) {
            return income;
        }
        engine::Log::Warning("OfflineManager - the clock went back " + std::to_string(-span.count()) +
                             " s since the game was left; nothing is owed for that time");
        return income;
    }
    income.IncomeTimeSpan = span;
    // Only the paid time is capped, not the reported span. With a cap of 7200 s, 10800 s away at 5
    // gold per second and a multiplier of 2 pays 7200 * 5 * 2 = 72000.
    const double seconds = std::min(span.count(), m_maxIdleTimeInSeconds);
    const OnlineIncomeManager* online = OnlineIncomeManager::Instance();
    const double goldPerSecond =
        std::max(online != nullptr ? online->GoldPerSecond().Value() : 0.0, MinimalIncomePerSecond);
    income.GoldIncome = Gold(seconds * goldPerSecond * GlobalUpgrades::Instance().OfflineIncomeMultiplier);
    return income;
}

void OfflineManager::SetAwaySince(std::optional<engine::Application::WallClock> since) {
    m_awaySince = since;
    m_clockReported = false;
}

void OfflineManager::MarkTaken() {
    SetAwaySince(std::nullopt);
    // Raised after the start is cleared, so a listener that saves records that nothing is owed.
    OnIdleIncomeTaken.Invoke();
}

void OfflineManager::OnFocusChanged(bool focused) {
    if (focused) {
        return;
    }
    // An offer still on screen is still owed; leaving again only makes the time away longer.
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const OfflineScreenManagerUI* screen = references != nullptr ? references->OfflineScreen() : nullptr;
    // If the player left at 10:00 and leaves again at 12:00 with the offer still up, the start
    // stays 10:00; otherwise it moves to 12:00.
    if (screen == nullptr || !screen->IsActive() || !m_awaySince) {
        SetAwaySince(engine::Application::Now());
    }
}

void OfflineManager::OnPauseChanged(bool paused) {
    NotificationManager& notifications = NotificationManager::Instance();
    if (paused) {
        notifications.AddNotification("Idle Time Over!", "Come back to collect your reward", IdleRewardMinutes,
                                      NotificationManager::IdleRewardId);
        notifications.AddNotification("Start New Wave!", "Come back and help us defend our city", NewWaveMinutes,
                                      NotificationManager::NewWaveId);
    } else {
        notifications.ResetIdleNotification();
    }
}

} // namespace bridgehold
