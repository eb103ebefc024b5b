#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace bridgehold {

// Where a screenshot may be written. A script may name any place, so a picture never lands
// where it would destroy something: the name must end in ".png", its folder must already
// exist, and a file already there is replaced only when it is a PNG picture itself. A save, a
// setting or any other file can therefore never be written over, in the data folder or outside.
// Answers what is wrong with `file`, or nothing when it may be written.
std::optional<std::string> ScreenshotFileProblem(const std::filesystem::path& file);

} // namespace bridgehold
