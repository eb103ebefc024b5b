#pragma once
#include "src/foundation/content/records/ContentSheets.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bridgehold {

class ContentContainerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shipped form of the content: one JSON document holding the folders in order, each record
// with its name and its two JSON texts, one record per line so the file diffs well.
std::string WriteContainer(const std::vector<ContentFolder>& folders);
// Parses the records back (OnAfterDeserialize); a damaged container is a ContentContainerException.
std::vector<ContentFolder> ReadContainer(std::string_view text);

} // namespace bridgehold
