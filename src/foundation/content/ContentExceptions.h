#pragma once
#include <stdexcept>
#include <string>

namespace bridgehold {

// A table, row or column that the content does not have: a wrong name in the code or a missing
// row in a sheet. Callers that tolerate a missing row catch it themselves.
class ContentLookupException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell that cannot be read as the requested type (or a column without a value).
class WrongDataTypeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
