#pragma once
#include "engine/core/Log.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::testing {

// A quiet log and the test's own folder for the service files.
class ServiceTest : public ::testing::Test {
protected:
    ServiceTest() {
        Log::SetEcho(false);
        Log::Clear();
    }

    std::filesystem::path m_folder = bridgehold::testing::TestFolder();
};

} // namespace engine::testing
