#pragma once
#include <stdexcept>

namespace bridgehold {

// A value of an enumeration that the code has no branch for (a tower type 3, say).
class NotImplementedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tower templates or start-up order that cannot work: a template of the wrong kind, a missing
// renderer, upgrade values made too early. Nobody catches these; they stop the start-up.
class TowerConfigurationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stat record handed to a tower or asked for that does not fit it.
class TowerValueException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
