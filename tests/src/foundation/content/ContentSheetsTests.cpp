/*
 * Checks the path of a table from CSV text to container text and back, and the errors raised along
 * it. Conversion yields folders of records, the container writes them out and reads them in again,
 * and each record carries its column types next to its values. Faults in a sheet must be reported
 * with file, line and column, while faults in the container have an exception type of their own. A
 * separate test covers the serialised form of the data table and its search by id.
 */
#include "src/foundation/content/records/ContentContainer.h"
#include "src/foundation/content/records/ContentDataTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold {
namespace {

// Gives each test one sheet under a fixed name. The file name matters to the malformed cases,
// whose messages must begin with it.
std::vector<ContentFolder> Convert(const std::string& csv) {
    return ConvertSheets({ContentSheet{"Towers", "Towers.csv", csv}});
}

TEST(ContentSheets, QuotedCellsKeepCommasQuotesAndLineBreaks) {
    const std::string csv =
        "Id,Title,Data,Big\r\n"
        "Types,String,JSON,Boolean\r\n"
        "0,\"Wall, \"\"heavy\"\"\",\"{\"\"hp\"\": [1, 2]}\",TRUE\r\n"
        "1,\"two\nlines\",,false\r\n"
        "\r\n";
    // Going through the container text and back means that the checks below see what survives
    // storage, not just what the converter built.
    const std::vector<ContentFolder> folders = ReadContainer(WriteContainer(Convert(csv)));

    ASSERT_EQ(folders.size(), 2u);
    // Folder 0 is an index whose records name the tables, so one sheet gives two folders and its
    // own rows start at folders[1].
    EXPECT_EQ(folders[0].name, "SheetsNames");
    EXPECT_EQ(folders[0].records.at(0).data.at("Name"), "Towers");
    ASSERT_EQ(folders[1].records.size(), 2u);
    const ContentDataRow& wall = folders[1].records[0];
    EXPECT_EQ(wall.name, "0");
    EXPECT_EQ(wall.types.at("Data"), "JSON");
    EXPECT_EQ(wall.data.at("Title"), "Wall, \"heavy\"");
    // A JSON cell is stored as the parsed value, so it is compared as a structure and spacing does
    // not matter.
    EXPECT_EQ(wall.data.at("Data"), nlohmann::json::parse(R"({"hp": [1, 2]})"));
    EXPECT_EQ(wall.data.at("Big"), true);
    const ContentDataRow& second = folders[1].records[1];
    EXPECT_EQ(second.data.at("Title"), "two\nlines");
    EXPECT_TRUE(second.data.at("Data").is_null()) << "an empty typed cell holds no value";
}

// A sheet with one fault. The place is written as line:column, both counted from 1, where the
// column is the number of the cell and not of the character.
struct MalformedSheet {
    const char* fault;
    std::string csv;
    std::string place;
};

class MalformedSheets : public ::testing::TestWithParam<MalformedSheet> {};

// Calling rfind with position 0 can match only at the very start, so the message must begin with
// the file and place and may continue freely.
TEST_P(MalformedSheets, StopWithFileLineAndColumn) {
    try {
        Convert(GetParam().csv);
        FAIL() << "accepted a sheet with " << GetParam().fault;
    } catch (const ContentSheetException& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Towers.csv:" + GetParam().place + ": ", 0), 0u) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    ContentSheets, MalformedSheets,
    ::testing::Values(
        MalformedSheet{"no types row at all", "Id,Hp\n", "2:1"},
        MalformedSheet{"a data row where the types belong", "Id,Hp\n0,5\n", "2:1"},
        MalformedSheet{"a duplicate column", "Id,Hp,Cost,Hp\nTypes,Number,Number,Number\n", "1:4"},
        MalformedSheet{"a duplicate row", "Id,Hp\nTypes,Number\n0,1\n1,2\n0,3\n", "5:1"},
        MalformedSheet{"a number with a decimal comma", "Id,Hp\nTypes,Number\n0,\"1,5\"\n", "3:2"},
        MalformedSheet{"a number with an exponent", "Id,Hp,Cost\nTypes,Number,Number\n0,1,1e5\n", "3:3"},
        MalformedSheet{"a number with spaces", "Id,Hp\nTypes,Number\n0, 3\n", "3:2"},
        MalformedSheet{"a boolean that is neither", "Id,Hp,Boss\nTypes,Number,Boolean\n0,1,yes\n", "3:3"},
        MalformedSheet{"broken JSON", "Id,Hp\nTypes,JSON\n0,\"{\"\"a\"\": \"\n", "3:2"},
        MalformedSheet{"a cell after a multi-line cell", "Id,Note,Hp\nTypes,String,Number\n0,\"a\nb\",x\n", "4:3"},
        MalformedSheet{"a quote never closed", "Id,Hp\nTypes,Number\n0,\"5\n", "3:2"},
        MalformedSheet{"a type without a column", "Id,Hp\nTypes,Number,Number\n", "2:3"},
        MalformedSheet{"a cell outside the columns", "Id,Hp\nTypes,Number\n0,1,2\n", "3:3"},
        MalformedSheet{"a row without a name", "Id,Hp\nTypes,Number\n,1\n", "3:1"},
        // Found by fuzzing: the records container is JSON, which cannot hold such bytes.
        MalformedSheet{"a cell that is not UTF-8", "Id,Hp\nTypes,N\xdfumber\n", "2:2"},
        MalformedSheet{"a cut-off UTF-8 sequence", "Id,Name\nTypes,String\n0,caf\xc3\n", "3:2"},
        MalformedSheet{"an overlong UTF-8 form", "Id,Name\nTypes,String\n0,\xc0\xaf\n", "3:2"},
        MalformedSheet{"a byte no UTF-8 text holds", "Id,Name\nTypes,String\n0,ab\xff\xbf\xbf\n", "3:2"},
        MalformedSheet{"a JSON number past the double range", "Id,Hp\nTypes,JSON\n0,1e999\n", "3:2"},
        MalformedSheet{"JSON nested too deep", "Id,Hp\nTypes,JSON\n0,\"" + std::string(5000, '[') + "\"\n", "3:2"}));

// The text mixes UTF-8 sequences of two, three and four bytes, the valid counterpart to the
// refused byte sequences above.
TEST(ContentSheets, TextInAnyScriptIsKept) {
    const auto folders = Convert("Id,Name\nTypes,String\n0,\"caf\xc3\xa9 \xe6\xa9\x8b \xf0\x9f\x8f\xb0\"\n");
    EXPECT_EQ(folders[1].records[0].data.at("Name"), "caf\xc3\xa9 \xe6\xa9\x8b \xf0\x9f\x8f\xb0");
}

// The sheets have no data rows, so the repeated table alone must cause the refusal.
TEST(ContentSheets, TableDefinedTwiceIsRefused) {
    const ContentSheet sheet{"Waves", "Waves.csv", "Id,A\nTypes,Number\n"};
    EXPECT_THROW(ConvertSheets({sheet, sheet}), ContentSheetException);
}

// Id 3 occurs twice, with hp 10 and then 30, and the search must return the earlier row. The cells
// are added as text, yet the hp column is read back as a number because of its type.
TEST(ContentDataTable, GetRowFindsTheFirstRowWithTheIdAndNoneOtherwise) {
    ContentDataTable table;
    const std::vector<std::string> columns{"id", "hp"};
    table.AddTypes(columns, {"Number", "Number"});
    table.AddRow(columns, {"3", "10"});
    table.AddRow(columns, {"4", "20"});
    table.AddRow(columns, {"3", "30"});
    table.OnBeforeSerialize();

    // Only the two serialised members are carried over, so OnAfterDeserialize has to rebuild the
    // rows from them alone. They must be copied after OnBeforeSerialize has run on the source.
    ContentDataTable loaded;
    loaded.serializedTypes = table.serializedTypes;
    loaded._serializedData = table._serializedData;
    loaded.OnAfterDeserialize();

    const nlohmann::json* row = loaded.GetRow("3");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->at("hp"), 10.0);
    EXPECT_EQ(loaded.GetRow("5"), nullptr);
}

// The first text is valid JSON of the wrong shape, the second is no JSON at all. Both must surface
// as the container's own exception, so callers need not catch those of the JSON library.
TEST(ContentContainer, DamagedContainerIsOurError) {
    EXPECT_THROW(ReadContainer("{\"folders\":[{\"name\":1}]}"), ContentContainerException);
    EXPECT_THROW(ReadContainer("not json"), ContentContainerException);
}

} // namespace
} // namespace bridgehold
