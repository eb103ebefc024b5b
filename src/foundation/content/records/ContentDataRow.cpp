/*
 * Keeps a single row as a JSON object keyed by column name, merging what AddRow parses into it and
 * converting it to and from its stored text.
 */
#include "src/foundation/content/records/ContentDataRow.h"

namespace bridgehold {

void ContentDataRow::AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) {
    nlohmann::json row = ParseRow(columnNames, rowData);
    for (auto& [column, value] : row.items()) {
        // AddRow may be called repeatedly for different columns; a column already present is
        // refused, not overwritten.
        if (data.contains(column)) {
            throw ContentCellException("column \"" + column + "\" is already in row \"" + name + "\"");
        }
        data[column] = std::move(value);
    }
}

void ContentDataRow::OnBeforeSerialize() {
    ContentData::OnBeforeSerialize();
    _serializedData = data.dump();
}

void ContentDataRow::OnAfterDeserialize() {
    ContentData::OnAfterDeserialize();
    data = nlohmann::json::parse(_serializedData);
}

} // namespace bridgehold
