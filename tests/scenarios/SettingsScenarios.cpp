/*
 * Changes the settings in one run of the game and reads them back in a second run on the same data
 * folder. Commands are sent one at a time because the finger positions for a slider are worked out
 * from an earlier reply. The values the first run reports after the slides then serve as the
 * reference for the volumes of its audio.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Asks for the list anew on each call, so position and value are those of the screen at that
// moment. A missing control is recorded as a failure, and an empty object is returned.
Json Control(RunningBridgehold& game, const std::string& name) {
    const Json reply = game.Command("buttons");
    for (const Json& control : reply["buttons"]) {
        if (control["name"] == name) {
            return control;
        }
    }
    ADD_FAILURE() << name << " is not on screen";
    return Json::object();
}

// A finger along a slider: down at its left end, then to `value` of its width, then up.
void Slide(RunningBridgehold& game, const std::string& name, float value) {
    const Json slider = Control(game, name);
    // The reply gives the centre and the full size, so the left end is half a width back. With a
    // centre at 540 and a width of 400 it is 340, and a value of 0.3 lands at 340 + 120 = 460.
    const float left = slider["centre"][0].get<float>() - slider["size"][0].get<float>() / 2;
    const float width = slider["size"][0].get<float>();
    const std::string y = std::to_string(slider["centre"][1].get<float>());
    // One unit in from the edge, so that the finger lands on the slider and not on its border.
    game.Command("down " + std::to_string(left + 1) + " " + y);
    const std::string x = std::to_string(left + value * width);
    game.Command("move " + x + " " + y);
    game.Command("up " + x + " " + y);
}

std::vector<float> VolumesOf(const Json& list, bool music) {
    std::vector<float> volumes;
    for (const Json& entry : list) {
        // Comparing the two flags lets one test serve both ways: with music true it keeps the
        // "Music" clip, with music false it keeps all the others.
        if ((entry["clip"] == "Music") == music) {
            volumes.push_back(entry["volume"]);
        }
    }
    return volumes;
}

// Everything a player changes on the settings screen applies at once, is kept in the
// preferences and is there again after a restart, on the screen too.
TEST(SettingsScenario, SettingsChangedOnTheScreenApplyAtOnceAndSurviveARestart) {
    const auto folder = FreshDataDir("Settings");
    {
        // The scope ends the first game before the second one opens the same folder.
        RunningBridgehold game({"--strict"}, folder);
        game.Command("until-loaded");
        game.Command("press SettingsButton");
        game.Command("seconds 1");
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        ASSERT_EQ(game.Command("state")["state"]["ui"]["open"], (Json{"BlurBackground", "Settings"}));
        Slide(game, "SoundSlider", 0.3f);
        Slide(game, "MusicSlider", 0.1f);
        for (const char* toggle : {"NotificationsToggle", "VibrationsToggle", "PostFxToggle"}) {
            game.Command(std::string("press ") + toggle);
        }
        const Json state = game.Command("state")["state"];
        // The slide goes through screen positions written as text, so the result is only near 0.3.
        // The audio checks below compare with the volume the game reports instead of the number
        // asked for.
        EXPECT_NEAR(state["settings"]["soundVolume"], 0.3, 0.01);
        EXPECT_NEAR(state["settings"]["musicVolume"], 0.1, 0.01);
        EXPECT_EQ(state["settings"]["notifications"], false);
        EXPECT_EQ(state["settings"]["vibrations"], false);
        EXPECT_EQ(state["settings"]["postFx"], false);
        const float sound = state["settings"]["soundVolume"];
        const float music = state["settings"]["musicVolume"];
        for (const float volume : VolumesOf(state["audio"]["sources"], false)) {
            EXPECT_FLOAT_EQ(volume, sound) << "every sound source";
        }
        // Comparing whole lists also requires that exactly one music voice is playing.
        EXPECT_EQ(VolumesOf(state["audio"]["voices"], true), std::vector<float>{music}) << "the music as it plays";

        game.Command("press SettingsCloseButton");
        // Read before any time is run, while the closing sound is still among the voices.
        const Json voices = game.Command("state")["state"]["audio"]["voices"];
        // Without this the loop below would pass on an empty list.
        ASSERT_FALSE(VolumesOf(voices, false).empty()) << "the window's closing sound";
        for (const float volume : VolumesOf(voices, false)) {
            EXPECT_FLOAT_EQ(volume, sound);
        }
        game.Command("seconds 1");
        EXPECT_EQ(game.Command("state")["state"]["ui"]["open"], (Json{"TopPanel", "BottomPanel"}));
        game.Command("quit");
        EXPECT_EQ(game.Wait(), 0);
    }
    RunningBridgehold game({"--strict"}, folder);
    game.Command("until-loaded");
    const Json settings = game.Command("state")["state"]["settings"];
    EXPECT_NEAR(settings["soundVolume"], 0.3, 0.01);
    EXPECT_NEAR(settings["musicVolume"], 0.1, 0.01);
    // The two volumes are copied from the reply itself, having been checked above. What this adds
    // is that the three toggles are still off and that the settings hold these five entries and no
    // others.
    EXPECT_EQ(settings, (Json{{"soundVolume", settings["soundVolume"]},
                              {"musicVolume", settings["musicVolume"]},
                              {"notifications", false},
                              {"vibrations", false},
                              {"postFx", false}}));
    game.Command("press SettingsButton");
    game.Command("seconds 1");
    EXPECT_NEAR(Control(game, "SoundSlider")["value"], 0.3, 0.01) << "the screen shows what is kept";
    EXPECT_EQ(Control(game, "VibrationsToggle")["on"], false);
}

} // namespace
} // namespace bridgehold::scenarios
