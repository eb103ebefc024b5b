#pragma once
#include <stdexcept>

namespace bridgehold {

// The save file's text is not a JSON object, so nothing in it can be trusted.
class SaveFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
