#pragma once
#include <string>
#include <vector>

namespace bridgehold::scenes {

// The forty tower templates, blocks of ten levels per type: ids 0-9 walls, 10-19 turrets,
// 20-29 mortars, 30-39 teslas. Each grows with its level, so a merge shows at a glance.
void RegisterTowerTemplates();
// Their names in id order, as the tower manager's template list takes them.
std::vector<std::string> TowerTemplateNames();

} // namespace bridgehold::scenes
