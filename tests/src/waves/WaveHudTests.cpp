// The wave HUD's arithmetic: the progress bar's fill and the boss strip's numbering.
#include "tests/engine/core/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/waves/BossProgresView.h"
#include "src/waves/ProgresBarView.h"
#include "src/waves/WaveProgressStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold {
namespace {

// A negative killed health stands for enemies left over from before the wave. The share is (health
// of wave - killed now) / (health of wave - killed at start), held at 0 or above. For "leftovers
// half taken" that is (400 - 150) / (400 + 100) = 0.5. The last case would divide 0 by 0 and has
// to give 0.
TEST(ProgresBarFill, IsTheShareOfTheHealthStandingAtTheWaveStartThatStillStands) {
    struct Case {
        const char* what;
        std::int64_t killedNow;
        std::int64_t killedAtStart;
        std::int64_t healthOfWave;
        float fill;
    };
    const Case cases[] = {
        {"a fresh wave", 0, 0, 400, 1.0f},
        {"a quarter taken", 100, 0, 400, 0.75f},
        {"all taken", 400, 0, 400, 0.0f},
        // Between-waves enemies still standing with 100 health: they count in.
        {"leftovers at the start", -100, -100, 400, 1.0f},
        {"leftovers half taken", 150, -100, 400, 0.5f},
        {"leftovers as strong as the wave", -400, -400, 400, 1.0f},
        {"more taken than stood", 900, 0, 400, 0.0f},
        {"a wave without health", 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ProgresBarView::RemainingShare(c.killedNow, c.killedAtStart, c.healthOfWave), c.fill) << c.what;
    }
}

class BossStripTest : public engine::testing::EngineTest {};

// Without a wave manager the strip reads wave 0: the first frame is the next wave.
TEST_F(BossStripTest, FramesNumberConsecutivelyAndEachSegmentLightsWithTheFrameItLeadsTo) {
    engine::SceneObject& strip = m_engine.CreateObject("Strip");
    auto& view = strip.AddComponent<BossProgresView>();
    view.ActiveBar = "lit";
    view.InactiveBar = "unlit";
    std::vector<engine::Image*> segments;
    std::vector<engine::Text*> numbers;
    // The children are made in the order they stand in the strip: frame, segment, frame, segment,
    // frame. No segment comes before the first frame, so three frames give two segments and five
    // parts.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            engine::SceneObject& segment = m_engine.CreateObject("Segment", &strip);
            segments.push_back(&segment.AddComponent<engine::Image>());
            segment.AddComponent<WaveSegmentStep>().m_image = engine::RefTo(*segments.back());
        }
        engine::SceneObject& frame = m_engine.CreateObject("Frame", &strip);
        numbers.push_back(&frame.AddComponent<engine::Text>());
        frame.AddComponent<WaveNumberFrame>().m_text = engine::RefTo(*numbers.back());
    }
    // Gathering comes after the children exist and have their image and text references, and
    // before Refresh, which works on the gathered parts.
    view.GatherPartsOfBar();
    ASSERT_EQ(view.m_partsOfBar.size(), 5u);
    view.Refresh();
    EXPECT_EQ(numbers[0]->GetText(), "0");
    EXPECT_EQ(numbers[1]->GetText(), "1");
    EXPECT_EQ(numbers[2]->GetText(), "2");
    for (const engine::Ref<WaveProgressStep>& part : view.m_partsOfBar) {
        // Even the frame of wave 0 is inactive: a part lights once its wave is passed, not while
        // it is the next one.
        EXPECT_FALSE(part->IsActive()) << "nothing passed at wave 0";
    }
    // Part 1 is the first segment, between frames 0 and 1, and it takes the number of the frame
    // after it.
    EXPECT_EQ(view.m_partsOfBar[1]->WaveId(), 1) << "the segment leads to frame 1";
    EXPECT_EQ(segments[1]->Sprite(), "unlit");
}

} // namespace
} // namespace bridgehold
