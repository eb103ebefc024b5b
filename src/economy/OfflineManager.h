#pragma once
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <chrono>
#include <optional>

namespace bridgehold {

// What the defence earned while the player was away: the gold, and the whole time away (not
// capped, and never below zero).
struct IdleIncome {
    Gold GoldIncome;
    std::chrono::duration<double> IncomeTimeSpan{0};
};

// The idle income. Time away runs from the moment the game lost focus (across a restart, from the
// save's time stamp, which a save at that moment wrote) until the player takes the income; once
// taken it is gone, so the same time is never offered twice. Also schedules the reminders of the
// time away when the app goes to the background.
class OfflineManager : public SceneSingleton<OfflineManager> {
public:
    static constexpr double MinimalIncomePerSecond = 1;
    static constexpr double IdleRewardMinutes = 60;
    static constexpr double NewWaveMinutes = 30;

    // Raised when the player has taken the income, so the game can save the moment.
    engine::Event<> OnIdleIncomeTaken;

    IdleIncome CalculateIdleIncome() const;
    Gold GetGold() const { return CalculateIdleIncome().GoldIncome; }
    std::chrono::duration<double> GetTime() const { return CalculateIdleIncome().IncomeTimeSpan; }
    double MaxIdleTimeInSeconds() const { return m_maxIdleTimeInSeconds; }

    // Where the time away began, or none when nothing is owed (a new game).
    void SetAwaySince(std::optional<engine::Application::WallClock> since);
    // The income is paid: nothing more is owed until the game loses focus again.
    void MarkTaken();

protected:
    void OnAwake() override;

private:
    void OnFocusChanged(bool focused);
    static void OnPauseChanged(bool paused);

    double m_maxIdleTimeInSeconds = 0;
    std::optional<engine::Application::WallClock> m_awaySince;
    // The income is asked for many times; a clock set back is reported once per time away.
    mutable bool m_clockReported = false;
};

} // namespace bridgehold
