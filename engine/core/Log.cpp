/*
 * Keeps recent log lines in one process-wide list and echoes them to standard error. The three
 * level shorthands go through Write, which trims, stores and then prints, so Lines and Contains
 * see a line even with the echo off.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Only the most recent lines are kept: a long play session must not grow memory without bound.
constexpr std::size_t kKeptLines = 4096;

std::vector<LogLine>& KeptLines() {
    static std::vector<LogLine> lines;
    return lines;
}

bool& Echo() {
    static bool echo = true;
    return echo;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& lines = KeptLines();
    if (lines.size() == kKeptLines) {
        // Dropping the oldest 2048 at once, not one per call, keeps the shifting rare: at 4096
        // lines the list falls to 2048, then grows to 2049.
        lines.erase(lines.begin(), lines.begin() + kKeptLines / 2);
    }
    lines.push_back({level, std::string(text)});
    if (Echo()) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::Lines() { return KeptLines(); }
void Log::Clear() { KeptLines().clear(); }
void Log::SetEcho(bool echo) { Echo() = echo; }

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const auto& line : KeptLines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine
