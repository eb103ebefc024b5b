#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bridgehold {

// A cell or record that does not hold what its types row promises. Thrown while records are built
// from a spreadsheet, so the converter can name the place; ColumnIndex counts the value columns
// (the row-name column excluded) and is npos when no single column is to blame.
class ContentCellException : public std::runtime_error {
public:
    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();
    explicit ContentCellException(const std::string& message, std::size_t columnIndex = npos)
        : std::runtime_error(message), m_columnIndex(columnIndex) {}
    std::size_t ColumnIndex() const { return m_columnIndex; }

private:
    std::size_t m_columnIndex;
};

// A content record: the cell types of its table and, in the two record kinds, its values.
// The maps are what the game reads; the two texts are the stored form the converter writes.
class ContentData {
public:
    virtual ~ContentData() = default;

    std::string name;
    std::map<std::string, std::string> types;
    std::string serializedTypes;

    virtual void AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) = 0;
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();

    void AddTypes(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData);
    // "Number" must be a plain decimal ("-12", "2.5": no grouping, no exponent, "." as the point)
    // so that a sheet means the same on every machine. An empty cell of a typed column is null.
    static nlohmann::json ParseCell(const std::string& type, const std::string& cellValue);

protected:
    ContentData() = default;
    ContentData(const ContentData&) = default;
    ContentData& operator=(const ContentData&) = default;
    ContentData(ContentData&&) = default;
    ContentData& operator=(ContentData&&) = default;

    // One row's values in column order of `types`, shared by both record kinds.
    nlohmann::json ParseRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) const;
};

} // namespace bridgehold
