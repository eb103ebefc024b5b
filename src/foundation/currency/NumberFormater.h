#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bridgehold {

// The short money notation used all over the interface: three significant figures and a suffix
// per thousands group (1234 -> "1.23k", 12345 -> "12.3k", 123456 -> "123k").
//
// Amounts of 10^120 and more are past the last suffix: they stay on "ef" and show the whole
// count of 10^117 with thousands separators (10^120 -> "1,000ef"), so the text keeps growing with
// the amount instead of inventing suffixes the players have never seen. Infinite amounts read "∞".
//
// Every text is culture-neutral: "." as the decimal point, "," between thousands, "-" as minus.
class NumberFormater {
public:
    static std::string GetText(double value);
    // Like GetText but never shows more than the amount: 1999 -> "1.99k" where GetText says "2k".
    static std::string GetGoldRoundedDown(double value);
    static std::string GetText(std::uint64_t value);
    static std::string GetText(int value);
    static std::string GetText(float value);
    static std::string GetTextN0(float value);

    // At most numberOfDigits decimals (0, 1 or 2), rounded, trailing zeros dropped.
    static std::string GetText(double value, int numberOfDigits);
    static std::string WithDigits(double value, int numberOfDigits);
    static std::string WithDigits(float value, int numberOfDigits);

    // Rounded to a whole number, with thousands separators: 1234567 -> "1,234,567".
    static std::string WithoutDigits(int value);
    static std::string WithoutDigits(float value);
    static std::string WithoutDigits(double value);

private:
    static constexpr std::array<std::string_view, 40> m_sufixes = {
        "",   "k",  "m",  "b",  "t",  "q",  "r",  "s",  "u",  "v",  "w",  "x",  "y",  "z",
        "aa", "ab", "ac", "ad", "ae", "af", "ba", "bb", "bc", "bd", "be", "bf", "ca", "cb",
        "cc", "cd", "ce", "cf", "da", "db", "dc", "dd", "de", "df", "ea", "ef"};

    static std::string WholeNumberText(double positive);
};

} // namespace bridgehold
