#pragma once
#include "src/foundation/content/records/ContentData.h"

namespace bridgehold {

// One row of a table; its name is the row name.
class ContentDataRow : public ContentData {
public:
    // Column name -> value (number, boolean, text, JSON value or null), as a JSON object.
    nlohmann::json data = nlohmann::json::object();
    std::string _serializedData;

    void AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;
};

} // namespace bridgehold
