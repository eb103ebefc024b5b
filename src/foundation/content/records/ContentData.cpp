/*
 * Turns the text cells of a table into typed JSON values and keeps the column types they were
 * parsed with. AddTypes has to run before a row is parsed, since ParseRow looks up the type of a
 * column and passes it with the cell to ParseCell. A bad cell is reported as a
 * ContentCellException, to which ParseRow adds the column index. The types map and its text form
 * are not kept in step automatically: OnBeforeSerialize and OnAfterDeserialize copy one to the
 * other.
 */
#include "src/foundation/content/records/ContentData.h"

#include "src/foundation/content/records/InvariantNumber.h"
#include "src/foundation/content/records/JsonNesting.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace bridgehold {
namespace {

// A table's JSON cells hold small lists and records; nothing real comes near this.
constexpr int MostJsonNesting = 32;

// Accepts an optional minus, at least one digit, and optionally a point followed by at least one
// digit up to the end of the text. "-2.5" passes; "+1", ".5", "5." and "1e3" do not.
bool IsPlainDecimal(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const auto digitsFrom = [&text](std::size_t from) {
        std::size_t to = from;
        while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) {
            ++to;
        }
        return to;
    };
    const std::size_t integerEnd = digitsFrom(i);
    if (integerEnd == i) {
        return false;
    }
    if (integerEnd == text.size()) {
        return true;
    }
    if (text[integerEnd] != '.') {
        return false;
    }
    const std::size_t fractionEnd = digitsFrom(integerEnd + 1);
    return fractionEnd > integerEnd + 1 && fractionEnd == text.size();
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void ContentData::OnBeforeSerialize() {
    serializedTypes = nlohmann::json(types).dump();
}

void ContentData::OnAfterDeserialize() {
    types = nlohmann::json::parse(serializedTypes).get<std::map<std::string, std::string>>();
}

void ContentData::AddTypes(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) {
    if (rowData.size() > columnNames.size()) {
        // The index is that of the first surplus cell: with 2 names and 3 types it is 2.
        throw ContentCellException("type without a column name", columnNames.size());
    }
    types.clear();
    for (std::size_t j = 0; j < rowData.size(); ++j) {
        types[columnNames[j]] = rowData[j];
    }
}

nlohmann::json ContentData::ParseCell(const std::string& type, const std::string& cellValue) {
    // These names are case-sensitive; another type, "number" included, keeps the cell as text, so
    // an empty one stays an empty string instead of null.
    const bool typed = type == "Number" || type == "Boolean" || type == "JSON";
    if (!typed) {
        return cellValue;
    }
    if (cellValue.empty()) {
        return nullptr;
    }
    if (type == "Number") {
        if (!IsPlainDecimal(cellValue)) {
            throw ContentCellException("\"" + cellValue + "\" is not a Number (a plain decimal such as 12 or -2.5)");
        }
        // The syntax is already checked, so this guards against digits that overflow a double,
        // such as a 1 followed by 400 zeros.
        const std::optional<double> value = ParseInvariantDouble(cellValue);
        if (!value) {
            throw ContentCellException("\"" + cellValue + "\" is out of the range of a Number");
        }
        return *value;
    }
    if (type == "Boolean") {
        const std::string lower = Lowercase(cellValue);
        if (lower == "true" || lower == "false") {
            return lower == "true";
        }
        throw ContentCellException("\"" + cellValue + "\" is not a Boolean (True or False)");
    }
    // Nesting is bounded before parsing: the records container is written by a recursive dump.
    if (NestsDeeperThan(cellValue, MostJsonNesting)) {
        throw ContentCellException("the JSON nests deeper than " + std::to_string(MostJsonNesting) + " levels");
    }
    try {
        return nlohmann::json::parse(cellValue);
    } catch (const nlohmann::json::exception& error) {
        throw ContentCellException("\"" + cellValue + "\" is not JSON: " + error.what());
    }
}

nlohmann::json ContentData::ParseRow(const std::vector<std::string>& columnNames,
                                     const std::vector<std::string>& rowData) const {
    static const std::string kMissingCell;
    nlohmann::json row = nlohmann::json::object();
    // Columns past the number of types get no key at all. A row shorter than the typed columns is
    // filled up with empty cells: null for Number, Boolean and JSON, an empty string for text.
    for (std::size_t j = 0; j < types.size() && j < columnNames.size(); ++j) {
        const std::string& column = columnNames[j];
        if (row.contains(column)) {
            throw ContentCellException("column \"" + column + "\" appears twice", j);
        }
        const auto type = types.find(column);
        const std::string& typeName = type != types.end() ? type->second : kMissingCell;
        try {
            row[column] = ParseCell(typeName, j < rowData.size() ? rowData[j] : kMissingCell);
        } catch (const ContentCellException& error) {
            // ParseCell does not know its column, so the error is thrown again with j.
            throw ContentCellException(error.what(), j);
        }
    }
    return row;
}

} // namespace bridgehold
