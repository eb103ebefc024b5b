/*
 * Builds a node's data from its content row in one pass, then checks the currency and argument
 * type it read. Failed lookups and wrong cell types are turned into PrestigeContentException, so a
 * caller has one type to catch for them and for the checks.
 */
#include "src/prestige/PrestigeButtonData.h"

#include "src/foundation/content/ContentExceptions.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/prestige/PrestigeContentException.h"

#include <optional>
#include <stdexcept>

namespace bridgehold {
namespace {

// A string that comes back without a value becomes empty text. For currency or type that fails the
// checks below; an empty title or description is accepted.
std::string Text(const ContentImportManager& content, const std::string& row, const char* column) {
    return content.GetDataString(PrestigeButtonData::TableName, row, column).value_or("");
}

} // namespace

PrestigeButtonData::PrestigeButtonData(int id) {
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = std::to_string(id);
    std::string currency;
    std::string type;
    try {
        Title = Text(content, row, "title");
        Description = Text(content, row, "description");
        ReusingLimit = content.GetDataInt(TableName, row, "reusing");
        UnlockNextAfterUsing = content.GetDataInt(TableName, row, "unlockNext");
        currency = Text(content, row, "currency");
        // The cost is read only for "P", so a row in another currency is refused for its currency,
        // not for its cost cell.
        if (currency == "P") {
            Cost = Premium(content.GetDataUint(TableName, row, "cost"));
        }
        type = Text(content, row, "type");
        // The declared type picks the variant alternative the action later demands: "f" with 1.5
        // stores a float. An unknown type leaves the default int 0 until the check below throws.
        if (type == "i") {
            ActionArg = content.GetDataInt(TableName, row, "value");
        } else if (type == "f") {
            ActionArg = content.GetDataFloat(TableName, row, "value");
        } else if (type == "s") {
            ActionArg = Text(content, row, "value");
        }
        ActionName = Text(content, row, "action");
    } catch (const ContentLookupException&) {
        throw PrestigeContentException("Nie znane ID");
    } catch (const WrongDataTypeException&) {
        throw PrestigeContentException("Nie znane ID");
    }
    if (currency == "G") {
        throw PrestigeContentException("Node " + row + ": a price in gold is not implemented");
    }
    if (currency != "P") {
        throw PrestigeContentException("Nie znana waluta " + currency);
    }
    if (type != "i" && type != "f" && type != "s") {
        throw PrestigeContentException("Nie znany typ argumentu " + type);
    }
}

} // namespace bridgehold
