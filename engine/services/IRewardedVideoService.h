#pragma once
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace engine {

// The rewarded-video ad service. Every outcome arrives as an event on the main thread, from
// Update: a shown video raises OnOpened, then OnRewarded if it was watched to the end, then
// exactly one OnClosed; a video that cannot be shown raises OnShowFailed alone.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    virtual bool IsReady() const = 0;
    virtual void Show(std::string_view placement) = 0;
    // The app went to the background (true) or came back (false).
    virtual void SetPaused(bool paused) = 0;
    // Once a frame, with real seconds: videos must not speed up or stop with game time.
    virtual void Update(float realDeltaSeconds) = 0;

    Event<>& OnOpened() { return m_onOpened; }
    // With a description of what went wrong.
    Event<const std::string&>& OnShowFailed() { return m_onShowFailed; }
    // With the placement the video was shown for.
    Event<const std::string&>& OnRewarded() { return m_onRewarded; }
    Event<>& OnClosed() { return m_onClosed; }
    Event<bool>& OnAvailabilityChanged() { return m_onAvailabilityChanged; }

protected:
    Event<> m_onOpened;
    Event<const std::string&> m_onShowFailed;
    Event<const std::string&> m_onRewarded;
    Event<> m_onClosed;
    Event<bool> m_onAvailabilityChanged;
};

} // namespace engine
