#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace bridgehold {

// The rating panel's questions: do you like the game, then either rate it in the store or leave
// feedback by mail. Each step reports itself to analytics.
class RateUsPanelView : public engine::Component {
public:
    // Also when the panel has been hidden, ready for its next showing.
    void SetStartState();

    engine::Ref<engine::RectTransform> m_mainPanel;
    engine::Ref<engine::Button> m_yesButton;
    engine::Ref<engine::Button> m_noButton;
    engine::Ref<engine::Text> m_textOnPanel;

protected:
    void Start() override;

private:
    void Like();
    void Dislike();
    void Store();
    void Feedback();
    void Close();
    void Ask(const char* question, void (RateUsPanelView::*yes)(), void (RateUsPanelView::*no)());
    void Connect(void (RateUsPanelView::*yes)(), void (RateUsPanelView::*no)());
    void Hide();

    std::string m_url;
    engine::Subscription m_yesClick;
    engine::Subscription m_noClick;
    engine::Tween m_typing;
};

} // namespace bridgehold
