/*
 * Runs a video button through its wait as a coroutine. WaitForVideo polls VideoReady, while a
 * local WaitingIndicator ties the indicator's life to the coroutine's own. The button and label
 * are held by reference and must outlive the task; the ready text is held by value.
 */
#include "src/economy/VideoButtonWait.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {
namespace {

// One second passes before the loop and one before each check, so the checks fall about 2, 3, 4
// and 5 seconds after the start.
constexpr int ChecksBeforeGivingUp = 4;

bool VideoReady() {
    const VideoAdWrapper* ads = VideoAdWrapper::Instance();
    return ads != nullptr && ads->IsAdReady();
}

// The waiting indicator on the button for as long as it lives.
class WaitingIndicator {
public:
    explicit WaitingIndicator(engine::SceneObject& button) {
        const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
        if (references != nullptr && references->WaitingIndicatorTemplate().build) {
            m_indicator = engine::Instantiate(references->WaitingIndicatorTemplate(), &button).GetRef();
        }
    }
    // A copy would hold the same indicator, and both destructors would go for it.
    WaitingIndicator(const WaitingIndicator&) = delete;
    WaitingIndicator& operator=(const WaitingIndicator&) = delete;
    ~WaitingIndicator() {
        // The indicator hangs under the button and may already have been destroyed with it.
        if (engine::SceneObject* indicator = m_indicator.Get(); indicator != nullptr && !indicator->IsDestroyed()) {
            engine::Destroy(*indicator);
        }
    }

private:
    engine::Ref<engine::SceneObject> m_indicator;
};

} // namespace

engine::Task WaitForVideo(engine::Button& button, engine::Text& label, std::string readyText) {
    if (VideoReady()) {
        button.SetInteractable(true);
        co_return;
    }
    // The button and its label belong to the view that runs this task, and go with it.
    button.SetInteractable(false);
    label.SetText("");
    const WaitingIndicator indicator(button.Object());
    co_await engine::WaitForSecondsRealtime(1);
    for (int check = 0; check < ChecksBeforeGivingUp; ++check) {
        co_await engine::WaitForSecondsRealtime(1);
        if (VideoReady()) {
            button.SetInteractable(true);
            label.SetText(std::move(readyText));
            co_return;
        }
    }
    label.SetText(NoAdText);
}

} // namespace bridgehold
