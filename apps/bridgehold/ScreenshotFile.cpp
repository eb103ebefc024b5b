/*
 * Decides whether a picture may be written to a path by checking the name, then the folder, then
 * whatever already stands there. The first failed check gives the message.
 */
#include "apps/bridgehold/ScreenshotFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <system_error>

namespace bridgehold {
namespace {

constexpr std::array<char, 8> kPngSignature{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

// A file shorter than eight bytes, or one that cannot be opened, makes the read fail and counts as
// no PNG. Binary mode keeps the line-end bytes of the signature from being translated.
bool IsPng(const std::filesystem::path& file) {
    std::array<char, 8> start{};
    std::ifstream in(file, std::ios::binary);
    return in.read(start.data(), start.size()) && start == kPngSignature;
}

} // namespace

std::optional<std::string> ScreenshotFileProblem(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing lets "Shot.PNG" through. The character goes through unsigned char because
    // tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png" || file.stem().empty()) {
        return "a screenshot is written only to a file named *.png";
    }
    std::error_code error;
    // A bare "shot.png" has no parent path, so the current folder is checked instead.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error)) {
        return "there is no folder " + folder.string();
    }
    const auto status = std::filesystem::status(file, error);
    // A folder named "x.png" is refused as well, since it is not a regular file.
    if (std::filesystem::exists(status) && !(std::filesystem::is_regular_file(status) && IsPng(file))) {
        return file.string() + " exists and is not a PNG picture; it is left as it is";
    }
    return std::nullopt;
}

} // namespace bridgehold
