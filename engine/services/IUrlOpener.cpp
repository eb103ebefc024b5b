/*
 * Screens each URL before it is handed on. Open asks WhyRefused for a reason: if there is one it
 * is logged and the call ends, otherwise the URL goes unchanged to OpenChecked, which the
 * implementation supplies. WhyRefused checks the bytes first, then the scheme, then what follows
 * the colon, and the later steps rely on the earlier ones. PercentEncode stands apart, for callers
 * putting a URL together.
 */
#include "engine/services/IUrlOpener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes = {"http", "https", "mailto"};
constexpr std::size_t kLoggedLength = 200;

// ASCII only, whatever the locale says is a letter.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
bool IsSchemeCharacter(char c) { return IsLetterOrDigit(c) || c == '+' || c == '-' || c == '.'; }

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// A refused URL may hold anything; the log gets it with its odd bytes spelled out and cut short.
std::string Printable(std::string_view url) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char c : url.substr(0, kLoggedLength)) {
        // Plain char may be signed, and a negative value would index outside kHex. Byte 0x0a comes
        // out as \x0a: high half 0, low half a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xf];
        } else {
            text += c;
        }
    }
    if (url.size() > kLoggedLength) {
        text += "...";
    }
    return text;
}

} // namespace

std::optional<std::string> WhyRefused(std::string_view url) {
    if (url.empty()) {
        return "the URL is empty";
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) {
            return "the URL holds whitespace, control characters or bytes outside ASCII";
        }
    }
    // The order of the tests matters: npos is no valid offset for all_of, and url[0] exists
    // because the empty text was refused above.
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || !IsLetter(url[0]) ||
        !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeCharacter)) {
        return "the URL has no scheme";
    }
    // Compared in lower case, so "HTTPS" matches too; the URL itself keeps its case.
    const std::string scheme = Lowercase(url.substr(0, colon));
    if (std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) == kOpenableSchemes.end()) {
        return "the scheme " + scheme + ": is not allowed";
    }
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") {
        if (rest.empty() || rest.front() == '?') {
            return "the mail link has no address";
        }
        return std::nullopt;
    }
    if (!rest.starts_with("//") || rest.size() == 2 || rest.find_first_of("/?#", 2) == 2) {
        return "the URL has no host";
    }
    return std::nullopt;
}

bool IUrlOpener::Open(std::string_view url) {
    if (const auto reason = WhyRefused(url)) {
        Log::Warning("Refused to open URL \"" + Printable(url) + "\": " + *reason);
        return false;
    }
    OpenChecked(std::string(url));
    return true;
}

// Works byte by byte: a space (0x20) becomes %20, and the UTF-8 bytes c3 a9 become %C3%A9. A
// percent sign becomes %25, so encoding a text twice changes it.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        }
    }
    return encoded;
}

} // namespace engine
