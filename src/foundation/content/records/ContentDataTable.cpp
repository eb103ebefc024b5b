/*
 * Collects parsed rows in an ordered list, converts the list to and from one JSON array text, and
 * searches it by the "id" column.
 */
#include "src/foundation/content/records/ContentDataTable.h"

#include "src/foundation/content/records/CellText.h"

namespace bridgehold {

void ContentDataTable::AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) {
    data.push_back(ParseRow(columnNames, rowData));
}

void ContentDataTable::OnBeforeSerialize() {
    ContentData::OnBeforeSerialize();
    _serializedData = nlohmann::json(data).dump();
}

void ContentDataTable::OnAfterDeserialize() {
    ContentData::OnAfterDeserialize();
    data = nlohmann::json::parse(_serializedData).get<std::vector<nlohmann::json>>();
}

// Scans from the start, so the first of duplicate ids wins. The pointer refers into data and may
// dangle once rows are added or reloaded.
const nlohmann::json* ContentDataTable::GetRow(const std::string& id) const {
    for (const nlohmann::json& row : data) {
        const auto cell = row.find("id");
        if (cell != row.end() && CellText(*cell) == id) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace bridgehold
