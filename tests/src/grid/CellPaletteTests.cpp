/*
 * Checks the platform colours that CellPlatformColor returns for a level and a threshold table.
 * The cases compare colours with one another instead of with fixed values, so the palette can be
 * retuned as long as the looks stay apart.
 */
#include "src/grid/CellPalette.h"

#include "src/grid/GridCell.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace bridgehold {
namespace {

// The game's own thresholds: tiers from 0, 10, 30 and 60, the last level at 100.
const std::vector<Threshold> kThresholds{{0, 0.05f}, {10, 0.03f}, {30, 0.02f}, {60, 0.01f}, {100, 0}};

// Alpha is left out, so a more transparent colour does not count as a darker one.
float Brightness(glm::vec4 color) { return color.r + color.g + color.b; }

TEST(CellPaletteTest, LockedOpenAndEveryTierLookApartAndLevelsBrightenWithinATier) {
    // One level of each look: locked, the four tiers' first levels and the last level.
    const int looks[] = {GridCell::LockedCode, 0, 10, 30, 60, 100};
    for (int a : looks) {
        // With a < b each pair is compared once and no look is compared with itself, which makes
        // 15 pairs from the six looks.
        for (int b : looks) {
            if (a < b) {
                EXPECT_GT(glm::distance(CellPlatformColor(a, kThresholds), CellPlatformColor(b, kThresholds)), 0.15f)
                    << "level " << a << " against level " << b;
            }
        }
    }
    EXPECT_LT(Brightness(CellPlatformColor(GridCell::LockedCode, kThresholds)), Brightness(CellPlatformColor(0, kThresholds)))
        << "a locked cell is darker than an open one";
    EXPECT_LT(Brightness(CellPlatformColor(10, kThresholds)), Brightness(CellPlatformColor(29, kThresholds)));
    EXPECT_EQ(CellPlatformColor(100, kThresholds), CellPlatformColor(250, kThresholds)) << "nothing changes past the last";
}

TEST(CellPaletteTest, ATableWithMoreTiersThanColoursKeepsTheLastColour) {
    const std::vector<Threshold> many{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}};
    // Level 4 opens the fifth tier, the first without a colour of its own, so it repeats the
    // colour of level 3.
    EXPECT_EQ(CellPlatformColor(4, many), CellPlatformColor(3, many)) << "no colour read past the table";
    EXPECT_EQ(CellPlatformColor(0, {}), CellPlatformColor(0, many)) << "no thresholds: plain stone";
}

} // namespace
} // namespace bridgehold
