/*
 * Checks which paths a screenshot may be written to. One folder is filled with a directory, real
 * and fake pictures and a symlink, then each path in a table goes through ScreenshotFileProblem,
 * where an empty result means the path is allowed.
 */
#include "apps/bridgehold/ScreenshotFile.h"
#include "engine/core/Files.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace bridgehold {
namespace {

namespace fs = std::filesystem;

TEST(ScreenshotFileTest, APictureNeverReplacesAnythingButAPicture) {
    const fs::path& folder = testing::TestFolder();
    fs::create_directories(folder / "shots.png");
    engine::WriteFileAtomically(folder / "data.json", "{\"Gold\":5}");
    // Opens with the eight-byte PNG signature; fake.png has the same extension but plain text, so
    // only the content tells them apart.
    engine::WriteFileAtomically(folder / "old.png", std::string("\x89PNG\r\n\x1a\n", 8) + "rest");
    engine::WriteFileAtomically(folder / "fake.png", "not a picture");
    fs::create_symlink(folder / "data.json", folder / "link.png");

    struct Case {
        fs::path file;
        bool allowed;
    };
    // Neither new.png nor NEW.PNG exists, so they test the extension's case alone.
    const Case cases[] = {
        {folder / "new.png", true},
        {folder / "NEW.PNG", true},
        {folder / "old.png", true},
        {folder / "data.json", false},
        {folder / "data.json.png" / "x.png", false},
        {folder / "fake.png", false},
        {folder / "link.png", false},
        {folder / "shots.png", false},
        {folder / ".png", false},
        {folder / "missing" / "shot.png", false},
        {folder / "shot.jpg", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!ScreenshotFileProblem(c.file).has_value(), c.allowed) << c.file;
    }
}

} // namespace
} // namespace bridgehold
