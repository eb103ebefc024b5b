/*
 * Numbers and lights a strip of wave markers in windows of IntervalOfBosses waves. The end of a
 * wave or a prestige reset leads to Refresh, which moves m_beginId and hands each marker its
 * number; the markers then compare that number with the current wave to choose their look. Bounce
 * finds its frame by the number a marker holds, so it relies on an earlier Refresh.
 */
#include "src/waves/BossProgresView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/waves/WaveProgressStep.h"
#include "src/waves/WavesManager.h"

#include <string>

namespace bridgehold {

// The comparison is strict: with current wave 7, frame 6 is lit and frame 7, still to be played,
// is not.
void WaveNumberFrame::Set(int waveId, const BossProgresView& bossProgresView) {
    const bool active = waveId < bossProgresView.CurrentWaveNumber();
    Remember(waveId, active);
    const glm::vec4& color = active ? bossProgresView.ActiveTextColor : bossProgresView.InactiveTextColor;
    if (engine::Text* text = m_text.Get()) {
        text->SetText(std::to_string(waveId));
        text->SetColor(color);
    }
    if (engine::Image* frame = m_frame.Get()) {
        frame->SetColor(color);
    }
}

void WaveSegmentStep::Set(int waveId, const BossProgresView& bossProgresView) {
    const bool active = waveId < bossProgresView.CurrentWaveNumber();
    Remember(waveId, active);
    if (engine::Image* image = m_image.Get()) {
        image->SetSprite(active ? bossProgresView.ActiveBar : bossProgresView.InactiveBar);
    }
}

int BossProgresView::CurrentWaveNumber() const {
    const WavesManager* waves = WavesManager::Instance();
    // Without a manager the answer is 0, which leaves markers numbered from 0 up unlit.
    return waves != nullptr ? waves->CurrentWaveNumber() : 0;
}

void BossProgresView::Start() { StartTask(ConnectToWaves()); }

engine::Task BossProgresView::ConnectToWaves() {
    co_await WavesManager::WaitUntillInitialized();
    // The callbacks hold a Ref and look the view up on each call, so an event raised after the
    // view is gone does nothing.
    const engine::Ref<BossProgresView> self = engine::RefTo(*this);
    m_waveEndSubscription = WavesManager::Instance()->OnWaveEnd.Subscribe([self] {
        if (BossProgresView* view = self.Get()) {
            view->Refresh();
        }
    });
    // The first Refresh waits for the game to load, so the strip is not drawn from the wave number
    // held before that.
    co_await GameFlow::WaitUntillGameLoaded();
    m_resetSubscription = PrestigeResetManager::Instance().Subscribe([self] {
        if (BossProgresView* view = self.Get()) {
            view->PrestigeReset();
        }
    });
    Refresh();
}

// Frames take consecutive numbers; a segment takes the number of the frame it leads to, so it
// lights up together with that frame.
void BossProgresView::Refresh() {
    const int current = CurrentWaveNumber();
    // The window moves only once the boss wave is passed. From 0, wave 12 steps to 5 and then 10;
    // wave 10 stops at 5, so the strip still ends on the boss at 10. The loop only moves forward,
    // which is why PrestigeReset sets m_beginId to 0 first.
    while (current - m_beginId > IntervalOfBosses) {
        m_beginId += IntervalOfBosses;
    }
    int frames = 0;
    for (const engine::Ref<WaveProgressStep>& part : m_partsOfBar) {
        if (WaveProgressStep* step = part.Get()) {
            if (step->IsFrame()) {
                // The count goes up after use. From 5, the children frame, segment, frame get 5,
                // 6, 6.
                step->Set(m_beginId + frames++, *this);
            } else {
                step->Set(m_beginId + frames, *this);
            }
        }
    }
}

void BossProgresView::PrestigeReset() {
    m_beginId = 0;
    Refresh();
}

void BossProgresView::Bounce() {
    const int current = CurrentWaveNumber();
    for (const engine::Ref<WaveProgressStep>& part : m_partsOfBar) {
        WaveProgressStep* step = part.Get();
        if (step == nullptr || !step->IsFrame() || step->WaveId() != current) {
            continue;
        }
        // The second tween starts half a second later, when the object may no longer exist, so a
        // Ref is kept in place of a pointer.
        const engine::Ref<engine::SceneObject> marker = step->Object().GetRef();
        engine::TweenScale(step->Object(), glm::vec3(BounceScale), BounceSeconds).OnComplete([marker] {
            if (engine::SceneObject* grown = marker.Get()) {
                engine::TweenScale(*grown, glm::vec3(1), BounceSeconds);
            }
        });
    }
}

// Child order matters because Refresh numbers the parts in list order. Clearing first keeps a
// repeated call from listing a marker twice.
void BossProgresView::GatherPartsOfBar() {
    m_partsOfBar.clear();
    for (engine::SceneObject* child : Object().GetTransform().Children()) {
        if (WaveProgressStep* step = child->GetComponent<WaveProgressStep>()) {
            m_partsOfBar.push_back(engine::RefTo(*step));
        }
    }
}

} // namespace bridgehold
