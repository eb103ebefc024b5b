#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's three-level log. Lines go to standard error and are also kept in memory, so that
// tests can read what was reported without scraping a stream.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static void Clear();
    // Off in unit tests that only want the kept lines; on by default.
    static void SetEcho(bool echo);
    static bool Contains(LogLevel level, std::string_view fragment);
};

const char* ToString(LogLevel level);

} // namespace engine
