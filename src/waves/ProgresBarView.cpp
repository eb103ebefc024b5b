/*
 * Drives the wave bar from the manager's running total of killed health. The total is noted when a
 * wave starts, and LateUpdate turns the change since then into a fill through RemainingShare.
 * WaveEndView empties the bar at a wave's end, after a prestige reset and once loading is done;
 * LateUpdate leaves it alone until a wave is ongoing.
 */
#include "src/waves/ProgresBarView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {

float ProgresBarView::RemainingShare(std::int64_t killedNow, std::int64_t killedAtStart, std::int64_t healthOfWave) {
    // A negative start value adds to the health standing. With killedAtStart -30 and healthOfWave
    // 100, 130 stands; at killedNow 35, 65 is taken and the share is 0.5. A positive start value
    // adds nothing.
    const std::int64_t standingAtStart = healthOfWave + std::max<std::int64_t>(0, -killedAtStart);
    // Nothing standing gives an empty bar and avoids a division by zero.
    if (standingAtStart <= 0) {
        return 0;
    }
    const double taken = static_cast<double>(killedNow - killedAtStart);
    // The clamp keeps the fill within 0..1 when more is killed than stood at the start, or when
    // the total drops below its start value.
    return static_cast<float>(std::clamp(1.0 - taken / static_cast<double>(standingAtStart), 0.0, 1.0));
}

void ProgresBarView::Start() { StartTask(ConnectToWaves()); }

engine::Task ProgresBarView::ConnectToWaves() {
    co_await WavesManager::WaitUntillInitialized();
    const engine::Ref<ProgresBarView> self = engine::RefTo(*this);
    WavesManager& waves = *WavesManager::Instance();
    m_waveEndSubscription = waves.OnWaveEnd.Subscribe([self] {
        if (ProgresBarView* view = self.Get()) {
            view->WaveEndView();
        }
    });
    m_waveStartSubscription = waves.OnWaveStart.Subscribe([self] {
        ProgresBarView* view = self.Get();
        if (const WavesManager* running = WavesManager::Instance(); view != nullptr && running != nullptr) {
            // The total is not reset here, so the value at the start serves as the zero point for
            // this wave.
            view->m_killedAtWaveStart = running->HealthOfKilledEnemies;
        }
    });
    if (engine::Text* text = m_waveText.Get()) {
        text->SetText("");
    }
    co_await GameFlow::WaitUntillGameLoaded();
    m_resetSubscription = PrestigeResetManager::Instance().Subscribe([self] {
        if (ProgresBarView* view = self.Get()) {
            view->WaveEndView();
        }
    });
    WaveEndView();
}

void ProgresBarView::WaveEndView() {
    if (const WavesManager* waves = WavesManager::Instance()) {
        if (engine::Text* text = m_waveButtonText.Get()) {
            text->SetText("Next wave: <size=130%><b>" + std::to_string(waves->CurrentWaveNumber()) + "</b></size>");
        }
    }
    SetFill(0);
}

// Deaths still queued have not been counted off yet, so the bar waits for them.
void ProgresBarView::LateUpdate() {
    const WavesManager* waves = WavesManager::Instance();
    const EnemiesDeathQueue* deaths = EnemiesDeathQueue::Instance();
    // Returning early keeps the fill last shown, so the bar holds still while deaths are queued.
    if (waves == nullptr || !waves->WaveIsOngoing() || (deaths != nullptr && !deaths->IsQueueEmpty())) {
        return;
    }
    const std::int64_t healthOfWave = waves->HealthOfEnemiesInCurrentWave() - m_killedAtWaveStart;
    SetFill(RemainingShare(waves->HealthOfKilledEnemies, m_killedAtWaveStart, healthOfWave));
}

void ProgresBarView::SetFill(float fill) {
    // The value is stored even when no image is set, so FillAmount still reports it.
    m_fillAmount = fill;
    if (engine::Image* bar = m_progresWaveBar.Get()) {
        bar->SetFillAmount(fill);
    }
}

} // namespace bridgehold
