/*
 * Runs one scripted game and checks its state twice: after a single frame, then after six more
 * seconds, when loading must have handed over to gameplay.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

namespace bridgehold::scenarios {
namespace {

TEST(LoadingScenario, TheLoadingSceneBringsUpTheGameplaySceneWithTheStartingWallet) {
    const RunResult run = RunBridgehold("frames 1\nstate\nseconds 6\nstate\n", {"--strict"});
    EXPECT_EQ(run.exitCode, 0);
    // Fatal, unlike the checks around it: the lookups below need a reply for each command.
    ASSERT_EQ(run.replies.size(), run.commands.size());
    const auto first = run.Reply("state")["state"];
    EXPECT_EQ(first["scenes"], nlohmann::json::array({"Loading"}));
    EXPECT_EQ(first["activeScene"], "Loading");
    EXPECT_FALSE(first.contains("gold")) << "no wallet before the gameplay scene";

    // Index 1 picks the second reply to the same command, taken after the wait.
    const auto loaded = run.Reply("state", 1)["state"];
    EXPECT_EQ(loaded["scenes"], nlohmann::json::array({"Gameplay"})) << "the loading scene goes once the game is loaded";
    EXPECT_EQ(loaded["gameLoaded"], true);
    EXPECT_EQ(loaded["activeScene"], "Gameplay");
    // The starting wallet of the shipped Settings table.
    EXPECT_EQ(loaded["gold"], ShippedNumber("Settings", "InitialResources", "Value"));
    EXPECT_EQ(loaded["premium"], 10);
}

} // namespace
} // namespace bridgehold::scenarios
