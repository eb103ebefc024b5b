/*
 * Animates the loading screen through two coroutines: one begins with the component and turns the
 * wheel, the other begins with StartLoading, which first resets the widgets. The wheel is paced by
 * m_loadingTweenActive, cleared when a turn begins and set again by the last callback of that
 * turn. Widgets are reached through handles that may be empty, so a missing one is skipped or ends
 * the logo sequence early.
 */
#include "src/foundation/lifecycle/LoadingScreenView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <cmath>
#include <string>

namespace bridgehold {
namespace {

const glm::vec4 kOpaqueBlack{0, 0, 0, 1};
const glm::vec4 kOpaqueWhite{1, 1, 1, 1};
const glm::vec4 kTransparentWhite{1, 1, 1, 0};

} // namespace

void LoadingScreenView::Start() { StartTask(SpinWheel()); }

void LoadingScreenView::StartLoading() {
    if (auto* wheel = m_loadindWheel.Get()) {
        wheel->SetFillAmount(0);
        wheel->SetFillClockwise(true);
    }
    if (auto* progress = m_loadingProgres.Get()) {
        progress->SetText("");
    }
    if (auto* background = m_logoBg.Get()) {
        background->SetColor(kOpaqueBlack);
    }
    if (auto* logo = m_logo.Get()) {
        logo->SetFillAmount(0);
    }
    StartTask(LogoSequence());
}

void LoadingScreenView::ChangeProgres(float progres) {
    if (auto* progress = m_loadingProgres.Get()) {
        // Rounds to the nearest whole percent: 0.456 gives 45.6 and shows 46%, where a plain cast
        // would show 45%.
        progress->SetText(std::to_string(static_cast<int>(std::lround(progres * 100.0f))) + "%");
    }
}

engine::Task LoadingScreenView::SpinWheel() {
    const engine::Ref<LoadingScreenView> self = engine::RefTo(*this);
    for (;;) {
        engine::Image* wheel = m_loadindWheel.Get();
        // One turn is two tweens in a row: the fill rises to 1 clockwise, then falls to 0 the
        // other way. The flag goes down before the first tween starts, or the next frame would
        // stack a second turn on this one.
        if (m_loadingTweenActive && wheel != nullptr) {
            m_loadingTweenActive = false;
            const engine::Ref<engine::Image> wheelRef = m_loadindWheel;
            engine::TweenFill(*wheel, 1, 1).OnComplete([self, wheelRef] {
                engine::Image* filled = wheelRef.Get();
                if (filled == nullptr) {
                    return;
                }
                filled->SetFillClockwise(false);
                engine::TweenFill(*filled, 0, 1).OnComplete([self, wheelRef] {
                    engine::Image* emptied = wheelRef.Get();
                    LoadingScreenView* view = self.Get();
                    if (emptied != nullptr && view != nullptr) {
                        emptied->SetFillClockwise(true);
                        view->m_loadingTweenActive = true;
                    }
                });
            });
        }
        co_await engine::NextFrame();
    }
}

// The widgets are looked up again after every wait: the scene may take them away meanwhile.
engine::Task LoadingScreenView::LogoSequence() {
    if (!m_logoBg || !m_logo) {
        co_return;
    }
    co_await engine::WaitForTween(engine::TweenColor(*m_logoBg.Get(), kOpaqueWhite, 0.9f));
    if (!m_logo) {
        co_return;
    }
    co_await engine::WaitForTween(engine::TweenColor(*m_logo.Get(), kOpaqueWhite, 0.7f));
    if (!m_logo || !m_logoBg) {
        co_return;
    }
    // Not awaited, so the logo and, a frame later, its background fade out together.
    engine::TweenColor(*m_logo.Get(), kTransparentWhite, 0.7f);
    co_await engine::NextFrame();
    if (!m_logoBg) {
        co_return;
    }
    // The coroutine ends a frame after this fade begins, so the callback carries its own copy of
    // the handle and looks the image up again.
    const engine::Ref<engine::Image> backgroundRef = m_logoBg;
    engine::TweenColor(*m_logoBg.Get(), kTransparentWhite, 0.7f).OnComplete([backgroundRef] {
        if (engine::Image* faded = backgroundRef.Get()) {
            faded->Object().SetActive(false);
        }
    });
    co_await engine::NextFrame();
}

} // namespace bridgehold
