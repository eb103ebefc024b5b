/*
 * Imports content tables from a container and hands out single cells, by table, row and column, as
 * typed values. The constructor takes the table names from the SheetsNames folder and moves the
 * records of each listed table into a map of rows. The number and Gold getters go through
 * TypedText, which finds the row and the cell's text, and then parse that text themselves. A
 * missing table or row throws ContentLookupException, a cell that does not parse
 * WrongDataTypeException.
 */
#include "src/foundation/content/ContentImportManager.h"

#include "engine/core/Log.h"
#include "src/foundation/content/ContentExceptions.h"
#include "src/foundation/content/EmbeddedContent.h"
#include "src/foundation/content/records/CellText.h"
#include "src/foundation/content/records/ContentContainer.h"
#include "src/foundation/content/records/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace bridgehold {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string CellName(std::string_view folderName, std::string_view assetName, std::string_view key) {
    return "table " + Quoted(folderName) + ", row " + Quoted(assetName) + ", column " + Quoted(key);
}

// The whole text must be one number: from_chars skips no leading spaces and takes no plus sign,
// and the stop check refuses leftovers. So 12 is read, while 12.5 and empty text throw, as do a
// value outside the type's range and a minus sign for an unsigned type.
template <class Integer>
Integer ParseInteger(const std::string& text, const std::string& cellName, const char* typeName) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        throw WrongDataTypeException(cellName + " holds " + Quoted(text) + ", not " + typeName);
    }
    return value;
}

} // namespace

ContentImportManager::ContentImportManager() : ContentImportManager(EmbeddedContent()) {}

ContentImportManager::ContentImportManager(std::string_view container) {
    std::vector<ContentFolder> folders = ReadContainer(container);
    // Gives the first folder of that name, or null. The pointer leads into folders, which must not
    // grow or shrink while it is in use.
    const auto findFolder = [&folders](const std::string& name) -> ContentFolder* {
        for (ContentFolder& folder : folders) {
            if (folder.name == name) {
                return &folder;
            }
        }
        return nullptr;
    };

    std::vector<std::string> tableNames;
    // Without this folder no table is imported, and every later lookup throws.
    if (const ContentFolder* sheetsNames = findFolder("SheetsNames")) {
        for (const ContentDataRow& record : sheetsNames->records) {
            // A Name that yields no text falls back to the default here, so two such records trip
            // the duplicate check below.
            tableNames.push_back(CellText(record.data.value("Name", nlohmann::json())).value_or(""));
        }
    }
    engine::Log::Info("Folders read successfully");

    for (const std::string& tableName : tableNames) {
        const auto [table, isNew] = m_importedData.emplace(tableName, Rows());
        if (!isNew) {
            throw ContentContainerException("Table " + Quoted(tableName) + " is listed twice in SheetsNames");
        }
        // A listed table without a folder stays as an empty one: it is found and has 0 rows, but
        // any row lookup in it throws.
        if (ContentFolder* folder = findFolder(tableName)) {
            for (ContentDataRow& record : folder->records) {
                // Copied out first, because the arguments of the emplace call may be evaluated in
                // either order and the name could be read after the record was moved from.
                std::string rowName = record.name;
                table->second.emplace(std::move(rowName), std::make_unique<ContentDataRow>(std::move(record)));
            }
        }
    }
    // The containers' other folders and texts go with `folders`; only the records stay.
}

// Defaulted here, where ContentDataRow is a complete type, as the unique_ptr of each row needs in
// order to delete it.
ContentImportManager::ContentImportManager(ContentImportManager&&) noexcept = default;
ContentImportManager& ContentImportManager::operator=(ContentImportManager&&) noexcept = default;
ContentImportManager::~ContentImportManager() = default;

// The new manager is fully built before SetInstance is called, so a container that fails to import
// leaves the present instance in place.
void ContentImportManager::LoadForTests(std::string_view container) {
    SetInstance(ContentImportManager(container));
}

const ContentImportManager::Rows& ContentImportManager::FindTable(std::string_view folderName) const {
    const auto table = m_importedData.find(folderName);
    if (table == m_importedData.end()) {
        throw ContentLookupException("No content table " + Quoted(folderName));
    }
    return table->second;
}

const ContentDataRow& ContentImportManager::FindRow(std::string_view folderName, std::string_view assetName) const {
    const Rows& rows = FindTable(folderName);
    const auto row = rows.find(assetName);
    if (row == rows.end()) {
        throw ContentLookupException("Content table " + Quoted(folderName) + " has no row " + Quoted(assetName));
    }
    return *row->second;
}

// A missing column and a cell without text end the same way here, so a misspelt column name
// reaches callers of the number and Gold getters as WrongDataTypeException.
std::string ContentImportManager::TypedText(std::string_view folderName, std::string_view assetName,
                                            std::string_view key) const {
    const ContentDataRow& row = FindRow(folderName, assetName);
    const auto cell = row.data.find(key);
    const std::optional<std::string> text = cell != row.data.end() ? CellText(*cell) : std::nullopt;
    if (!text) {
        throw WrongDataTypeException(CellName(folderName, assetName, key) + " has no value");
    }
    return *text;
}

std::int32_t ContentImportManager::GetDataInt(std::string_view folderName, std::string_view assetName,
                                              std::string_view key) const {
    return ParseInteger<std::int32_t>(TypedText(folderName, assetName, key), CellName(folderName, assetName, key),
                                      "an int");
}

std::uint32_t ContentImportManager::GetDataUint(std::string_view folderName, std::string_view assetName,
                                                std::string_view key) const {
    return ParseInteger<std::uint32_t>(TypedText(folderName, assetName, key), CellName(folderName, assetName, key),
                                       "an unsigned int");
}

std::uint64_t ContentImportManager::GetDataUlong(std::string_view folderName, std::string_view assetName,
                                                 std::string_view key) const {
    return ParseInteger<std::uint64_t>(TypedText(folderName, assetName, key), CellName(folderName, assetName, key),
                                       "an unsigned long");
}

float ContentImportManager::GetDataFloat(std::string_view folderName, std::string_view assetName,
                                         std::string_view key) const {
    const std::string text = TypedText(folderName, assetName, key);
    const std::optional<double> value = ParseInvariantDouble(text);
    // Checked while still a double: 1e39 fits a double but exceeds the float maximum of about
    // 3.4e38, and converting it would be undefined behaviour. Digits beyond float precision are
    // rounded without an error.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) {
        throw WrongDataTypeException(CellName(folderName, assetName, key) + " holds " + Quoted(text) + ", not a float");
    }
    return static_cast<float>(*value);
}

Gold ContentImportManager::GetDataGold(std::string_view folderName, std::string_view assetName,
                                       std::string_view key) const {
    const std::string text = TypedText(folderName, assetName, key);
    try {
        return Gold::Parse(text);
    } catch (const GoldFormatException&) {
        // Translated so that callers meet the same exception type as for an unreadable number,
        // with the cell named in it.
        throw WrongDataTypeException(CellName(folderName, assetName, key) + " holds " + Quoted(text) + ", not Gold");
    }
}

std::optional<std::string> ContentImportManager::GetDataString(std::string_view folderName,
                                                               std::string_view assetName,
                                                               std::string_view key) const {
    const ContentDataRow& row = FindRow(folderName, assetName);
    const auto cell = row.data.find(key);
    // Here the two cases are kept apart: a missing column throws, while a cell without text comes
    // back as an empty optional.
    if (cell == row.data.end()) {
        throw ContentLookupException(CellName(folderName, assetName, key) + " does not exist");
    }
    return CellText(*cell);
}

// Throws for a table that SheetsNames does not list, rather than giving 0.
int ContentImportManager::GetRowNumber(std::string_view folderName) const {
    return static_cast<int>(FindTable(folderName).size());
}

} // namespace bridgehold
