#pragma once
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine::testing {

// A quiet log and a data folder of the test's own, so that tests run side by side never share
// a service file.
class ServiceTest : public ::testing::Test {
protected:
    ServiceTest() {
        Log::SetEcho(false);
        Log::Clear();
        std::filesystem::remove_all(m_folder);
    }
    ~ServiceTest() override {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    static std::filesystem::path MakeFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() /
               ("bridgehold-services-" + std::string(info->test_suite_name()) + "-" + info->name());
    }

    std::filesystem::path m_folder = MakeFolder();
};

} // namespace engine::testing
