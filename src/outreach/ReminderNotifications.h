#pragma once
#include "engine/core/Component.h"

namespace bridgehold {

// The reminders of the time away: scheduled when the app goes to the background, withdrawn when
// it comes back.
class ReminderNotifications : public engine::Component {
public:
    static constexpr double IdleRewardMinutes = 60;
    static constexpr double NewWaveMinutes = 30;

protected:
    void Awake() override;
};

} // namespace bridgehold
