/*
 * Checks how the content store turns cell text into typed values, counts rows and reports bad
 * lookups. The first fixture loads two small CSV tables before each test body and keeps a
 * reference to the shared store, through which the tests read by table, row and column. A failed
 * numeric read and a failed lookup are told apart by exception type. The last test leaves the
 * small tables out and reads the settings through the same store.
 */
#include "src/foundation/content/ContentImportManager.h"

#include "engine/core/Log.h"
#include "src/foundation/content/ContentExceptions.h"
#include "src/foundation/content/ContentSettings.h"
#include "tests/src/foundation/content/ContentFixture.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace bridgehold {
namespace {

// Column "Short" has no type: the types row stops before it.
const char* const kCells =
    "Name,Value,Flag,Text,Short\n"
    "Types,Number,Boolean,String\n"
    "Three,3,True,hello\n"
    "Half,2.5,false,\n"
    "Negative,-1,,\n"
    "Huge,5000000000,,\n"
    "Empty,,,\n";

// Each test gets a fresh load of the two tables, because the reference member is initialised anew
// with every fixture object.
class ContentImportManagerTest : public engine::testing::EngineTest {
protected:
    // The log is emptied before the load, so the import message that a test looks for cannot be
    // left over from an earlier one. Tables must be loaded before Instance() is taken, as the
    // returned reference is what every test here reads from.
    static const ContentImportManager& Load() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        testing::LoadTables({{"Cells", kCells},
                             {"Digits", "Row,A\nTypes,Number\n0,0\n1,1\n2,2\n3,3\n4,4\n5,5\n6,6\n7,7\n8,8\n9,9\n"}});
        return ContentImportManager::Instance();
    }
    const ContentImportManager& content = Load();
};

enum class Read { Int, Uint, Ulong, Float, Gold };

// One read of the "Cells" table together with its outcome. Expected values are doubles whatever
// the read kind, so one table can cover all five getters.
struct TypedRead {
    const char* row;
    const char* column;
    Read as;
    std::optional<double> expected; // none: WrongDataTypeException
};

// Widens each result to double so that the caller can compare without knowing the type. The values
// used here lose nothing by it: 5000000000 is far below 2^53, up to which a double holds every
// integer. Exceptions from the getters pass through to the caller.
double ReadAs(const ContentImportManager& content, const TypedRead& read) {
    switch (read.as) {
    case Read::Int:
        return content.GetDataInt("Cells", read.row, read.column);
    case Read::Uint:
        return content.GetDataUint("Cells", read.row, read.column);
    case Read::Ulong:
        return static_cast<double>(content.GetDataUlong("Cells", read.row, read.column));
    case Read::Float:
        return content.GetDataFloat("Cells", read.row, read.column);
    case Read::Gold:
        return content.GetDataGold("Cells", read.row, read.column).Value();
    }
    // Reached only for a value outside the enumerators. NaN equals nothing, so an expected value
    // could not match it by accident.
    return NAN;
}

// Integer reads refuse a value they cannot hold instead of rounding or wrapping it: 2.5 fails as
// Int, -1 fails as Uint, and 5000000000 fails as Int (at most 2147483647) but succeeds as Ulong.
// An empty cell, an untyped column and an unknown column give the same exception as a cell of the
// wrong type.
TEST_F(ContentImportManagerTest, TypedReadsParseTheCellText) {
    const TypedRead reads[] = {
        {"Three", "Value", Read::Int, 3},          {"Three", "Value", Read::Uint, 3},
        {"Three", "Value", Read::Ulong, 3},        {"Three", "Value", Read::Float, 3},
        {"Three", "Value", Read::Gold, 3},         {"Half", "Value", Read::Float, 2.5},
        {"Half", "Value", Read::Gold, 2.5},        {"Half", "Value", Read::Int, std::nullopt},
        {"Half", "Value", Read::Uint, std::nullopt}, {"Half", "Value", Read::Ulong, std::nullopt},
        {"Negative", "Value", Read::Int, -1},      {"Negative", "Value", Read::Uint, std::nullopt},
        {"Negative", "Value", Read::Ulong, std::nullopt}, {"Huge", "Value", Read::Int, std::nullopt},
        {"Huge", "Value", Read::Ulong, 5e9},       {"Three", "Flag", Read::Int, std::nullopt},
        {"Three", "Flag", Read::Gold, std::nullopt}, {"Three", "Text", Read::Float, std::nullopt},
        {"Empty", "Value", Read::Int, std::nullopt}, {"Three", "Short", Read::Int, std::nullopt},
        {"Three", "NoSuchColumn", Read::Float, std::nullopt},
    };
    for (const TypedRead& read : reads) {
        SCOPED_TRACE(std::string(read.row) + "/" + read.column + " as read kind " + std::to_string(int(read.as)));
        if (read.expected) {
            EXPECT_EQ(ReadAs(content, read), *read.expected);
        } else {
            EXPECT_THROW(ReadAs(content, read), WrongDataTypeException);
        }
    }
}

// A string read works on number and boolean columns too and keeps the spelling of the sheet,
// "True" with its capital and "3" without decimals. An empty typed cell is a normal result without
// a value, while a column without a type throws.
TEST_F(ContentImportManagerTest, StringsAreTheCellTextOrNone) {
    EXPECT_EQ(content.GetDataString("Cells", "Three", "Text"), "hello");
    EXPECT_EQ(content.GetDataString("Cells", "Three", "Flag"), "True");
    EXPECT_EQ(content.GetDataString("Cells", "Half", "Value"), "2.5");
    EXPECT_EQ(content.GetDataString("Cells", "Three", "Value"), "3");
    EXPECT_EQ(content.GetDataString("Cells", "Empty", "Value"), std::nullopt);
    EXPECT_THROW(content.GetDataString("Cells", "Three", "Short"), ContentLookupException);
}

TEST_F(ContentImportManagerTest, MissingTableOrRowIsALookupErrorNamingIt) {
    const std::function<void()> lookups[] = {
        [this] { content.GetDataInt("Nope", "Three", "Value"); },
        [this] { content.GetDataFloat("Cells", "Nope", "Value"); },
        [this] { content.GetDataString("Cells", "Nope", "Text"); },
        [this] { content.GetRowNumber("Nope"); },
    };
    for (const auto& lookup : lookups) {
        try {
            lookup();
            ADD_FAILURE() << "no lookup error";
        } catch (const ContentLookupException& error) {
            // The search includes the quotation marks, so the message must quote the missing name,
            // be it a table or a row.
            EXPECT_NE(std::string(error.what()).find("\"Nope\""), std::string::npos) << error.what();
        }
    }
}

// The header and the types row are not counted: "Digits" has twelve lines and ten rows.
TEST_F(ContentImportManagerTest, CountsRowsAndReportsTheImport) {
    EXPECT_EQ(content.GetRowNumber("Digits"), 10);
    EXPECT_EQ(content.GetRowNumber("Cells"), 5);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Folders read successfully"));
}

// The shipped settings must serve every read the game makes of them, with every type it uses.
using ShippedSettings = engine::testing::EngineTest;

TEST_F(ShippedSettings, EveryRowReadsUnderEveryTypeTheGameUses) {
    const ContentSettings& settings = ContentSettings::Instance();
    EXPECT_GT(settings.ItemLevels, 0);
    EXPECT_GT(settings.IdOfLastWaves, 0);

    const ContentImportManager& content = ContentImportManager::Instance();
    const char* const floatReadRows[] = {"EnemyHpToGold", "DefaultCrateSpawnTime", "QTEPremiumReward",
                                         "HpBarMesh", "GoldPerSecondMultiplier", "MaxIdleTime"};
    for (const char* row : floatReadRows) {
        EXPECT_NO_THROW(content.GetDataFloat("Settings", row, "Value")) << row;
    }
    EXPECT_NO_THROW(content.GetDataFloat("Settings", "HpBarMesh", "SecondaryValue"));
    EXPECT_NO_THROW(content.GetDataInt("Settings", "PostProcessMinimumRam", "Value"));
    // The same cell is reached by two ways, the typed getter and the settings object, and both
    // must agree on the starting gold.
    EXPECT_EQ(content.GetDataGold("Settings", "InitialResources", "Value").Value(), settings.InitialResources.first);
}

} // namespace
} // namespace bridgehold
