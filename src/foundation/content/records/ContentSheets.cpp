/*
 * Converts authored CSV sheets into content folders ready for the container writer. A sheet is
 * read into rows, its header and types row are checked, and the later rows become records whose
 * cells are parsed and then turned into stored text. The first fault stops the whole conversion
 * with an exception, so no partial result is returned. An index folder listing the table names is
 * built alongside and stays first in the result.
 */
#include "src/foundation/content/records/ContentSheets.h"

#include <map>

namespace bridgehold {
namespace {

constexpr const char* kTypesMarker = "Types";

// Spreadsheets export the empty cells right of the last filled one; they mean nothing.
std::vector<std::string> TextsWithoutTrailingEmpties(const CsvRow& row, std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < row.size(); ++i) {
        texts.push_back(row[i].text);
    }
    while (!texts.empty() && texts.back().empty()) {
        texts.pop_back();
    }
    return texts;
}

// Index 0 of the header is the row-name column, so names[j] comes from header[j + 1]. Trailing
// empty names are already cut off, which makes an empty one here a gap between named columns.
std::vector<std::string> ReadColumnNames(const ContentSheet& sheet, const CsvRow& header) {
    std::vector<std::string> names = TextsWithoutTrailingEmpties(header, 1);
    std::map<std::string, int> seenAt;
    for (std::size_t j = 0; j < names.size(); ++j) {
        const CsvCell& cell = header[j + 1];
        if (names[j].empty()) {
            throw ContentSheetException(sheet.file, cell.line, cell.column, "column without a name");
        }
        // emplace leaves an existing entry alone, so on a duplicate `earlier` still holds the
        // column of the first use.
        const auto [earlier, isNew] = seenAt.emplace(names[j], cell.column);
        if (!isNew) {
            throw ContentSheetException(sheet.file, cell.line, cell.column,
                                        "duplicate column name \"" + names[j] + "\" (first in column " +
                                            std::to_string(earlier->second) + ")");
        }
    }
    return names;
}

std::vector<std::string> ReadTypes(const ContentSheet& sheet, const std::vector<CsvRow>& rows, std::size_t columnCount) {
    // front() is valid because ReadCsv returns rows with at least one cell. This line number is
    // used when the sheet ends after its header and there is no second row to point at.
    const int typesLine = rows.front().front().line + 1;
    if (rows.size() < 2 || rows[1].front().text != kTypesMarker) {
        throw ContentSheetException(sheet.file, rows.size() < 2 ? typesLine : rows[1].front().line, 1,
                                    std::string("missing types row: the line after the header must start with \"") +
                                        kTypesMarker + "\"");
    }
    const CsvRow& typesRow = rows[1];
    std::vector<std::string> types = TextsWithoutTrailingEmpties(typesRow, 1);
    for (std::size_t j = 0; j < types.size(); ++j) {
        const CsvCell& cell = typesRow[j + 1];
        if (j >= columnCount) {
            throw ContentSheetException(sheet.file, cell.line, cell.column, "type without a column name");
        }
        if (types[j].empty()) {
            throw ContentSheetException(sheet.file, cell.line, cell.column, "column without a type");
        }
    }
    return types;
}

ContentFolder ConvertSheet(const ContentSheet& sheet) {
    const std::vector<CsvRow> rows = ReadCsv(sheet.csvText, sheet.file);
    if (rows.empty()) {
        throw ContentSheetException(sheet.file, 1, 1, "empty sheet: no header");
    }
    const std::vector<std::string> columnNames = ReadColumnNames(sheet, rows[0]);
    const std::vector<std::string> types = ReadTypes(sheet, rows, columnNames.size());

    ContentFolder folder{sheet.tableName, {}};
    std::map<std::string, int> rowLines;
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const CsvCell& nameCell = row.front();
        if (nameCell.text.empty()) {
            throw ContentSheetException(sheet.file, nameCell.line, 1, "row without a name");
        }
        const auto [earlier, isNew] = rowLines.emplace(nameCell.text, nameCell.line);
        if (!isNew) {
            throw ContentSheetException(sheet.file, nameCell.line, 1,
                                        "duplicate row name \"" + nameCell.text + "\" (first on line " +
                                            std::to_string(earlier->second) + ")");
        }
        std::vector<std::string> cells;
        for (std::size_t i = 1; i < row.size(); ++i) {
            // i counts the row name as 0, so with 2 named columns the cells at 1 and 2 are in
            // range and one at 3 must be empty.
            if (i > columnNames.size() && !row[i].text.empty()) {
                throw ContentSheetException(sheet.file, row[i].line, row[i].column, "cell outside the named columns");
            }
            cells.push_back(row[i].text);
        }

        ContentDataRow record;
        record.name = nameCell.text;
        try {
            // Types go first: AddRow takes the type of a column from them.
            record.AddTypes(columnNames, types);
            record.AddRow(columnNames, cells);
        } catch (const ContentCellException& error) {
            // ColumnIndex leaves out the row name, so 1 is added to index the CSV row and 1 more
            // for the 1-based message: value column 1 is reported as column 3. When no column is
            // given, the row name is blamed.
            const std::size_t csvIndex = error.ColumnIndex() == ContentCellException::npos ? 0 : error.ColumnIndex() + 1;
            const CsvCell& at = csvIndex < row.size() ? row[csvIndex] : nameCell;
            throw ContentSheetException(sheet.file, at.line, static_cast<int>(csvIndex) + 1, error.what());
        }
        // Must follow AddTypes and AddRow, as it writes their results into the texts the container
        // stores.
        record.OnBeforeSerialize();
        folder.records.push_back(std::move(record));
    }
    return folder;
}

} // namespace

std::vector<ContentFolder> ConvertSheets(const std::vector<ContentSheet>& sheets) {
    std::vector<ContentFolder> folders(1, ContentFolder{"SheetsNames", {}});
    std::map<std::string, std::string> fileOfTable;
    for (const ContentSheet& sheet : sheets) {
        const auto [earlier, isNew] = fileOfTable.emplace(sheet.tableName, sheet.file);
        if (!isNew) {
            throw ContentSheetException(sheet.file, 1, 1,
                                        "table \"" + sheet.tableName + "\" is also defined in " + earlier->second);
        }
        ContentDataRow sheetName;
        // Records of the index folder are named by position, "0" for the first sheet, "1" for the
        // second.
        sheetName.name = std::to_string(folders.front().records.size());
        sheetName.types = {{"Name", "String"}};
        sheetName.data = {{"Name", sheet.tableName}};
        sheetName.OnBeforeSerialize();
        folders.front().records.push_back(std::move(sheetName));
        folders.push_back(ConvertSheet(sheet));
    }
    return folders;
}

} // namespace bridgehold
