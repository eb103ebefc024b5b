#pragma once
#include <string>
#include <string_view>

namespace bridgehold {

class SaveData;

// The save file's text: one JSON object on one line, members in the order of SaveData.
namespace SaveFile {

std::string ToText(const SaveData& data);

// Overwrites the members of `data` that the text holds; the others keep their values. A member
// of the wrong type or out of range is reported as an error and keeps its value too.
// SaveFormatException when the text is not a JSON object.
void Read(std::string_view text, SaveData& data);

} // namespace SaveFile

} // namespace bridgehold
