/*
 * Runs a short tree of questions on two buttons whose meaning changes with each question. Like and
 * Dislike go through Ask, which animates the panel, types the next question and connects the next
 * pair of steps; Store, Feedback and Close end the tree by hiding the panel through RateUsView.
 * Once the panel has slid away, RateUsView calls SetStartState, which brings back the first
 * question.
 */
#include "src/outreach/RateUsPanelView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/services/IUrlOpener.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/services/GameServices.h"
#include "src/presentation/TextTyping.h"
#include "src/outreach/FeedbackMail.h"
#include "src/outreach/RateUsView.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {
namespace {

// Used for the shrinking and again for the growing, so a whole pulse lasts 0.2 seconds.
constexpr float kShrinkSeconds = 0.1f;
constexpr float kTypeSeconds = 0.31f;

void Report(const char* name) { Analytics::CreateEvent(name, 0).Send(); }

void MarkRated() {
    if (GameFlow* gameplay = GameFlow::Instance()) {
        gameplay->SetIsGameRated(true);
    }
}

// The panel, or its text, shrinks away and grows back as the question changes.
void Pulse(engine::SceneObject& object) {
    // The callback runs after this function has returned, when the object may be gone, so it keeps
    // a reference and looks the object up again.
    engine::TweenScale(object, {0, 0, 0}, kShrinkSeconds).OnComplete([ref = object.GetRef()] {
        if (engine::SceneObject* shrunk = ref.Get()) {
            engine::TweenScale(*shrunk, {1, 1, 1}, kShrinkSeconds);
        }
    });
}

} // namespace

void RateUsPanelView::Start() {
    if (const engine::Services* services = GameServices(); services != nullptr && !services->settings.storePage.empty()) {
        m_url = services->settings.storePage + "?id=" + engine::PercentEncode(services->settings.applicationId);
    }
    Connect(&RateUsPanelView::Like, &RateUsPanelView::Dislike);
}

void RateUsPanelView::SetStartState() {
    // A question still being typed would otherwise go on writing over the text set below.
    m_typing.Kill();
    if (engine::Text* text = m_textOnPanel.Get()) {
        text->SetText("DO YOU LIKE OUR GAME?");
    }
    Connect(&RateUsPanelView::Like, &RateUsPanelView::Dislike);
}

void RateUsPanelView::Connect(void (RateUsPanelView::*yes)(), void (RateUsPanelView::*no)()) {
    // Reassigning drops the earlier action of each button.
    const auto bind = [this](engine::Button* button, void (RateUsPanelView::*step)()) {
        // A missing button yields an empty subscription, which also replaces the one held before.
        return button == nullptr ? engine::Subscription()
                                 : button->OnClick().Subscribe([self = engine::RefTo(*this), step] {
                                       if (RateUsPanelView* view = self.Get()) {
                                           (view->*step)();
                                       }
                                   });
    };
    m_yesClick = bind(m_yesButton.Get(), yes);
    m_noClick = bind(m_noButton.Get(), no);
}

void RateUsPanelView::Ask(const char* question, void (RateUsPanelView::*yes)(), void (RateUsPanelView::*no)()) {
    if (engine::RectTransform* panel = m_mainPanel.Get()) {
        Pulse(panel->Object());
    }
    if (engine::Text* text = m_textOnPanel.Get()) {
        Pulse(text->Object());
        m_typing.Kill();
        m_typing = TypeText(*text, question, kTypeSeconds);
    }
    // The buttons take their new meaning at once, without waiting for the pulse or the typing to
    // end.
    Connect(yes, no);
}

void RateUsPanelView::Like() {
    Report("rate_us_like");
    Ask("DO YOU WANT TO RATE US?", &RateUsPanelView::Store, &RateUsPanelView::Close);
}

void RateUsPanelView::Dislike() {
    Report("rate_us_no_like");
    Ask("DO YOU WANT TO LEAVE FEEDBACK?", &RateUsPanelView::Feedback, &RateUsPanelView::Close);
}

void RateUsPanelView::Store() {
    Report("Rate_us_rate");
    if (m_url.empty()) {
        engine::Log::Warning("Unable to open URL, invalid OS");
    } else {
        OpenLink(m_url);
    }
    // Recorded whatever OpenLink returned, and Feedback does the same. Close does not touch the
    // mark, so declining the second question leaves it as it was.
    MarkRated();
    Hide();
}

void RateUsPanelView::Feedback() {
    Report("Rate_us_feedback");
    if (const engine::Services* services = GameServices()) {
        OpenLink(FeedbackMailLink(services->settings.contactEmail));
    }
    Hide();
    MarkRated();
}

void RateUsPanelView::Close() {
    Report("Rate_us_close");
    Hide();
}

void RateUsPanelView::Hide() {
    // The panel does not hide itself: RateUsView holds the shown state and the slide, and it
    // resets the questions when the slide ends.
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (RateUsView* rateUs = references->RateUS()) {
            rateUs->DeactivateRateUs();
        }
    }
}

} // namespace bridgehold
