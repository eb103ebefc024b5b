// A new player's first minutes, from an empty data folder and through the protocol alone: the
// shop, a merge, a won wave, a cell opened in the grid mode, a crate's tower taken and a repair.
// Every payment is checked against the shipped content tables, read as the game reads them.
#include "Bridgehold.h"

#include "engine/core/Engine.h"
#include "src/foundation/content/ContentImportManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

constexpr int kTurret = kTurretLevel0;
constexpr int kMergedTurret = kTurretLevel0 + 1;
// Waves a test plays at most while waiting for something that the game makes happen sooner.
constexpr int kMostWaves = 5;

// The stat tables of the shop's pages, in page order.
const char* const kTypeTables[] = {"Walls", "Turrets", "Mortars", "Teslas"};

double Gold(const Json& state) { return state["gold"].get<double>(); }

// The content as the game reads it, for the prices the player must be charged.
class Prices {
public:
    // The n-th purchase (from 1) of a shop item: its cost times its increase n - 1 times.
    double Shop(int id, int purchase) const {
        const std::string table = kTypeTables[id / Levels()];
        const double cost = Content().GetDataGold(table, std::to_string(id), "Cost").Value();
        const float increase = Content().GetDataFloat(table, std::to_string(id), "CostIncrease");
        return cost * std::pow(static_cast<double>(increase), purchase - 1);
    }
    // Cell 0 is the last row of the table.
    double Unlock(int cell) const {
        const int row = Content().GetRowNumber("Grid") - 1 - cell;
        return Content().GetDataGold("Grid", std::to_string(row), "UnlockCost").Value();
    }
    // A full repair outside any surcharge: the price of a health point times the points missing.
    double Repair(const Json& tower) const {
        const std::string column = "Cost" + std::to_string(tower["level"].get<int>() + 1);
        const double perPoint = Content().GetDataGold("RepairCost", tower["type"].get<std::string>(), column).Value();
        const float health = tower["hp"].get<float>() / tower["maxHp"].get<float>();
        return perPoint * static_cast<double>((1 - health) * 100);
    }
    // A won wave pays every enemy's health in gold and the wave's prize in premium.
    double KillGold(int wave) const {
        const Json groups = Json::parse(*Content().GetDataString("Waves", std::to_string(wave), "numberOfEnemies"));
        const float perHp = Content().GetDataFloat("Settings", "EnemyHpToGold", "Value");
        double gold = 0;
        for (const Json& group : groups) {
            const float hp = Content().GetDataFloat("Enemies", group["Id"].dump(), "hp");
            gold += group["Num"].get<int>() * static_cast<double>(hp * perHp);
        }
        return gold;
    }
    unsigned Prize(int wave) const { return Content().GetDataUint("Waves", std::to_string(wave), "winPrize"); }
    double StartingGold() const { return Content().GetDataGold("Settings", "InitialResources", "Value").Value(); }

private:
    static int Levels() { return Content().GetDataInt("Settings", "ItemLevels", "Value"); }
    static const ContentImportManager& Content() { return ContentImportManager::Instance(); }

    engine::Engine m_engine;
};

// Starts the next wave and plays it to its end; the state once it is won.
Json WinWave(Player& player, const Prices& prices) {
    const Json before = player.State();
    const int wave = before["wave"]["number"];
    player.Do("press NextWaveButton");
    Json state;
    for (int second = 0; second < 120; ++second) {
        player.Do("seconds 1");
        state = player.State();
        if (!state["wave"]["running"].get<bool>()) {
            break;
        }
    }
    EXPECT_EQ(state["wave"]["number"], wave + 1) << "wave " << wave << " is won";
    EXPECT_DOUBLE_EQ(Gold(state), Gold(before) + prices.KillGold(wave));
    EXPECT_EQ(state["premium"].get<unsigned>(), before["premium"].get<unsigned>() + prices.Prize(wave));
    player.Do("press WavePrizeClose");
    player.Do("seconds 1");
    // After the first prize the game asks for a rating, twice; declined.
    for (int asked = 0; asked < 2 && player.Button("RateUsNo"); ++asked) {
        player.Do("press RateUsNo");
        player.Do("seconds 1");
    }
    return player.State();
}

TEST(NewPlayerScenario, BuysTwoTurretsMergesThemWinsOpensACellTakesACratesTowerAndRepairs) {
    const Prices prices;
    Player player(FreshDataDir("NewPlayer"));
    player.Do("until-loaded");
    Json state = player.State();
    ASSERT_DOUBLE_EQ(Gold(state), prices.StartingGold());
    std::vector<int> freeCells;
    for (const Json& cell : state["cells"]) {
        if (cell["level"].get<int>() >= 0) {
            freeCells.push_back(cell["index"]);
        }
    }
    ASSERT_EQ(freeCells.size(), 2u) << "a new game opens two free cells";

    // The shop: two level-1 turrets, the second dearer by the item's increase.
    player.Do("press ShopButton");
    player.Do("seconds 1");
    player.Do("press ShopTab/TURRETS");
    player.Do("seconds 1");
    double gold = Gold(state);
    for (int purchase = 1; purchase <= 2; ++purchase) {
        player.Do("press ShopItem/" + std::to_string(kTurret));
        state = player.State();
        gold -= prices.Shop(kTurret, purchase);
        EXPECT_DOUBLE_EQ(Gold(state), gold) << "purchase " << purchase;
    }
    EXPECT_TRUE(TowerIdsOnCells(state).empty()) << "bought towers wait for the shop to close";
    player.Do("press ShopCloseButton");
    player.Do("seconds 1");
    state = player.State();
    ASSERT_EQ(TowerIdsOnCells(state), (std::vector<int>{kTurret, kTurret}));
    for (const int index : freeCells) {
        EXPECT_FALSE(state["cells"][index]["tower"].is_null()) << "cell " << index;
    }

    // A merge by hand, for nothing.
    player.Drag(state["cells"][freeCells[0]]["screen"], state["cells"][freeCells[1]]["screen"]);
    state = player.State();
    ASSERT_EQ(TowerIdsOnCells(state), (std::vector<int>{kMergedTurret}));
    EXPECT_FALSE(state["cells"][freeCells[1]]["tower"].is_null());
    EXPECT_DOUBLE_EQ(Gold(state), gold);

    state = WinWave(player, prices);

    // The grid mode: the front-most cell the gold reaches is opened with a tap on its label.
    player.Do("press GridUpgradeModeButton");
    player.Do("seconds 1");
    state = player.State();
    ASSERT_EQ(state["mode"], "grid");
    std::optional<int> opened;
    for (const Json& cell : state["cells"]) {
        if (cell["level"] == -1 && cell["price"].get<double>() <= Gold(state)) {
            opened = cell["index"];
            break;
        }
    }
    ASSERT_TRUE(opened) << "the first won wave pays for a cell";
    EXPECT_DOUBLE_EQ(state["cells"][*opened]["price"].get<double>(), prices.Unlock(*opened));
    const std::optional<Json> label = player.Button("GridLabel/" + std::to_string(*opened));
    ASSERT_TRUE(label);
    gold = Gold(state);
    player.Tap((*label)["centre"]);
    state = player.State();
    EXPECT_EQ(state["cells"][*opened]["level"], 0);
    EXPECT_DOUBLE_EQ(Gold(state), gold - prices.Unlock(*opened));
    player.Do("press GridUpgradeModeButton");
    player.Do("seconds 1");
    ASSERT_EQ(player.State()["mode"], "normal");

    // The crate's tower onto the new cell.
    for (int second = 0; second < 90; ++second) {
        state = player.State();
        if (state["crate"]["tower"].is_object() && state["crate"]["pickUpTimer"].get<double>() > 5) {
            break;
        }
        player.Do("seconds 1");
    }
    ASSERT_TRUE(state["crate"]["tower"].is_object()) << state["crate"].dump();
    const Json crated = state["crate"]["tower"];
    ASSERT_EQ(state["towersOffGrid"].size(), 1u);
    gold = Gold(state);
    player.Drag(state["towersOffGrid"][0]["screen"], state["cells"][*opened]["screen"]);
    state = player.State();
    ASSERT_TRUE(state["cells"][*opened]["tower"].is_object());
    EXPECT_EQ(state["cells"][*opened]["tower"]["key"], crated["key"]);
    EXPECT_TRUE(state["crate"]["tower"].is_null());
    EXPECT_DOUBLE_EQ(Gold(state), gold);

    // Waves until the enemies have hurt a tower, which the repair mode mends for its price.
    std::optional<int> damaged;
    for (int wave = 0; wave < kMostWaves && !damaged; ++wave) {
        state = WinWave(player, prices);
        for (const Json& cell : state["cells"]) {
            if (!cell["tower"].is_null() && cell["tower"]["hp"] < cell["tower"]["maxHp"]) {
                damaged = cell["index"];
                break;
            }
        }
    }
    ASSERT_TRUE(damaged) << "the enemies reach a tower within " << kMostWaves << " waves";
    const int index = *damaged;
    player.Do("press RepairModeButton");
    player.Do("seconds 1");
    state = player.State();
    ASSERT_EQ(state["mode"], "repair");
    const Json tower = state["cells"][index]["tower"];
    const double price = prices.Repair(tower);
    EXPECT_NEAR(tower["repairPrice"].get<double>(), price, price * 1e-5) << tower.dump();
    gold = Gold(state);
    player.Tap(state["cells"][index]["screen"]);
    state = player.State();
    const Json& repaired = state["cells"][index]["tower"];
    EXPECT_EQ(repaired["hp"], repaired["maxHp"]);
    EXPECT_DOUBLE_EQ(Gold(state), gold - tower["repairPrice"].get<double>());
    EXPECT_NEAR(Gold(state), gold - price, price * 1e-5);
    player.Do("press RepairModeButton");
    player.Do("seconds 1");
    EXPECT_EQ(player.State()["mode"], "normal");
}

} // namespace
} // namespace bridgehold::scenarios
