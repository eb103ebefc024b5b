/*
 * Splits CSV text into rows of cells that remember where they started, in a single pass over the
 * bytes. The main loop gathers characters into the current cell; a comma closes the cell and a
 * line feed closes the row as well, through two local functions that share the row, cell and
 * position variables. Quoted cells are consumed whole by an inner loop, so commas and line breaks
 * in them do not reach that logic. Cells are checked for valid UTF-8 as they are closed.
 */
#include "src/foundation/content/records/CsvReader.h"

namespace bridgehold {
namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF. The records container is JSON, which holds nothing else.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        std::size_t length = 1;
        char32_t point = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, point = lead & 0x0F;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2, point = lead & 0x1F;
        } else if (lead >= 0x80) {
            // 0x80 to 0xC1 and 0xF5 upwards cannot start a character; refusing 0xC0 and 0xC1 here
            // also covers overlong two-byte forms.
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (byte(i + k) & 0x3F);
        }
        // E0 80 80 decodes to 0 and is overlong; F4 90 80 80 decodes to 0x110000 and is out of
        // range.
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::vector<CsvRow> ReadCsv(std::string_view text, const std::string& file) {
    std::vector<CsvRow> rows;
    CsvRow row;
    int line = 1;
    CsvCell cell{"", line, 1};
    std::size_t cellStart = 0; // a quote opens a cell only as its first character
    std::size_t rowStart = 0;  // a row with no characters at all is a blank line

    const auto endCell = [&](std::size_t next) {
        if (!IsUtf8(cell.text)) {
            throw ContentSheetException(file, cell.line, cell.column, "the cell is not UTF-8 text");
        }
        row.push_back(cell);
        cell = CsvCell{"", line, static_cast<int>(row.size()) + 1};
        cellStart = next;
    };
    const auto endRow = [&](std::size_t end, std::size_t next) {
        // The last cell has no comma after it, so it is closed here. A line holding just "," still
        // counts as a row, with two empty cells.
        if (end > rowStart) {
            endCell(next);
            rows.push_back(std::move(row));
        }
        row.clear();
        ++line;
        cell = CsvCell{"", line, 1};
        cellStart = rowStart = next;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' && i == cellStart) {
            const int quoteLine = line;
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    throw ContentSheetException(file, quoteLine, cell.column, "quoted cell is never closed");
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell.text.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') {
                    ++line;
                }
                cell.text.push_back(text[i]);
                ++i;
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                throw ContentSheetException(file, line, cell.column, "text after the closing quote of a cell");
            }
            // i stays on the separator or line end, which the next pass handles.
            continue;
        }
        if (c == ',') {
            endCell(i + 1);
        } else if (c == '\n') {
            // For "a\r\n" the row ends at 1, before the CR, so a line of CRLF alone is seen as
            // blank.
            const bool crlf = i > rowStart && text[i - 1] == '\r';
            endRow(crlf ? i - 1 : i, i + 1);
        } else if (c != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
            cell.text.push_back(c);
        }
        ++i;
    }
    // Closes a last line without a line break; after a final LF, rowStart equals the text size and
    // nothing is added.
    endRow(text.size(), text.size());
    return rows;
}

} // namespace bridgehold
