#pragma once
#include "src/foundation/content/records/ContentData.h"

namespace bridgehold {

// A whole table in one record, rows in sheet order.
class ContentDataTable : public ContentData {
public:
    std::vector<nlohmann::json> data;
    std::string _serializedData;

    void AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    // The first row whose "id" reads as `id` (numbers in their plain form, so 3 matches "3");
    // null when no row has it.
    const nlohmann::json* GetRow(const std::string& id) const;
};

} // namespace bridgehold
