/*
 * Steps LocalRewardedVideo through loading, showing, rewarding and closing by feeding seconds to
 * Update, with no real waiting. Watch turns each signal into a word in m_outcomes, so a test can
 * compare both what was reported and in which order. Most tests call Load first, which brings the
 * video to ready and empties the list, then Show and Update.
 */
#include "engine/core/Log.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records every outcome the ad reports, in order, as short words.
class RewardedVideoTest : public ::testing::Test {
protected:
    RewardedVideoTest() { Log::SetEcho(false); Watch(m_video); }

    void Watch(LocalRewardedVideo& video) {
        subscriptions.push_back(video.OnOpened().Subscribe([this] { m_outcomes.push_back("opened"); }));
        subscriptions.push_back(video.OnRewarded().Subscribe([this](const std::string& placement) { m_outcomes.push_back("rewarded " + placement); }));
        subscriptions.push_back(video.OnClosed().Subscribe([this] { m_outcomes.push_back("closed"); }));
        subscriptions.push_back(video.OnShowFailed().Subscribe([this](const std::string& why) { m_outcomes.push_back("failed: " + why); }));
        subscriptions.push_back(video.OnAvailabilityChanged().Subscribe([this](bool ready) { m_outcomes.push_back(ready ? "ready" : "not ready"); }));
    }

    // Clearing drops the report of the first load, so the expected lists begin with what Show
    // causes.
    void Load() {
        m_video.Update(LocalRewardedVideo::kLoadSeconds);
        m_outcomes.clear();
    }

    LocalRewardedVideo m_video{ServiceSettings{}};
    std::vector<std::string> m_outcomes;
    // Holds what Subscribe returns for the length of the test. Being declared last, it is
    // destroyed before the video and the list that the handlers use.
    std::vector<Subscription> subscriptions;
};

using Outcomes = std::vector<std::string>;

TEST_F(RewardedVideoTest, ShowBeforeTheFirstVideoLoadedFails) {
    EXPECT_FALSE(m_video.IsReady());
    m_video.Show("offline");
    EXPECT_EQ(m_outcomes, (Outcomes{"failed: no video is ready"}));
    EXPECT_FALSE(m_video.IsShowing());

    // Two half steps: loading time has to add up across updates, and half of it must not be
    // enough.
    m_video.Update(LocalRewardedVideo::kLoadSeconds * 0.5f);
    EXPECT_FALSE(m_video.IsReady());
    m_video.Update(LocalRewardedVideo::kLoadSeconds * 0.5f);
    EXPECT_TRUE(m_video.IsReady());
    EXPECT_EQ(m_outcomes.back(), "ready");
}

TEST_F(RewardedVideoTest, WatchedToTheEndIsRewardedThenClosedAndTheNextOneLoads) {
    Load();
    m_video.Show("offline");
    // Show uses up the loaded video, so availability drops before the opening is reported.
    EXPECT_EQ(m_outcomes, (Outcomes{"not ready", "opened"}));
    EXPECT_TRUE(m_video.IsShowing());
    EXPECT_FLOAT_EQ(m_video.RemainingSeconds(), LocalRewardedVideo::kVideoSeconds);

    m_video.Update(LocalRewardedVideo::kVideoSeconds - 0.5f);
    EXPECT_TRUE(m_video.IsShowing());
    EXPECT_NEAR(m_video.RemainingSeconds(), 0.5f, 1e-4f);
    m_video.Update(0.5f);
    // The reward has to come before the close, so a handler of the close already knows whether one
    // was earned.
    EXPECT_EQ(m_outcomes, (Outcomes{"not ready", "opened", "rewarded offline", "closed"}));
    EXPECT_FALSE(m_video.IsShowing());

    // Loading the next video takes a full kLoadSeconds of its own after the close.
    EXPECT_FALSE(m_video.IsReady());
    m_video.Update(LocalRewardedVideo::kLoadSeconds);
    EXPECT_TRUE(m_video.IsReady());
}

TEST_F(RewardedVideoTest, ClosedEarlyClosesOnceWithoutReward) {
    Load();
    m_video.Show("drone");
    m_video.Update(1.0f);
    m_video.Close();
    m_video.Close();
    // Long enough to have finished the closed video: it must bring no late reward, only the next
    // video's ready.
    m_video.Update(LocalRewardedVideo::kVideoSeconds);
    EXPECT_EQ(m_outcomes, (Outcomes{"not ready", "opened", "closed", "ready"}));
}

TEST_F(RewardedVideoTest, SecondShowFailsWithoutDisturbingTheRunningVideo) {
    Load();
    m_video.Show("offline");
    m_video.Show("drone");
    m_video.Update(LocalRewardedVideo::kVideoSeconds);
    // The refusal falls between opening and reward, and the reward still names offline, not drone.
    EXPECT_EQ(m_outcomes,
              (Outcomes{"not ready", "opened", "failed: a video is already showing", "rewarded offline", "closed"}));
}

TEST_F(RewardedVideoTest, PausedAppHoldsTheCountdown) {
    Load();
    m_video.Show("offline");
    m_video.SetPaused(true);
    // Twice the video's length would end it if the pause did not hold the countdown.
    m_video.Update(LocalRewardedVideo::kVideoSeconds * 2);
    EXPECT_FLOAT_EQ(m_video.RemainingSeconds(), LocalRewardedVideo::kVideoSeconds);
    m_video.SetPaused(false);
    m_video.Update(LocalRewardedVideo::kVideoSeconds);
    EXPECT_EQ(m_outcomes.back(), "closed");
}

TEST_F(RewardedVideoTest, HandlerMayAskForTheNextVideoWhileTheLastCloses) {
    Load();
    // Show runs here from inside the close report, when the next video has not loaded, so it must
    // fail like any early request and leave nothing showing.
    subscriptions.push_back(m_video.OnClosed().Subscribe([this] { m_video.Show("again"); }));
    m_video.Show("offline");
    m_video.Update(LocalRewardedVideo::kVideoSeconds);
    EXPECT_EQ(m_outcomes.back(), "failed: no video is ready");
    EXPECT_FALSE(m_video.IsShowing());
}

TEST_F(RewardedVideoTest, WithoutAnApplicationKeyNoVideoEverLoads) {
    ServiceSettings settings;
    settings.adAppKey.clear();
    LocalRewardedVideo video(settings);
    m_outcomes.clear();
    Watch(video);
    // Ten loading times pass without a ready in the list, and the failure names the missing key
    // instead of the usual reason.
    video.Update(LocalRewardedVideo::kLoadSeconds * 10);
    video.Show("offline");
    EXPECT_EQ(m_outcomes, (Outcomes{"failed: the ad service has no application key"}));
}

// What a script's chosen ending makes of one video asked for once it has loaded, and of the
// next one.
TEST_F(RewardedVideoTest, EachEndingEndsTheVideoItsWay) {
    struct Case {
        VideoEnding ending;
        Outcomes outcomes;
    };
    const Case cases[] = {
        {VideoEnding::Rewarded, {"opened", "rewarded ad", "closed", "ready"}},
        {VideoEnding::Skipped, {"opened", "closed", "ready"}},
        {VideoEnding::Failed, {"failed: the video could not be played"}},
        {VideoEnding::Unavailable, {"failed: no video is ready"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.ending));
        LocalRewardedVideo video{ServiceSettings{}};
        video.Update(LocalRewardedVideo::kLoadSeconds);
        video.SetEnding(c.ending);
        // Removes the previous case's outcomes. Watch is attached only after loading, so the first
        // ready is not recorded either.
        m_outcomes.clear();
        subscriptions.clear();
        Watch(video);
        video.Show("ad");
        // Ten seconds have to cover both the video and the loading of the next one, or the final
        // ready would be absent.
        for (int second = 0; second < 10; ++second) {
            video.Update(1.0f);
        }
        // Removes each such entry by value, so the table need not say when availability drops.
        std::erase(m_outcomes, "not ready");
        EXPECT_EQ(m_outcomes, c.outcomes);
        // Each ending's name must convert back to the same ending; an unknown name gives nullopt.
        EXPECT_EQ(VideoEndingNamed(NameOf(c.ending)), c.ending);
    }
    EXPECT_EQ(VideoEndingNamed("watched"), std::nullopt);
}

TEST_F(RewardedVideoTest, AnUnavailableServiceLoadsAgainOnceVideosComeBack) {
    Load();
    m_video.SetEnding(VideoEnding::Unavailable);
    m_video.Update(LocalRewardedVideo::kLoadSeconds * 10);
    EXPECT_FALSE(m_video.IsReady());
    m_video.SetEnding(VideoEnding::Rewarded);
    m_video.Update(LocalRewardedVideo::kLoadSeconds);
    // Exactly one ready: none came during the ten loading times spent unavailable, and one loading
    // time was enough afterwards.
    EXPECT_EQ(m_outcomes, (Outcomes{"not ready", "ready"}));
}

} // namespace
} // namespace engine
