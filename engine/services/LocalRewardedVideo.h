#pragma once
#include "engine/services/IRewardedVideoService.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ServiceSettings;

// How the local videos end, chosen by a script or a test (the player's own close button aside).
enum class VideoEnding {
    // The countdown runs out: rewarded, then closed.
    Rewarded,
    // The viewer closes the video a moment after it opens: closed, no reward.
    Skipped,
    // A video looks ready, but showing it fails.
    Failed,
    // No video ever loads.
    Unavailable,
};

std::optional<VideoEnding> VideoEndingNamed(std::string_view name);
const char* NameOf(VideoEnding ending);

// A rewarded video with no network: a countdown the player either sits through (rewarded, then
// closed) or closes early with Close (closed, no reward). After each video the next one takes a
// moment to load, as a real one would. The countdown screen reads IsShowing and RemainingSeconds.
class LocalRewardedVideo final : public IRewardedVideoService {
public:
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kLoadSeconds = 1.0f;
    // How long a skipped video stays on screen before the viewer closes it.
    static constexpr float kSkipSeconds = 1.0f;

    explicit LocalRewardedVideo(const ServiceSettings& settings);

    bool IsReady() const override { return m_ready; }
    void Show(std::string_view placement) override;
    void SetPaused(bool paused) override { m_paused = paused; }
    void Update(float realDeltaSeconds) override;

    bool IsShowing() const { return m_showing; }
    float RemainingSeconds() const { return m_remainingSeconds; }
    // The countdown screen's close button: ends the video without a reward.
    void Close();

    // Applies to videos shown from now on; a video on screen ends as it began.
    void SetEnding(VideoEnding ending);
    VideoEnding Ending() const { return m_ending; }

private:
    void Fail(const std::string& description);
    void Finish(bool rewarded);
    void SetReady(bool ready);

    // Only whether a key was given is kept, so that the key itself cannot leak from here.
    bool m_initialised = false;
    bool m_ready = false;
    bool m_showing = false;
    bool m_paused = false;
    // Whether the video on screen is closed early by its viewer.
    bool m_skipping = false;
    float m_loadSeconds = kLoadSeconds;
    float m_remainingSeconds = 0;
    float m_shownSeconds = 0;
    VideoEnding m_ending = VideoEnding::Rewarded;
    std::string m_placement;
};

} // namespace engine
