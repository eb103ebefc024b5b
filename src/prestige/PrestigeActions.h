#pragma once
#include "src/prestige/PrestigeButtonData.h"

#include <functional>
#include <string_view>
#include <vector>

namespace bridgehold {

// What a bought prestige node does, by its action key: each multiplies or adds to one field of
// GlobalUpgrades, and those that change tower stats or grid prices refresh the grid after.
namespace PrestigeActions {

using Action = std::function<void(const PrestigeArgument&)>;

// PrestigeContentException "Nie znaleziono akcji '<key>'" for a key that names no action. The
// action raises PrestigeContentException, and changes nothing, when handed an argument of
// another type than it takes.
Action Actions(std::string_view key);
// Every key there is, in the order of the table.
std::vector<std::string_view> Keys();

} // namespace PrestigeActions

} // namespace bridgehold
