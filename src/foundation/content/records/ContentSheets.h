#pragma once
#include "src/foundation/content/records/ContentDataRow.h"
#include "src/foundation/content/records/CsvReader.h"

#include <string>
#include <vector>

namespace bridgehold {

// A table as authored: content/tables/<tableName>.csv.
//   line 1   the header: the row-name column, then the column names
//   line 2   the types row: "Types", then each column's type ("Number", "Boolean", "JSON", other
//            names are text); it may be shorter than the header, which leaves the remaining
//            columns without type and without value
//   line 3+  one row per line: the row name, then the cells
struct ContentSheet {
    std::string tableName;
    std::string file; // for messages
    std::string csvText;
};

// The records of one content folder, in load order.
struct ContentFolder {
    std::string name;
    std::vector<ContentDataRow> records;
};

// The folder "SheetsNames" (one record per table, column "Name" holding the table name), then one
// folder of row records per table, in the order given. Every fault in a sheet is a
// ContentSheetException naming its file, line and column.
std::vector<ContentFolder> ConvertSheets(const std::vector<ContentSheet>& sheets);

} // namespace bridgehold
