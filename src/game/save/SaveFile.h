#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bridgehold {

class SaveData;
struct SaveBounds;

// The save file's text: one JSON object on one line, members in the order of SaveData, each
// held to its rule in SaveMembers.h.
namespace SaveFile {

// A real save is a few kilobytes and nests three levels deep; text far past either is no save.
constexpr std::size_t MostBytes = 1024 * 1024;
constexpr int MostNesting = 16;

std::string ToText(const SaveData& data, const SaveBounds& bounds);

// Overwrites the members of `data` that the text holds; the others keep their values. A number
// out of its range is clamped into it, a bad array element is replaced or dropped alone, a
// member of the wrong type keeps the field's value and a member the game does not know is left
// out. Answers one line on each such change, empty when the text was taken as it stands.
// SaveFormatException when the text is not a JSON object, or is too long or too deep to be one.
std::vector<std::string> Read(std::string_view text, SaveData& data, const SaveBounds& bounds);

} // namespace SaveFile

} // namespace bridgehold
