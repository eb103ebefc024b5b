#pragma once
#include <filesystem>
#include <optional>

namespace bridgehold {

// The copies of saves the game could not take as they stood. The first is "data.json.broken",
// later ones "data.json.broken.2", ".3" and on: a newer copy never overwrites an older one, and
// only the last KeptCopies stay.
namespace BrokenSaves {

constexpr int KeptCopies = 5;

// Copies the save beside it under the next free name, unless the newest copy already holds the
// same bytes (the same file met again, in this run or the last). Answers where the bytes are
// kept, or nothing when they could not be copied (the save cannot be read, or nothing can be
// written beside it).
std::optional<std::filesystem::path> Keep(const std::filesystem::path& save);

} // namespace BrokenSaves

} // namespace bridgehold
