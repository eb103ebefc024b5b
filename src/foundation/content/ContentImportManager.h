#pragma once
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bridgehold {

class ContentDataRow;

// Every content table, loaded once on first use and read by table, row and column name.
// Typed reads parse the cell's text form, so a Number 3 reads as any number type but 2.5 only as
// a float or Gold; a wrong table or row is a ContentLookupException, a wrong column or type a
// WrongDataTypeException.
class ContentImportManager : public Singleton<ContentImportManager> {
public:
    // Loads the content compiled into the game.
    ContentImportManager();
    // Loads a records container, as the content converter writes it.
    explicit ContentImportManager(std::string_view container);
    ContentImportManager(ContentImportManager&&) noexcept;
    ContentImportManager& operator=(ContentImportManager&&) noexcept;
    ~ContentImportManager();

    // Puts other content in place of the game's, for tests that need tables of their own.
    static void LoadForTests(std::string_view container);

    std::int32_t GetDataInt(std::string_view folderName, std::string_view assetName, std::string_view key) const;
    std::uint32_t GetDataUint(std::string_view folderName, std::string_view assetName, std::string_view key) const;
    std::uint64_t GetDataUlong(std::string_view folderName, std::string_view assetName, std::string_view key) const;
    float GetDataFloat(std::string_view folderName, std::string_view assetName, std::string_view key) const;
    Gold GetDataGold(std::string_view folderName, std::string_view assetName, std::string_view key) const;
    // None when the cell holds no value; a missing column is a lookup error here.
    std::optional<std::string> GetDataString(std::string_view folderName, std::string_view assetName,
                                             std::string_view key) const;
    int GetRowNumber(std::string_view folderName) const;

private:
    using Rows = std::map<std::string, std::unique_ptr<ContentDataRow>, std::less<>>;

    const Rows& FindTable(std::string_view folderName) const;
    const ContentDataRow& FindRow(std::string_view folderName, std::string_view assetName) const;
    // The text the typed reads parse; throws WrongDataTypeException when there is none.
    std::string TypedText(std::string_view folderName, std::string_view assetName, std::string_view key) const;

    std::map<std::string, Rows, std::less<>> m_importedData;
};

} // namespace bridgehold
