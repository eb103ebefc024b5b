#pragma once
#include <stdexcept>

namespace bridgehold {

// The "Grid" or "GridThresholds" table does not fit the scene's cells or cannot describe a
// slope: the game cannot price or rate its cells.
class GridContentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A question or an operation the grid cannot answer in its current state, such as the nearest
// cell of a grid that has none.
class GridException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
