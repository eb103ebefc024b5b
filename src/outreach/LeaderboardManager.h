#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace bridgehold {

// Signs the player in to the games services once the game is loaded and keeps the board's score
// at the wave reached: after signing in and after every wave.
class LeaderboardManager : public engine::Component {
public:
    static constexpr const char* LeaderboardName = "leaderboard_zone_1";

    engine::Event<> OnAuthenticated;

    bool Authenticated() const { return m_authenticated; }
    void ReportWaveNumber() const;

protected:
    void Start() override;

private:
    engine::Task SignIn();

    bool m_authenticated = false;
};

} // namespace bridgehold
