#include "engine/services/LocalRewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <utility>

namespace engine {

LocalRewardedVideo::LocalRewardedVideo(const ServiceSettings& settings)
    : m_initialised(!settings.adAppKey.empty()) {
    if (!m_initialised) {
        Log::Warning("Rewarded video: no application key is set, so no video will load");
    }
}

void LocalRewardedVideo::Show(std::string_view placement) {
    if (m_showing) {
        // The running video goes on undisturbed; only the second request fails.
        Fail("a video is already showing");
        return;
    }
    if (!m_ready) {
        Fail(m_initialised ? "no video is ready" : "the ad service has no application key");
        return;
    }
    m_showing = true;
    m_ready = false;
    m_loadSeconds = kLoadSeconds;
    m_remainingSeconds = kVideoSeconds;
    m_placement = placement;
    Log::Info("Rewarded video opened for placement " + m_placement);
    m_onAvailabilityChanged.Invoke(false);
    m_onOpened.Invoke();
}

void LocalRewardedVideo::Update(float realDeltaSeconds) {
    if (m_paused || !(realDeltaSeconds > 0)) {
        return;
    }
    if (m_showing) {
        m_remainingSeconds -= realDeltaSeconds;
        if (m_remainingSeconds <= 0) {
            Finish(true);
        }
    } else if (m_initialised && !m_ready) {
        m_loadSeconds -= realDeltaSeconds;
        if (m_loadSeconds <= 0) {
            m_ready = true;
            m_onAvailabilityChanged.Invoke(true);
        }
    }
}

void LocalRewardedVideo::Close() {
    if (m_showing) {
        Finish(false);
    }
}

void LocalRewardedVideo::Fail(const std::string& description) {
    Log::Warning("Rewarded video not shown: " + description);
    m_onShowFailed.Invoke(description);
}

void LocalRewardedVideo::Finish(bool rewarded) {
    // The state is settled before any handler runs, so a handler may ask for the next video.
    m_showing = false;
    m_remainingSeconds = 0;
    const std::string placement = std::exchange(m_placement, {});
    Log::Info(std::string("Rewarded video closed ") + (rewarded ? "after the reward" : "early, without reward"));
    if (rewarded) {
        m_onRewarded.Invoke(placement);
    }
    m_onClosed.Invoke();
}

} // namespace engine
