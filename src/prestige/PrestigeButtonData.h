#pragma once
#include "src/foundation/currency/Premium.h"

#include <string>
#include <variant>

namespace bridgehold {

// The argument a node hands its action, of the type its row declares.
using PrestigeArgument = std::variant<int, float, std::string>;

// A prestige node's content: one row of "PrestigeUpgrades", named by the node's id.
struct PrestigeButtonData {
    static constexpr const char* TableName = "PrestigeUpgrades";

    // PrestigeContentException "Nie znane ID" when the row or one of its cells is missing, and
    // for a currency or argument type the game does not know.
    explicit PrestigeButtonData(int id);

    std::string Title;
    // Its last word is the step a purchase adds, as the card shows it.
    std::string Description;
    std::string ActionName;
    Premium Cost;
    PrestigeArgument ActionArg;
    int ReusingLimit = 0;
    int UnlockNextAfterUsing = 0;
};

} // namespace bridgehold
