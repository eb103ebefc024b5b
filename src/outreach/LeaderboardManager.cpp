/*
 * Signs in to the leaderboard service and reports the current wave number to it. SignIn waits for
 * the wave progress and the loaded game, subscribes to the wave ends and then asks the service,
 * whose answer sets m_authenticated and sends the first score. Waves that end before the answer
 * send nothing, but that first report takes the number current at its time and so covers them.
 */
#include "src/outreach/LeaderboardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/ILeaderboardService.h"
#include "engine/services/Services.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {
namespace {

// Null without services or without a leaderboard among them. The pointer is borrowed: the services
// keep ownership.
engine::ILeaderboardService* Service() {
    engine::Services* services = GameServices();
    return services != nullptr ? services->leaderboard.get() : nullptr;
}

} // namespace

void LeaderboardManager::Start() { StartTask(SignIn()); }

engine::Task LeaderboardManager::SignIn() {
    co_await WaveProgress::WaitUntillInitialized();
    co_await GameFlow::WaitUntillGameLoaded();
    engine::ILeaderboardService* service = Service();
    if (service == nullptr) {
        co_return;
    }
    if (WaveProgress* waves = WaveProgress::Instance()) {
        Keep(waves->OnWaveEnd.Subscribe([this] { ReportWaveNumber(); }));
    }
    // The service keeps the callback; a manager gone by the time it answers is not called.
    service->SignIn([self = engine::RefTo(*this)](const engine::SignInResult& result) {
        LeaderboardManager* manager = self.Get();
        if (manager == nullptr) {
            return;
        }
        if (!result.success) {
            engine::Log::Warning("Authentication error. Result = " + result.status);
            return;
        }
        // The flag must be set first, since ReportWaveNumber returns without sending while it is
        // false.
        manager->m_authenticated = true;
        manager->OnAuthenticated.Invoke();
        manager->ReportWaveNumber();
    });
}

void LeaderboardManager::ReportWaveNumber() const {
    engine::ILeaderboardService* service = Service();
    const WaveProgress* waves = WaveProgress::Instance();
    if (!m_authenticated || service == nullptr || waves == nullptr) {
        return;
    }
    service->ReportScore(LeaderboardName, waves->CurrentWaveNumber());
}

} // namespace bridgehold
