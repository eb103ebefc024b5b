#pragma once
#include <stdexcept>

namespace bridgehold {

// The combat world was asked for while no gameplay scene holds one.
class CombatWorldMissingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A tower's entity bridge handed a tower of another kind than its own.
class WrongTowerKindException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
