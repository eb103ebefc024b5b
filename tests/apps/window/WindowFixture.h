#pragma once
#include "tests/apps/window/XvfbServer.h"
#include "tests/support/TestFolder.h"

#include "engine/core/LogicalScreen.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bridgehold::testing {

// Pictures are 540 x 960 in the default window, half the logical screen; a top bar of 150 of the 1920 logical pixels is
// its top 75 rows.
constexpr int kTopBarRows = 70;
// Rows of the 540 x 960 picture between the top bar and the bottom bar.
constexpr int kBattlefieldTop = 150;
constexpr int kBattlefieldBottom = 850;
// More distinct colours than the clear colour, a flat rectangle and their blended edges can make.
constexpr std::size_t kNotBlank = 8;
constexpr float kPictureScale = 0.5f;

// A PNG file as the tests look at it: rows from the top, RGB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec3> pixels;

    glm::ivec3 At(int x, int y) const { return glm::ivec3(pixels[static_cast<std::size_t>(y * width + x)]); }
    // Distinct colours in rows [top, bottom) across the whole width.
    std::size_t DistinctColours(int top, int bottom) const;
    // Pixels of a kind in rows [top, bottom) across the whole width.
    int Count(int top, int bottom, const std::function<bool(glm::ivec3)>& kind) const;
    // How much neighbouring pixels of rows [top, bottom) differ on average: sharp wood grain
    // differs much, its blur little.
    double Sharpness(int top, int bottom) const;
};

// The pixels within `radius` of a point of the logical screen (as `state` reports them) for
// which test(x, y) holds.
template <class Test> int CountAround(const Picture& picture, const nlohmann::json& point, int radius, Test test) {
    const int cx = static_cast<int>(point[0].get<float>() * kPictureScale);
    const int cy = static_cast<int>((engine::LogicalScreen::kHeight - point[1].get<float>()) * kPictureScale);
    int count = 0;
    for (int y = std::max(0, cy - radius); y < std::min(picture.height, cy + radius); ++y) {
        for (int x = std::max(0, cx - radius); x < std::min(picture.width, cx + radius); ++x) {
            count += test(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Empty when the file is missing or no PNG.
Picture ReadPng(const std::filesystem::path& file);

// A save at `wave` with strong turrets on the first `turrets` cells and 500 gold.
nlohmann::ordered_json SaveWithTurrets(int turrets, int wave);

// Window tests run on a virtual X display of the suite's own; without Xvfb they are skipped.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The environment for the real binary on our display. In sanitizer builds its leak check is
    // off: what Mesa's driver keeps cannot be told from ours once the driver is unloaded (the
    // headless scenario tests check the binary's own leaks).
    static std::string OnDisplay();
    // Runs the real binary on our display with its output thrown away, or its error output
    // written to `errors` when one is given; answers its exit status.
    static int RunBridgehold(const std::string& arguments, const std::filesystem::path& errors = {});
    // The replies of a run of `script` (saved as NAME.txt in the test's folder) on the data folder
    // "data" there, in `mode` ("" for the window, "--draw-command-ends" for a window that draws only the end of each command, "--headless"); a new game starts past the tutorial unless `mode` says `--tutorial on`; a failed run fails the test.
    static std::vector<nlohmann::json> RunScript(const std::string& mode, const std::string& name,
                                                 const std::string& script);
    // Plays `script` in the window, drawing only the end of each command, with seed 3 and
    // --strict, on a data folder "data" under `folder` that holds `save` as its saved game; a
    // failed run or an error in the log fails the test.
    static void PlaySavedGame(const std::filesystem::path& folder, const nlohmann::ordered_json& save,
                              const std::string& script);

private:
    static inline XvfbServer* s_xvfb = nullptr;
};

} // namespace bridgehold::testing
