/*
 * Checks the pictures the game generates for itself: that the named ones exist and are not empty,
 * that enemy sheets have the right layout and differ between frames and kinds, and that bars and
 * ground tiles fit the way they are drawn. The tests measure pixels, adding up channel differences
 * or counting opaque pixels, and hold the sums against limits. No reference pictures are involved,
 * so art may change as long as these properties stay.
 */
#include "assets/EnemySheets.h"
#include "assets/GeneratedArt.h"
#include "assets/Surfaces.h"
#include "assets/UiArt.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace assets {
namespace {

// Sum over the pixels of one frame of how much two frames differ.
long FrameDifference(const engine::Bitmap& sheet, glm::ivec2 a, glm::ivec2 b) {
    long difference = 0;
    for (int y = 0; y < kEnemyFramePixels; ++y) {
        for (int x = 0; x < kEnemyFramePixels; ++x) {
            // Frames are given as (column, row). The bytes are widened to int before subtracting,
            // so 10 - 20 gives -10 and counts as 10 instead of wrapping round.
            const glm::ivec4 pa(sheet.At(a.x * kEnemyFramePixels + x, a.y * kEnemyFramePixels + y));
            const glm::ivec4 pb(sheet.At(b.x * kEnemyFramePixels + x, b.y * kEnemyFramePixels + y));
            const glm::ivec4 d = glm::abs(pa - pb);
            difference += d.r + d.g + d.b + d.a;
        }
    }
    return difference;
}

// The share of pixels with alpha above 128, from 0 to 1; a pixel at exactly 128 does not count.
// The bitmap must have pixels, since their number is the divisor.
float OpaqueShare(const engine::Bitmap& bitmap) {
    int opaque = 0;
    for (const glm::u8vec4& pixel : bitmap.Pixels()) {
        opaque += pixel.a > 128 ? 1 : 0;
    }
    return static_cast<float>(opaque) / static_cast<float>(bitmap.Pixels().size());
}

TEST(GeneratedArt, HasEveryPictureTheGameNamesWithSomethingOnIt) {
    // Asks for two enemy sheets, of 4 and 6 frames. They are named by their place in the list, so
    // sheet 1 is 6 frames wide and sheet 2 must not be found.
    const engine::TextureLibrary library = GenerateArt({{4, 6}});
    for (const std::string& name : {std::string(ArtNames::kHealthBar), std::string(ArtNames::kBarFill),
                                    std::string(ArtNames::kButton), std::string(ArtNames::kLoseBackground),
                                    std::string(ArtNames::kWrenchGreen), std::string(ArtNames::kWrenchYellow),
                                    std::string(ArtNames::kWrenchRed),
                                    std::string(ArtNames::kGoldIcon),
                                    std::string(ArtNames::kPremiumIcon), std::string(ArtNames::kLogo),
                                    std::string(ArtNames::kLoadingWheel), std::string(ArtNames::kLoadingBackdrop),
                                    std::string(ArtNames::kBridge),
                                    std::string(ArtNames::kGround), std::string(ArtNames::kWater),
                                    std::string(ArtNames::kGridPlatform), ArtNames::EnemySheet(0),
                                    ArtNames::EnemySheet(1)}) {
        const engine::Bitmap* bitmap = library.Find(name);
        // An assert, because the bitmap is dereferenced right after it.
        ASSERT_NE(bitmap, nullptr) << name;
        const float opaque = OpaqueShare(*bitmap);
        EXPECT_GT(opaque, 0.05f) << name << " is (nearly) empty";
    }
    EXPECT_EQ(library.Find(ArtNames::EnemySheet(2)), nullptr) << "only the sheets asked for";
    EXPECT_EQ(library.Find(ArtNames::EnemySheet(1))->Width(), 6 * kEnemyFramePixels);
}

TEST(EnemySheet, HasAColumnPerFrameAndAWalkingAndAnAttackingRow) {
    for (const int frames : {1, 3, 8}) {
        const engine::Bitmap sheet = MakeEnemySheet(2, frames);
        EXPECT_EQ(sheet.Width(), frames * kEnemyFramePixels);
        EXPECT_EQ(sheet.Height(), 2 * kEnemyFramePixels);
    }
    const engine::Bitmap sheet = MakeEnemySheet(0, 4);
    // The frame of the creature in mid-stride must not repeat the one before it: the animation moves.
    for (int row = 0; row < 2; ++row) {
        EXPECT_GT(FrameDifference(sheet, {0, row}, {1, row}), 10000) << "row " << row;
    }
    // Same column, different row: this compares the two actions at the same frame.
    EXPECT_GT(FrameDifference(sheet, {1, 0}, {1, 1}), 10000) << "walking and attacking look alike";
}

TEST(EnemySheet, TellsKindsApartAndRefusesAnEmptySheet) {
    // Every sheet the shipped enemies table names (materialId 0 to 7) looks unlike every other.
    constexpr int kSheets = 8;
    std::vector<engine::Bitmap> sheets;
    for (int sheet = 0; sheet < kSheets; ++sheet) {
        // One frame is enough to compare kinds and keeps the sheets small.
        sheets.push_back(MakeEnemySheet(sheet, 1));
    }
    for (std::size_t a = 0; a < sheets.size(); ++a) {
        // Starting at a + 1 takes each pair once, 28 pairs for 8 sheets, and never compares a
        // sheet with itself.
        for (std::size_t b = a + 1; b < sheets.size(); ++b) {
            long difference = 0;
            for (std::size_t i = 0; i < sheets[0].Pixels().size(); ++i) {
                const glm::ivec4 d = glm::abs(glm::ivec4(sheets[a].Pixels()[i]) - glm::ivec4(sheets[b].Pixels()[i]));
                // Alpha is left out here, so the sheets must differ in colour and not just in
                // outline.
                difference += d.r + d.g + d.b;
            }
            EXPECT_GT(difference, 100000) << "sheets " << a << " and " << b;
        }
    }
    // A sheet without frames would have no width, so it is refused with an exception.
    EXPECT_THROW(MakeEnemySheet(0, 0), engine::RenderError);
}

// The boss bars show half of the fill's width, slid right as health goes: the left half must be
// the whole bar and the right half nothing, or a bar would never look emptier.
TEST(BarFill, IsTheBarOnTheLeftHalfAndClearOnTheRight) {
    const engine::Bitmap fill = MakeBarFill();
    const engine::Bitmap bar = MakeHealthBar();
    // The sizes are asserted first because the loops index both bitmaps by the bar's width and
    // height.
    ASSERT_EQ(fill.Width(), 2 * bar.Width());
    ASSERT_EQ(fill.Height(), bar.Height());
    bool leftIsTheBar = true;
    bool rightIsClear = true;
    for (int y = 0; y < bar.Height(); ++y) {
        for (int x = 0; x < bar.Width(); ++x) {
            leftIsTheBar = leftIsTheBar && fill.At(x, y) == bar.At(x, y);
            // Only alpha is checked on the right half, as the colour of a fully transparent pixel
            // does not matter.
            rightIsClear = rightIsClear && fill.At(bar.Width() + x, y).a == 0;
        }
    }
    EXPECT_TRUE(leftIsTheBar);
    EXPECT_TRUE(rightIsClear);
}

// A tile repeats without a seam when its last column continues into its first as smoothly as
// any column continues into the next.
TEST(Surfaces, TileWithoutASeam) {
    const std::pair<const char*, std::function<engine::Bitmap()>> surfaces[] = {
        {"ground", MakeGround}, {"water", MakeWater}, {"bridge", MakeBridgePlanks}};
    for (const auto& [name, make] : surfaces) {
        const engine::Bitmap tile = make();
        // The summed colour difference between two whole columns, which need not be neighbours;
        // the seam check relies on that.
        auto columnStep = [&](int from, int to) {
            long step = 0;
            for (int y = 0; y < tile.Height(); ++y) {
                const glm::ivec4 d = glm::abs(glm::ivec4(tile.At(from, y)) - glm::ivec4(tile.At(to, y)));
                step += d.r + d.g + d.b;
            }
            return step;
        };
        long typical = 0;
        for (int x = 0; x + 1 < tile.Width(); ++x) {
            // This is the largest step inside the tile, not the average. If it is 1000, the seam
            // from the last column back to the first may be up to 1500.
            typical = std::max(typical, columnStep(x, x + 1));
        }
        EXPECT_LE(columnStep(tile.Width() - 1, 0), typical * 1.5) << name;
    }
}

} // namespace
} // namespace assets
