/*
 * Checks which URLs LocalUrlOpener accepts, that it records just those, and how refusals are
 * logged. PercentEncode is tested with it, since its output has to pass the same check when placed
 * in a mail link.
 */
#include "engine/services/LocalUrlOpener.h"
#include "tests/engine/services/ServiceTest.h"

namespace engine {
namespace {

using UrlOpenerTest = testing::ServiceTest;

TEST_F(UrlOpenerTest, OnlyWebPagesAndMailLinksAreOpened) {
    // The upper-case HTTP shows that the scheme is matched without regard to case.
    const std::vector<std::string> accepted = {
        "https://bridgehold.example/privacy-policy/",
        "HTTP://bridgehold.example",
        "https://store.example/apps/details?id=com.bridgehold.game",
        "mailto:support@bridgehold.example?subject=Vantorel%20Feedback",
    };
    // Covers missing or forbidden schemes, nothing usable after the scheme, and spaces, control
    // characters or non-ASCII bytes. The explicit length 29 is 27 characters of URL plus the NUL
    // and the x; without it the string would end at the NUL and look acceptable.
    const std::vector<std::string> refused = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "data:text/html,<script>x</script>",
        "/etc/passwd",
        "privacy-policy/",
        "//bridgehold.example/",
        "https://",
        "https:///path",
        "http:bridgehold.example",
        "mailto:",
        "mailto:?subject=x",
        "https://bridgehold.example/a b",
        "https://bridgehold.example/\n",
        "https://bridgehold.example/\t",
        std::string("https://bridgehold.example/\0x", 29),
        "https://bridgehold.example/\x7f",
        "https://bridgehold.example/\xc2\xa0",
    };
    LocalUrlOpener opener;
    for (const auto& url : accepted) {
        EXPECT_TRUE(opener.Open(url)) << url;
    }
    for (const auto& url : refused) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    // Equality also proves that no refused URL was recorded.
    EXPECT_EQ(opener.Opened(), accepted);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "the scheme javascript: is not allowed"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "the scheme file: is not allowed"));
    // A refused URL is logged with its control characters spelled out, never raw.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "bridgehold.example/\\x0a"));
}

TEST(PercentEncodeTest, EncodesAllButUnreservedCharacters) {
    EXPECT_EQ(PercentEncode("Vantorel Feedback"), "Vantorel%20Feedback");
    EXPECT_EQ(PercentEncode("a-b_c.d~e"), "a-b_c.d~e");
    // Encoding works byte by byte, so the two UTF-8 bytes of one accented letter become %C3%A9.
    EXPECT_EQ(PercentEncode("?&=/:\xc3\xa9"), "%3F%26%3D%2F%3A%C3%A9");
    EXPECT_FALSE(WhyRefused("mailto:a@b.example?body=" + PercentEncode("Tell us how u feel.\n")).has_value());
}

} // namespace
} // namespace engine
