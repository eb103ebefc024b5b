#include "engine/core/Files.h"
#include "engine/services/IAnalyticsPlatform.h"
#include "engine/services/Services.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/analytics/AnalyticsIntegration.h"
#include "src/analytics/AttributionEvent.h"
#include "src/foundation/services/GameServices.h"
#include "tests/engine/core/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <thread>

namespace bridgehold {
namespace {

using Json = nlohmann::json;

// A platform whose dependency check completes when the test says so, from any thread.
class HeldPlatform final : public engine::IAnalyticsPlatform {
public:
    void CheckDependenciesAsync(std::function<void(engine::DependencyStatus)> done) override { check = std::move(done); }
    void SetCrashCollectionEnabled(bool) override {}
    bool CrashCollectionEnabled() const override { return false; }
    void Update(float) override {}

    std::function<void(engine::DependencyStatus)> check;
};

// A game with its own services, whose dependency check waits for the test.
class AnalyticsTest : public engine::testing::EngineTest {
protected:
    AnalyticsTest() {
        auto platform = std::make_unique<HeldPlatform>();
        m_platform = platform.get();
        m_services.analyticsPlatform = std::move(platform);
    }

    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::istringstream text(engine::ReadWholeFile(m_folder / "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }
    // The events each sink got, in file order.
    std::vector<std::string> EventsOf(const std::string& sink) const {
        std::vector<std::string> events;
        for (const Json& line : Lines()) {
            if (line["sink"] == sink && line.contains("event")) {
                events.push_back(line["event"]);
            }
        }
        return events;
    }

    engine::Services m_services = engine::Services::Local(m_folder, {});
    HeldPlatform* m_platform = nullptr;
    GameServicesScope m_scope{m_engine, m_services};
};

class AnalyticsCheckTest : public AnalyticsTest, public ::testing::WithParamInterface<engine::DependencyStatus> {};

// Whatever the check answers, the held events go in the order sent, and later ones at once;
// the attribution and social services never wait.
TEST_P(AnalyticsCheckTest, HeldEventsGoInOrderOnceTheCheckCompletesWhateverItsAnswer) {
    Analytics::CreateEvent("first", 0).Send();
    Analytics::CreateEvent("second", 0).Send();
    EXPECT_TRUE(EventsOf("analytics").empty());
    EXPECT_EQ(EventsOf("attribution"), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(EventsOf("social"), (std::vector<std::string>{"first", "second"}));

    ASSERT_TRUE(m_platform->check);
    m_platform->check(GetParam());
    Analytics::CreateEvent("third", 0).Send();
    EXPECT_EQ(EventsOf("analytics"), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(EventsOf("social"), (std::vector<std::string>{"first", "second", "third"}));
}

INSTANTIATE_TEST_SUITE_P(EitherAnswer, AnalyticsCheckTest,
                         ::testing::Values(engine::DependencyStatus::Available, engine::DependencyStatus::Unavailable));

// The check may complete on a worker thread while the game goes on sending: every event arrives
// once, and the game's own order holds.
TEST_F(AnalyticsTest, ACheckCompletingOnAnotherThreadLosesNoEvent) {
    Analytics::CreateEvent("0", 0).Send();
    std::thread checker([this] { m_platform->check(engine::DependencyStatus::Available); });
    for (int i = 1; i < 200; ++i) {
        Analytics::CreateEvent(std::to_string(i), 0).Send();
    }
    checker.join();
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(EventsOf("analytics"), expected);
    EXPECT_TRUE(AnalyticsIntegration::GetInstance().IntegrationChecked());
}

TEST_F(AnalyticsTest, ParametersReachEachServiceInItsOwnFormAndExtraOnesWarnOnce) {
    // Without a platform there is no check to wait for.
    m_platform = nullptr;
    m_services.analyticsPlatform.reset();
    Analytics::CreateEvent("pack", 2)
        .AddParam("kind", "GSmall")
        .AddParam("gold", 12.5)
        .AddParam("extra", 1.0)
        .AddParam("more", "x")
        .Send();
    Analytics::CreateEvent("none", 0).AddParam("gold", 3.0).Send();

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    const Json onlyTwo = {{"kind", "GSmall"}, {"gold", 12.5}};
    EXPECT_EQ(lines[0]["sink"], "analytics");
    EXPECT_EQ(lines[0]["parameters"], onlyTwo) << "slots past the count stay empty";
    const Json asText = {{"kind", "GSmall"}, {"gold", "12.5"}, {"extra", "1"}, {"more", "x"}};
    EXPECT_EQ(lines[1]["parameters"], asText);
    const Json boxed = {{"kind", "GSmall"}, {"gold", 12.5}, {"extra", 1.0}, {"more", "x"}};
    EXPECT_EQ(lines[2]["parameters"], boxed);
    EXPECT_TRUE(lines[3]["parameters"].empty()) << "an event made without parameters has no slot";

    int warnings = 0;
    for (const auto& line : engine::Log::Lines()) {
        warnings += line.level == engine::LogLevel::Warning && line.text.find("has room for") != std::string::npos;
    }
    EXPECT_EQ(warnings, 2) << "once per event, not per parameter";
}

TEST(AttributionNumberTest, NumbersGoAsAtMostTwoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"}, {3, "3"}, {0, "0"}, {0.004, "0"}, {-0.004, "0"}, {2.999, "3"}, {-1.25, "-1.25"}, {1e6, "1000000"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatUpToTwoDecimals(value), text) << value;
    }
}

// Without services (a manager tested on its own) events go nowhere and nothing waits.
class AnalyticsWithoutServicesTest : public engine::testing::EngineTest {};

TEST_F(AnalyticsWithoutServicesTest, EventsAreDroppedAndNothingIsHeld) {
    ASSERT_EQ(GameServices(), nullptr);
    EXPECT_NO_THROW(Analytics::CreateEvent("Slot_unlock_3", 0).Send());
    EXPECT_TRUE(AnalyticsIntegration::GetInstance().IntegrationChecked());
}

} // namespace
} // namespace bridgehold
