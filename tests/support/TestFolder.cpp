#include "tests/support/TestFolder.h"

#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

namespace bridgehold::testing {
namespace {

// Empty while the running test has not asked for its folder.
std::filesystem::path s_folder;

// Parameterised tests have slashes in their names, and a file name has at most 255 bytes.
std::string FileNameOf(const ::testing::TestInfo& test) {
    std::string name = (std::string(test.test_suite_name()) + "." + test.name()).substr(0, 160);
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-' && c != '_') {
            c = '_';
        }
    }
    return name;
}

} // namespace

const std::filesystem::path& TestFolder() {
    if (!s_folder.empty()) {
        return s_folder;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) {
        throw std::logic_error("a test folder exists only while a test runs");
    }
    // mkdtemp picks the suffix and makes the folder in one step, so no one else can own it.
    std::string pattern = (std::filesystem::temp_directory_path() / ("bridgehold-" + FileNameOf(*test) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make the test's folder " + pattern);
    }
    s_folder = pattern;
    return s_folder;
}

void TestFolderCleaner::OnTestEnd(const ::testing::TestInfo& test) {
    if (s_folder.empty()) {
        return;
    }
    if (test.result()->Failed()) {
        std::printf("The test's folder is kept: %s\n", s_folder.c_str());
    } else {
        std::error_code problem;
        std::filesystem::remove_all(s_folder, problem);
        if (problem) {
            std::printf("Cannot remove the test's folder %s: %s\n", s_folder.c_str(), problem.message().c_str());
        }
    }
    std::fflush(stdout);
    s_folder.clear();
}

} // namespace bridgehold::testing
