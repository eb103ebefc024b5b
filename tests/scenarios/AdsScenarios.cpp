#include "Bridgehold.h"

#include <gtest/gtest.h>

namespace bridgehold::scenarios {
namespace {

// A script decides how the videos end; a video that cannot come is not offered as ready.
TEST(AdsScenario, TheScriptChoosesHowVideosEnd) {
    const RunResult run = RunBridgehold("until-loaded\nseconds 2\nstate\nads unavailable\nstate\nads later\nads rewarded\n"
                                        "seconds 2\nstate\n",
                                        {"--ads", "skipped"});
    EXPECT_EQ(run.Reply("state", 0)["state"]["ads"],
              (nlohmann::json{{"ready", true}, {"showing", false}, {"secondsLeft", 0}, {"mode", "skipped"}}));
    EXPECT_EQ(run.Reply("state", 1)["state"]["ads"]["ready"], false);
    EXPECT_EQ(run.Reply("ads later")["ok"], false);
    EXPECT_EQ(run.Reply("state", 2)["state"]["ads"]["ready"], true) << "a video loads again";
    EXPECT_EQ(run.Reply("state", 2)["state"]["ads"]["mode"], "rewarded");
}

} // namespace
} // namespace bridgehold::scenarios
