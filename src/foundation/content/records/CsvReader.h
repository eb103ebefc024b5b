#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bridgehold {

// A spreadsheet that cannot be read or converted; the message starts with "file:line:column: "
// so that a build log points straight at the cell.
class ContentSheetException : public std::runtime_error {
public:
    ContentSheetException(const std::string& file, int line, int column, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message) {}
};

struct CsvCell {
    std::string text;
    int line = 0;   // 1-based, where the cell starts
    int column = 0; // 1-based cell position in its row
};

using CsvRow = std::vector<CsvCell>;

// Comma-separated values as spreadsheets export them: a field in double quotes may hold commas,
// line breaks and doubled quotes (""). Lines may end in LF or CRLF; blank lines are skipped.
std::vector<CsvRow> ReadCsv(std::string_view text, const std::string& file);

} // namespace bridgehold
