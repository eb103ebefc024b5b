/*
 * Drives LocalRemoteConfig through its whole cycle against a JSON file in the test's own folder. A
 * fetch is requested, completes in a later Update, and its values reach the getters only after
 * Activate. Until then, and after a failed fetch, the defaults answer.
 */
#include "engine/core/Files.h"
#include "engine/services/LocalRemoteConfig.h"
#include "tests/engine/services/ServiceTest.h"

#include <optional>

namespace engine {
namespace {

class RemoteConfigTest : public testing::ServiceTest {
protected:
    // The default is A while the files carry B, so the answer shows which source it came from.
    RemoteConfigTest() { m_config.SetDefaults({{"ab_tutorial_test", "A"}}); }

    // Asks for a fetch, runs the frame it completes in and answers what it reported.
    std::optional<bool> Fetch() {
        // Stays empty if the callback does not fire within the one Update, so a comparison with
        // false also proves that it ran.
        std::optional<bool> result;
        m_config.FetchAsync([&](bool fetched) { result = fetched; });
        m_config.Update(1.0f / 60.0f);
        return result;
    }

    LocalRemoteConfig m_config{m_folder / "remote_config.json"};
};

TEST_F(RemoteConfigTest, WithoutAFileTheFetchFailsAndDefaultsAnswer) {
    EXPECT_EQ(Fetch(), false);
    EXPECT_FALSE(m_config.LastFetchSucceeded());
    EXPECT_FALSE(m_config.Activate());
    EXPECT_EQ(m_config.GetString("ab_tutorial_test"), "A");
}

TEST_F(RemoteConfigTest, FetchedValuesFromTheFileTakeEffectOnActivate) {
    WriteFileAtomically(m_folder / "remote_config.json", R"({"ab_tutorial_test": "B", "count": 3, "flag": true})");
    std::optional<bool> result;
    m_config.FetchAsync([&](bool fetched) { result = fetched; });
    EXPECT_FALSE(result.has_value()) << "a fetch completes on a later frame";
    m_config.Update(1.0f / 60.0f);
    EXPECT_EQ(result, true);

    // The fetch has succeeded, yet B must stay hidden until Activate.
    EXPECT_EQ(m_config.GetString("ab_tutorial_test"), "A");
    EXPECT_TRUE(m_config.Activate());
    EXPECT_EQ(m_config.GetString("ab_tutorial_test"), "B");
    EXPECT_EQ(m_config.GetInt("count"), 3);
    EXPECT_TRUE(m_config.GetBool("flag"));
}

TEST_F(RemoteConfigTest, BrokenFileIsReportedAndDefaultsStay) {
    // An unclosed object, an array and an empty file. Clearing the log each time keeps one case's
    // warning from satisfying the next.
    for (const char* text : {"{\"ab_tutorial_test\": \"B\"", "[1, 2]", ""}) {
        WriteFileAtomically(m_folder / "remote_config.json", text);
        Log::Clear();
        EXPECT_EQ(Fetch(), false) << text;
        EXPECT_FALSE(m_config.Activate());
        EXPECT_EQ(m_config.GetString("ab_tutorial_test"), "A");
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not a JSON object")) << text;
    }
}

TEST_F(RemoteConfigTest, ValuesOfTheWrongFormAreReportedAndAnswerZero) {
    WriteFileAtomically(m_folder / "remote_config.json", R"({"count": "12x", "flag": "maybe", "nested": {"a": 1}})");
    Fetch();
    m_config.Activate();
    // Checked before any getter runs: the nested object is reported by the fetch or the
    // activation, the other values only when read.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "nested"));
    EXPECT_EQ(m_config.GetInt("count"), 0);
    EXPECT_FALSE(m_config.GetBool("flag"));
    EXPECT_EQ(m_config.GetString("missing"), "");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "count is not a whole number"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "flag is not true or false"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no value for missing"));
}

} // namespace
} // namespace engine
