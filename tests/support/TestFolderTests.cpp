/*
 * Checks how the test's folder is made and removed, calling the listener by hand since a test
 * cannot look past its own end.
 */
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace bridgehold::testing {
namespace {

TEST(TestFolder, IsANewEmptyFolderOfTheTestsOwnUnderTheTemporaryFolder) {
    const std::filesystem::path folder = TestFolder();
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(std::filesystem::equivalent(folder.parent_path(), std::filesystem::temp_directory_path()));
    EXPECT_NE(folder.filename().string().find("TestFolder.IsANewEmptyFolder"), std::string::npos) << folder;
    EXPECT_EQ(TestFolder(), folder) << "one folder for the whole test";
}

TEST(TestFolder, GoesWithEverythingInItWhenATestPassesAndTheNextTestGetsAnother) {
    // A copy, because OnTestEnd clears the path that the returned reference points to.
    const std::filesystem::path folder = TestFolder();
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "save.json") << "{}";

    // Ends the test early for the folder's sake: nothing has failed yet, so it is removed, and the
    // listener from main later removes the second one.
    TestFolderCleaner().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_FALSE(std::filesystem::exists(folder));
    const std::filesystem::path next = TestFolder();
    EXPECT_NE(next, folder);
    EXPECT_TRUE(std::filesystem::is_empty(next));
}

} // namespace
} // namespace bridgehold::testing
