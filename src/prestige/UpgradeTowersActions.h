#pragma once

namespace bridgehold {

// The steps the prestige actions share. What changes the towers' stats or the grid's prices is
// followed by the grid refresh, which makes every tower recompute its values.
namespace UpgradeTowersActions {

void UpgradeAllHp(float multiplier);
void UpgradeAllDmg(float multiplier);
void MultiplyCustomField(float& field, float multiplier);
template <class T>
void AdditionCustomField(T& field, T adder) {
    field += adder;
}
// The grid upgrade manager applies every cell's upgrade again, with its visuals.
void RefreshGrid();

} // namespace UpgradeTowersActions

} // namespace bridgehold
