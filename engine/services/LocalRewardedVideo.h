#pragma once
#include "engine/services/IRewardedVideoService.h"

#include <string>

namespace engine {

struct ServiceSettings;

// A rewarded video with no network: a countdown the player either sits through (rewarded, then
// closed) or closes early with Close (closed, no reward). After each video the next one takes a
// moment to load, as a real one would. The countdown screen reads IsShowing and RemainingSeconds.
class LocalRewardedVideo final : public IRewardedVideoService {
public:
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kLoadSeconds = 1.0f;

    explicit LocalRewardedVideo(const ServiceSettings& settings);

    bool IsReady() const override { return m_ready; }
    void Show(std::string_view placement) override;
    void SetPaused(bool paused) override { m_paused = paused; }
    void Update(float realDeltaSeconds) override;

    bool IsShowing() const { return m_showing; }
    float RemainingSeconds() const { return m_remainingSeconds; }
    // The countdown screen's close button: ends the video without a reward.
    void Close();

private:
    void Fail(const std::string& description);
    void Finish(bool rewarded);

    // Only whether a key was given is kept, so that the key itself cannot leak from here.
    bool m_initialised = false;
    bool m_ready = false;
    bool m_showing = false;
    bool m_paused = false;
    float m_loadSeconds = kLoadSeconds;
    float m_remainingSeconds = 0;
    std::string m_placement;
};

} // namespace engine
