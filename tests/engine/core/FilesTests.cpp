// The count of files written, by which the browser build knows when to store its data folder.
#include "engine/core/Files.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WrittenFileCount, MovesWithEveryWholeWriteAndNotWithAFailedOne) {
    const auto folder = bridgehold::testing::TestFolder();
    const std::uint64_t before = WrittenFileCount();
    WriteFileAtomically(folder / "save.json", "{}");
    CopyFileAtomically(folder / "save.json", folder / "save.json.broken");
    AppendLine(folder / "events.jsonl", "{}");
    EXPECT_EQ(WrittenFileCount(), before + 3);

    // Nothing reached the folder, so there is nothing to store.
    EXPECT_THROW(CopyFileAtomically(folder / "missing.json", folder / "copy.json"), FileError);
    EXPECT_THROW(WriteFileAtomically(folder / "save.json" / "inside", "{}"), FileError);
    EXPECT_EQ(WrittenFileCount(), before + 3);
}

} // namespace
} // namespace engine
