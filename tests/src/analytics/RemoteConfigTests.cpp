/*
 * Runs a RemoteConfig component against local services that live in the test folder, and checks
 * what it answers once its dependency check and fetch have had a few frames to finish. Each test
 * first puts remote_config.json into the state it needs, then sets up m_services, and only then
 * calls Start, since the component begins its work in the frames after it is created. The services
 * are replaced or altered in place, in the same object the scope was built with.
 */
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/services/IAnalyticsPlatform.h"
#include "engine/services/Services.h"
#include "src/analytics/RemoteConfig.h"
#include "src/foundation/services/GameServices.h"
#include "tests/engine/core/EngineFixture.h"

#include <optional>

namespace bridgehold {
namespace {

class RemoteConfigTest : public engine::testing::EngineTest {
protected:
    // Frames with the services pumped between them, as the Runtime does.
    void Run(int frames) {
        // One frame at a time, so that the services get an update after each frame instead of one
        // update at the end.
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            m_services.Update(1.0f / 60.0f);
        }
    }
    // The five pumped frames are the whole waiting time: the tests read the result straight after
    // this returns.
    RemoteConfig& Start() {
        auto& config = engine::CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
        Run(5);
        return config;
    }

    // Must stay declared before m_scope, which is built from it. Members are destroyed in reverse
    // order, so the scope ends while the services still exist.
    engine::Services m_services = engine::Services::Local(m_folder, {});
    GameServicesScope m_scope{m_engine, m_services};
};

// Whatever the file holds, the game gets a group: the fetched one, or the default "A".
TEST_F(RemoteConfigTest, FetchedValuesAreActivatedAndAMissingOrBrokenFileLeavesTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        const char* group;
        // True once the file parses as an object, even if the key is absent: {"unused": 3} counts
        // as fetched and still answers "A".
        bool fetched;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "A", false},
        {"group B", R"({"ab_tutorial_test": "B"})", "B", true},
        {"other keys only", R"({"unused": 3})", "A", true},
        {"broken", R"({"ab_tutorial_test": )", "A", false},
        {"not an object", R"(["B"])", "A", false},
    };
    for (const Case& c : cases) {
        // The file of the previous case would otherwise still be there for a case without one.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(m_folder / "remote_config.json");
        if (c.file) {
            engine::WriteFileAtomically(m_folder / "remote_config.json", *c.file);
        }
        m_services = engine::Services::Local(m_folder, {});
        const RemoteConfig& config = Start();
        EXPECT_TRUE(config.IsConfigInitialized()) << c.name;
        EXPECT_EQ(config.IsDataFetched(), c.fetched) << c.name;
        EXPECT_EQ(config.GetString(RemoteConfig::AbTutorialTestKey), c.group) << c.name;
    }
}

class UnavailablePlatform final : public engine::IAnalyticsPlatform {
public:
    void CheckDependenciesAsync(std::function<void(engine::DependencyStatus)> done) override {
        // Answers inside the call, so the result arrives before CheckDependenciesAsync returns.
        done(engine::DependencyStatus::Unavailable);
    }
    void SetCrashCollectionEnabled(bool) override {}
    bool CrashCollectionEnabled() const override { return false; }
    void Update(float) override {}
};

TEST_F(RemoteConfigTest, MissingDependenciesLeaveItUninitialisedAndTheDefaultsAnswer) {
    // The file says "B", so an answer of "A" proves that the defaults were used and not the file.
    engine::WriteFileAtomically(m_folder / "remote_config.json", R"({"ab_tutorial_test": "B"})");
    m_services.analyticsPlatform = std::make_unique<UnavailablePlatform>();
    const RemoteConfig& config = Start();
    EXPECT_FALSE(config.IsConfigInitialized());
    EXPECT_FALSE(config.IsDataFetched());
    EXPECT_EQ(config.GetString(RemoteConfig::AbTutorialTestKey), "A");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "dependencies Unavailable"));
}

} // namespace
} // namespace bridgehold
