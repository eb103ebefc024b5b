#pragma once
#include <string_view>

namespace bridgehold {

// Whether JSON text opens more than `most` arrays or objects inside each other. It is asked
// before parsing, so a hostile file cannot make the parser and the tree it builds nest without
// end; it reads the text once and stops at the first level too deep. Brackets inside strings
// do not count.
bool NestsDeeperThan(std::string_view json, int most);

} // namespace bridgehold
