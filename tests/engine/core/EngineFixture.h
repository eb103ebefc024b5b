#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh engine with one open, loaded scene and a private data folder.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : m_folder(MakeFolder()), m_engine(EngineConfig{m_folder, 1}) {
        Log::SetEcho(false);
        Log::Clear();
        m_engine.Scenes().CreateScene("Test");
    }
    ~EngineTest() override {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            m_engine.Frame(seconds);
        }
    }

    static std::filesystem::path MakeFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto folder = std::filesystem::temp_directory_path() /
                      ("bridgehold-test-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        return folder;
    }

    std::filesystem::path m_folder;
    Engine m_engine;
};

} // namespace engine::testing
