/*
 * Checks that a payout set on the ad wrapper is paid once for a watched video and dropped for one
 * that is not. SetPayout comes first, then ShowAd, and the local video service moves on only as
 * Video().Update is given time. The fixture writes the wrapper's events to m_events in the order
 * heard and measures gold and premium from the balances at the start.
 */
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/Services.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/services/GameServices.h"
#include "tests/engine/core/EngineFixture.h"

#include <string>
#include <vector>

namespace bridgehold {
namespace {

// The wrapper over the local video service, with a wallet, a cover and a record of its events.
class VideoAdWrapperTest : public engine::testing::EngineTest {
protected:
    VideoAdWrapperTest() {
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        m_wallet = &managers.AddComponent<ResourceManager>();
        m_ads = &managers.AddComponent<VideoAdWrapper>();
        m_cover = &m_engine.CreateObject("Cover");
        // Hidden from the start, so a cover still active after a video was left there by the
        // wrapper.
        m_cover->SetActive(false);
        m_ads->m_background = m_cover->GetRef();
        m_ads->Keep(m_ads->OnRewardedVideoShow.Subscribe([this] { m_events.push_back("show"); }));
        m_ads->Keep(m_ads->OnRewardedVideoShowFailed.Subscribe([this] { m_events.push_back("failed"); }));
        m_ads->Keep(m_ads->OnRewardedVideoReward.Subscribe([this] { m_events.push_back("reward"); }));
        // Writes down the gold gained so far at the moment of the close, so "close:500" proves
        // that the wallet was paid before listeners heard of it.
        m_ads->Keep(m_ads->OnRewardedVideoClose.Subscribe([this] {
            m_events.push_back("close:" + std::to_string(static_cast<int>(GoldGained().Value())));
        }));
        Frames(1);
        m_startGold = m_wallet->Gold();
        m_startPremium = m_wallet->Premium();
        // Gives the service its loading time, so a first video is ready when a test begins.
        Video().Update(engine::LocalRewardedVideo::kLoadSeconds);
    }

    Gold GoldGained() const { return m_wallet->Gold() - m_startGold; }
    Premium PremiumGained() const { return m_wallet->Premium() - m_startPremium; }

    // The cast is unchecked and holds because m_services is made by Services::Local.
    engine::LocalRewardedVideo& Video() { return static_cast<engine::LocalRewardedVideo&>(*m_services.rewardedVideo); }

    // Shows a video with the payout and lets it run its course.
    void Watch(Gold gold, Premium premium = Premium()) {
        m_ads->SetPayout(gold, premium);
        m_ads->ShowAd();
        PlayOut();
    }

    // Longer than any video and the loading of the next.
    void PlayOut() {
        // Eight steps of one second rather than one long step, so that the stages of a video come
        // one after another as in play.
        for (int second = 0; second < 8; ++second) {
            Video().Update(1.0f);
        }
    }

    // Has to stay above m_scope, which takes it in its constructor: members are built in the order
    // they are declared. Both are ready before the fixture's constructor adds the wrapper.
    engine::Services m_services = engine::Services::Local(m_folder, {});
    GameServicesScope m_scope{m_engine, m_services};
    ResourceManager* m_wallet = nullptr;
    VideoAdWrapper* m_ads = nullptr;
    engine::SceneObject* m_cover = nullptr;
    std::vector<std::string> m_events;
    Gold m_startGold;
    Premium m_startPremium;
};

using Events = std::vector<std::string>;

TEST_F(VideoAdWrapperTest, AWatchedVideoPaysBeforeItsCloseIsHeardAndOnlyOnce) {
    EXPECT_LT(m_ads->LastAdTime(), engine::Application::Now() - std::chrono::hours(24 * 365)) << "long ago at first";
    ASSERT_TRUE(m_ads->IsAdReady());
    Watch(Gold(500));
    EXPECT_FALSE(m_cover->ActiveSelf());
    // A second video with nothing to pay still gives its reward event, but the total stays at 500.
    // Were the first payout kept, the last close would read 1000.
    Watch(Gold(0));
    EXPECT_EQ(m_events, (Events{"show", "reward", "close:500", "show", "reward", "close:500"}));
    EXPECT_EQ(GoldGained(), Gold(500));
    EXPECT_EQ(m_ads->GoldReward(), Gold());
    EXPECT_GE(m_ads->LastAdTime(), engine::Application::Now() - std::chrono::seconds(1));
}

TEST_F(VideoAdWrapperTest, APremiumPayoutReplacesAGoldOne) {
    // Set first and then replaced: the premium payout must clear the gold, or the video would pay
    // both.
    m_ads->SetPayout(Gold(300));
    m_ads->SetPayout(Premium(7));
    EXPECT_EQ(m_ads->GoldReward(), Gold());
    m_ads->ShowAd();
    PlayOut();
    EXPECT_EQ(GoldGained(), Gold());
    EXPECT_EQ(PremiumGained(), Premium(7));
}

// A video that is not watched pays nothing, and a payout it did not earn never reaches the next
// video that is watched.
TEST_F(VideoAdWrapperTest, AVideoNotWatchedPaysNothingNowOrLater) {
    struct Case {
        engine::VideoEnding ending;
        Events events;
    };
    // A skipped video was on screen, so it is shown and closed with nothing gained; the other two
    // never start and report just the failure.
    const Case cases[] = {
        {engine::VideoEnding::Skipped, {"show", "close:0"}},
        {engine::VideoEnding::Failed, {"failed"}},
        {engine::VideoEnding::Unavailable, {"failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::NameOf(c.ending));
        m_events.clear();
        Video().SetEnding(c.ending);
        // Both currencies are set, so a leftover of either would show in the next video.
        Watch(Gold(1000), Premium(5));
        EXPECT_EQ(m_events, c.events);
        EXPECT_FALSE(m_cover->ActiveSelf());
        EXPECT_EQ(m_ads->GoldReward(), Gold());
        EXPECT_EQ(m_ads->PremiumReward(), Premium());

        Video().SetEnding(engine::VideoEnding::Rewarded);
        // Makes sure a video is loaded again. It is then watched to the end without a new
        // SetPayout, so anything paid could only come from the video that was not watched.
        Video().Update(engine::LocalRewardedVideo::kLoadSeconds);
        m_ads->ShowAd();
        PlayOut();
        // Measured from the fixture's start and not from this case, so the gain must stay at zero
        // through all three endings.
        EXPECT_EQ(GoldGained(), Gold());
        EXPECT_EQ(PremiumGained(), Premium());
    }
}

} // namespace
} // namespace bridgehold
