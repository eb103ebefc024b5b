#pragma once
#include <gtest/gtest.h>

#include <filesystem>

namespace bridgehold::testing {

// The running test's own folder, made empty on first use under the system's temporary folder with
// a name that no other test or process gets, so suites run side by side never read or delete each
// other's files. Every test that writes a file writes it in here.
const std::filesystem::path& TestFolder();

// Removes the test's folder when the test ends; a failed test's folder is kept for a look and its
// path printed. The suite's main installs it.
class TestFolderCleaner : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

} // namespace bridgehold::testing
