/*
 * Checks MultiHashMap, which keeps several values under one key: their order within a key, the
 * counts per key and in total, and reuse after Clear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/MultiHashMap.h"

namespace ecs_test {
namespace {

using engine::ecs::MultiHashMap;

// A key without values makes no calls to the lambda, so the result is an empty vector.
std::vector<int> ValuesOf(const MultiHashMap<int, int>& map, int key) {
    std::vector<int> values;
    map.ForEach(key, [&](int v) { values.push_back(v); });
    return values;
}

TEST(MultiHashMap, KeepsEveryValueOfAKeyInInsertionOrder) {
    MultiHashMap<int, int> cells;
    // The values of key 7 are interrupted by one for key 3, so their order has to be kept per key
    // and not just by being stored side by side.
    cells.Add(7, 1);
    cells.Add(3, 2);
    cells.Add(7, 3);
    cells.Add(7, 4);
    EXPECT_EQ(ValuesOf(cells, 7), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ValuesOf(cells, 3), (std::vector<int>{2}));
    EXPECT_TRUE(ValuesOf(cells, 5).empty());
    EXPECT_EQ(cells.Count(7), 3U);
    EXPECT_EQ(cells.Count(5), 0U);
    EXPECT_TRUE(cells.Contains(3));
    EXPECT_EQ(cells.Size(), 4U);
}

TEST(MultiHashMap, RefillsAfterClear) {
    MultiHashMap<int, int> cells;
    cells.Reserve(16);
    for (int frame = 0; frame < 3; ++frame) {
        // Anything left from the previous round would show: the second round must give 1, 11 and
        // not 0, 10, 1, 11.
        cells.Clear();
        EXPECT_TRUE(cells.IsEmpty());
        cells.Add(1, frame);
        cells.Add(1, frame + 10);
        EXPECT_EQ(ValuesOf(cells, 1), (std::vector<int>{frame, frame + 10}));
    }
}

} // namespace
} // namespace ecs_test
