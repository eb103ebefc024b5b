/*
 * Runs the suite with the folder cleaner appended as a listener, which googletest then owns.
 */
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new bridgehold::testing::TestFolderCleaner);
    return RUN_ALL_TESTS();
}
