#pragma once
#include <cstdint>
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
// flushed to disk and then renamed over it, and the folder is flushed too, so that neither a
// crash mid-write nor a power cut after the rename leaves anything but the old file or the new.
// Creates missing parent folders. Throws FileError when the write cannot be completed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Copies `from` to `to` the way WriteFileAtomically writes, streaming, so a file of any size
// costs no more memory than a buffer. Throws FileError when `from` cannot be read to its end or
// the copy cannot be completed; `to` then is as it was.
void CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole file, or nothing when it does not exist or cannot be read (a folder, say).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Appends one line (a newline is added), creating the file and its folder if needed.
void AppendLine(const std::filesystem::path& path, std::string_view line);

// How many files the functions above have written or appended to so far, in this process. A
// platform whose files live in memory until it stores them (the browser) stores them when this
// moves.
std::uint64_t WrittenFileCount();

} // namespace engine
