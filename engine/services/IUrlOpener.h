#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Opens a web page or a mail draft outside the game. Only absolute http, https and mailto URLs
// in plain ASCII without whitespace or control characters are opened; anything else (file:,
// javascript:, data:, relative paths, the empty text) is refused and logged as a warning. The
// check lives here, before any implementation sees the URL.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // True when the URL was handed on to be opened.
    bool Open(std::string_view url);

protected:
    virtual void OpenChecked(const std::string& url) = 0;
};

// Why a URL may not be opened, or nothing when it may.
std::optional<std::string> WhyRefused(std::string_view url);

// Percent-encodes everything but the unreserved characters, for the parts of a URL built from
// free text (a mail subject or body with spaces, say).
std::string PercentEncode(std::string_view text);

} // namespace engine
