/*
 * Simulates rewarded videos with two countdowns, one for loading and one for the video on screen.
 * Update advances loading until SetReady announces a video; Show uses that video up, and Update or
 * Close then ends it through Finish. Loading runs only while nothing is showing, and pausing
 * freezes both countdowns. The chosen ending decides whether a video loads, fails to show, is cut
 * short or runs to its reward.
 */
#include "engine/services/LocalRewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Indexed by the value of VideoEnding, so the order must match the enum: "skipped" at index 1 is
// VideoEnding::Skipped.
constexpr std::array<const char*, 4> kEndingNames{"rewarded", "skipped", "failed", "unavailable"};

} // namespace

std::optional<VideoEnding> VideoEndingNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEndingNames.size(); ++i) {
        if (name == kEndingNames[i]) {
            return static_cast<VideoEnding>(i);
        }
    }
    return std::nullopt;
}

const char* NameOf(VideoEnding ending) { return kEndingNames[static_cast<std::size_t>(ending)]; }

LocalRewardedVideo::LocalRewardedVideo(const ServiceSettings& settings)
    : m_initialised(!settings.adAppKey.empty()) {
    if (!m_initialised) {
        Log::Warning("Rewarded video: no application key is set, so no video will load");
    }
}

// Unavailable withdraws a video that was ready, and handlers hear of it through SetReady. Any
// choice also restarts the load countdown; a video that is already ready stays so for the other
// endings.
void LocalRewardedVideo::SetEnding(VideoEnding ending) {
    m_ending = ending;
    if (ending == VideoEnding::Unavailable) {
        SetReady(false);
    }
    m_loadSeconds = kLoadSeconds;
}

void LocalRewardedVideo::Show(std::string_view placement) {
    // Tested before readiness, because m_ready is false while a video runs and the request would
    // be given the wrong reason.
    if (m_showing) {
        // The running video goes on undisturbed; only the second request fails.
        Fail("a video is already showing");
        return;
    }
    if (!m_ready) {
        Fail(m_initialised ? "no video is ready" : "the ad service has no application key");
        return;
    }
    // m_ready stays true here, so every further Show fails the same way until the ending is
    // changed.
    if (m_ending == VideoEnding::Failed) {
        Fail("the video could not be played");
        return;
    }
    m_showing = true;
    // Fixed at the start, so a later SetEnding does not alter the running video.
    m_skipping = m_ending == VideoEnding::Skipped;
    m_loadSeconds = kLoadSeconds;
    m_remainingSeconds = kVideoSeconds;
    m_shownSeconds = 0;
    m_placement = placement;
    Log::Info("Rewarded video opened for placement " + m_placement);
    SetReady(false);
    m_onOpened.Invoke();
}

void LocalRewardedVideo::Update(float realDeltaSeconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (m_paused || !(realDeltaSeconds > 0)) {
        return;
    }
    if (m_showing) {
        m_remainingSeconds -= realDeltaSeconds;
        m_shownSeconds += realDeltaSeconds;
        // The skip is tested first: a single step of 6 seconds passes both limits, and a skipped
        // video must still end without a reward.
        if (m_skipping && m_shownSeconds >= kSkipSeconds) {
            Finish(false);
        } else if (m_remainingSeconds <= 0) {
            Finish(true);
        }
    } else if (m_initialised && !m_ready && m_ending != VideoEnding::Unavailable) {
        // Starts from 1 second once the video has closed: with steps of 0.5 the next one is ready
        // on the second Update.
        m_loadSeconds -= realDeltaSeconds;
        if (m_loadSeconds <= 0) {
            SetReady(true);
        }
    }
}

void LocalRewardedVideo::Close() {
    if (m_showing) {
        Finish(false);
    }
}

void LocalRewardedVideo::SetReady(bool ready) {
    // Handlers are told only of real changes, and m_ready already holds the new value when they
    // run.
    if (m_ready != ready) {
        m_ready = ready;
        m_onAvailabilityChanged.Invoke(ready);
    }
}

void LocalRewardedVideo::Fail(const std::string& description) {
    Log::Warning("Rewarded video not shown: " + description);
    m_onShowFailed.Invoke(description);
}

void LocalRewardedVideo::Finish(bool rewarded) {
    // The state is settled before any handler runs, so a handler may ask for the next video.
    m_showing = false;
    m_skipping = false;
    m_remainingSeconds = 0;
    // Moved into a local because a handler could start another video, and that would overwrite
    // m_placement while it is still being passed around.
    const std::string placement = std::exchange(m_placement, {});
    Log::Info(std::string("Rewarded video closed ") + (rewarded ? "after the reward" : "early, without reward"));
    if (rewarded) {
        m_onRewarded.Invoke(placement);
    }
    m_onClosed.Invoke();
}

} // namespace engine
