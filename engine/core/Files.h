#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the whole file or nothing: the text goes to a temporary file beside the target, is
// flushed to disk and then renamed over it, so a crash mid-write leaves the old file intact.
// Creates missing parent folders. Throws FileError when the write cannot be completed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Appends one line (a newline is added), creating the file and its folder if needed.
void AppendLine(const std::filesystem::path& path, std::string_view line);

} // namespace engine
