#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::testing {

// A fresh engine with one open, loaded scene and a private data folder.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : m_folder(bridgehold::testing::TestFolder()), m_engine(EngineConfig{m_folder, 1}) {
        Log::SetEcho(false);
        Log::Clear();
        m_engine.Scenes().CreateScene("Test");
    }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            m_engine.Frame(seconds);
        }
    }

    std::filesystem::path m_folder;
    Engine m_engine;
};

} // namespace engine::testing
