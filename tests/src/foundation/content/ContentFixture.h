#pragma once
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/records/ContentContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace bridgehold::testing {

// Tables written as CSV in the test, run through the same conversion as the shipped ones.
inline std::string ContainerOf(const std::vector<std::pair<std::string, std::string>>& tables) {
    std::vector<ContentSheet> sheets;
    for (const auto& [name, csv] : tables) {
        sheets.push_back(ContentSheet{name, name + ".csv", csv});
    }
    return WriteContainer(ConvertSheets(sheets));
}

inline void LoadTables(const std::vector<std::pair<std::string, std::string>>& tables) {
    ContentImportManager::LoadForTests(ContainerOf(tables));
}

} // namespace bridgehold::testing
