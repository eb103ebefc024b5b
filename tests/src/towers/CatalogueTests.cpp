/*
 * Checks the tower catalogue from the bottom up: type names and progression formulas, effective
 * stats built from records and global multipliers, then the imported templates, their buy costs
 * and the errors for bad content. The formula tests need no engine, the effective stat tests fill
 * their records by hand, and the catalogue tests read the real tables through the tower fixture.
 * Template ids run in blocks of ten, so the tens digit picks the type and the last digit the
 * level.
 */
#include "src/foundation/content/ContentExceptions.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/utilities/Extensions.h"
#include "src/towers/MortarValue.h"
#include "src/towers/TeslaValue.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/towers/TurretValue.h"
#include "src/towers/WallValue.h"
#include "tests/src/towers/TowerFixture.h"
#include "tests/engine/core/EngineFixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace bridgehold {
namespace {

using testing::TowerTest;

TEST(TowerTypeTest, TableNamesAndCycleCoverTheFourTypesOnly) {
    EXPECT_EQ(TowerTypeHelper::TableName(TowerType::Wall), "Walls");
    EXPECT_EQ(TowerTypeHelper::TableName(TowerType::Turret), "Turrets");
    EXPECT_EQ(TowerTypeHelper::TableName(TowerType::Mortar), "Mortars");
    EXPECT_EQ(TowerTypeHelper::TableName(TowerType::Tesla), "Teslas");
    // The cast builds the one number between Mortar and Tesla that has no enumerator. It must
    // throw instead of yielding some table name.
    EXPECT_THROW(TowerTypeHelper::TableName(static_cast<TowerType>(3)), NotImplementedException);
    EXPECT_EQ(Extensions::Next(TowerType::Mortar), TowerType::Tesla) << "the gap at 3 is skipped";
    EXPECT_EQ(Extensions::Next(TowerType::Tesla), TowerType::Wall);
}

TEST(ProgressionTest, GeometricAndArithmetic) {
    // Terms are counted from 1, so the first is the base itself and the nth is base × ratio^(n -
    // 1). The next line gives 100 × 2^3 = 800.
    EXPECT_EQ(UpgradeValues::GeometricProgression(100, 1.15, 1), Gold(100));
    EXPECT_EQ(UpgradeValues::GeometricProgression(100, 2, 4), Gold(800));
    // 15 × 0.5 = 7.5 truncates to 7 before it is added to 100.
    EXPECT_EQ(UpgradeValues::ArithmeticProgression(100, 15, 0.5f), 107);
    // 15 × -0.5 = -7.5 truncates to -7, giving 3. Rounding down would give -8 and 2.
    EXPECT_EQ(UpgradeValues::ArithmeticProgression(10, 15, -0.5f), 3) << "truncation is toward zero";
    // 0.1f is slightly above 0.1, so 30 × 0.1f is 3.0000002 in float and truncates to 3.
    EXPECT_EQ(UpgradeValues::ArithmeticProgression(0, 30, 0.1f), 3);
    // Converting a float beyond the range of int is undefined behaviour, so the limit has to be
    // applied before the conversion.
    EXPECT_EQ(UpgradeValues::EffectiveValue(1e30f, 1, 0, 0), std::numeric_limits<int>::max())
        << "an outsized multiplier saturates instead of overflowing";
}

// Records with the worked example's numbers, and multipliers on every stat.
class EffectiveStatsTest : public engine::testing::EngineTest {
protected:
    template <class Value>
    static Value Attack() {
        // Fills the fields that the three attacking kinds share. Those that belong to one kind,
        // such as AttackRadius or AttackCount, are left for the test to set.
        Value value;
        value.Hp = 100;
        value.HpIncrease = 15;
        value.AttackDamage = 20;
        value.AttackDamageIncrease = 10;
        value.RangeMin = 2;
        value.RangeMax = 10;
        value.AttackSpeed = 2;
        return value;
    }
    template <class Value>
    static const Value& As(const std::unique_ptr<ITowerValue>& value) {
        // Casting to a reference throws std::bad_cast on a wrong kind, so each use also checks the
        // type of the result. The reference is valid only while the unique_ptr lives, which is why
        // the tests keep the result in a local.
        return dynamic_cast<const Value&>(*value);
    }
    // The multipliers live in a singleton, so a change made here reaches the values computed after
    // it.
    GlobalUpgrades& upgrades = GlobalUpgrades::Instance();
};

TEST_F(EffectiveStatsTest, WallHealthTruncatesTheIncreaseThenTheProduct) {
    WallValue wall;
    wall.Hp = 100;
    wall.HpIncrease = 15;
    upgrades.Wall.HealthMultiplier = 1.1f;
    const auto effective = wall.GetValuesOfEffectiveness(0.5f);
    // 100 + trunc(15 × 0.5) = 107, and 107 × 1.1 = 117.7 becomes 117. Keeping the fraction until
    // the end would give 107.5 × 1.1 = 118.25 and so 118, which makes the two truncations visible.
    EXPECT_EQ(As<WallValue>(effective).Hp, 117);
    EXPECT_EQ(As<WallValue>(effective).HpIncrease, 0) << "the result holds effective values only";
}

TEST_F(EffectiveStatsTest, EachTypeReadsTheMultipliersOfItsOwnGroup) {
    // The order is damage, health, speed, range, as the results below show: 25 × 1.5, 107 × 1.1, 2
    // × 2 and 10 × 1.25.
    upgrades.Turret = {1.5f, 1.1f, 2, 1.25f};
    // The threes are decoys: a turret stat read from the wrong group would come out tripled.
    upgrades.Mortar = {3, 3, 3, 3, 3};
    upgrades.Tesla = {3, 3, 3, 3, 3};
    const auto turret = Attack<TurretValue>().GetValuesOfEffectiveness(0.5f);
    const TurretValue& t = As<TurretValue>(turret);
    EXPECT_EQ(t.Hp, 117);
    EXPECT_EQ(t.AttackDamage, 37) << "trunc(1.5 × (20 + trunc(10 × 0.5)))";
    EXPECT_FLOAT_EQ(t.AttackSpeed, 4);
    EXPECT_FLOAT_EQ(t.RangeMax, 12.5f);
    EXPECT_FLOAT_EQ(t.RangeMin, 2) << "no multiplier touches the minimum range";
    EXPECT_EQ(t.AttackDamageIncrease, 0);

    // Back to the defaults, so that the mortar's group is the one under test. The tesla group
    // keeps its threes as a decoy.
    upgrades.Turret = {};
    upgrades.Mortar = {2, 1, 1, 1.5f, 1};
    MortarValue mortar = Attack<MortarValue>();
    mortar.AttackRadius = 2;
    // Effectiveness 0 drops the increase, so damage is 20 × 2 = 40. The fourth multiplier belongs
    // to the blast radius here: 2 × 1.5 = 3.
    const auto effectiveMortar = mortar.GetValuesOfEffectiveness(0);
    EXPECT_EQ(As<MortarValue>(effectiveMortar).AttackDamage, 40);
    EXPECT_FLOAT_EQ(As<MortarValue>(effectiveMortar).AttackRadius, 3);
    EXPECT_FLOAT_EQ(As<MortarValue>(effectiveMortar).AttackSpeed, 2);
}

TEST_F(EffectiveStatsTest, TeslaAddsToItsChainAndKeepsItsJumpRange) {
    upgrades.Tesla.AffectEnemiesAddition = 2;
    TeslaValue tesla = Attack<TeslaValue>();
    tesla.AttackCount = 3;
    tesla.AttackTransitionMaxRange = 4;
    const auto effective = tesla.GetValuesOfEffectiveness(1);
    // The upgrade is a sum and not a factor: 3 + 2 = 5. At effectiveness 1 the whole increase
    // counts, hence the health of 100 + 15 below.
    EXPECT_EQ(As<TeslaValue>(effective).AttackCount, 5);
    EXPECT_FLOAT_EQ(As<TeslaValue>(effective).AttackTransitionMaxRange, 4);
    EXPECT_FLOAT_EQ(As<TeslaValue>(effective).RangeMin, 2);
    EXPECT_EQ(As<TeslaValue>(effective).Hp, 115);
}

using CatalogueTest = TowerTest;

TEST_F(CatalogueTest, TemplatesTakeTypeAndLevelFromTheirBlock) {
    // Fatal, because GetTemplate returns null past the end and the loop dereferences its result.
    ASSERT_EQ(m_towerManager->GetTemplatesCount(), kTemplateCount);
    for (int id = 0; id < kTemplateCount; ++id) {
        const Tower& tower = *m_towerManager->GetTemplate(id);
        EXPECT_EQ(tower.ID, id);
        EXPECT_EQ(tower.Level(), id % 10);
        // Id 23, for example, has index 2 in the type list, which is Mortar, and level 3.
        EXPECT_EQ(tower.Type, TowerTypeHelper::AllTypes()[static_cast<std::size_t>(id / 10)]) << "id " << id;
    }
    EXPECT_EQ(m_towerManager->GetTemplate(13)->Level(), 3);
    EXPECT_EQ(m_towerManager->GetTemplate(kTemplateCount), nullptr);
}

TEST_F(CatalogueTest, WithoutBonusTheEffectiveStatsAreTheImportedTemplateStats) {
    for (int id = 0; id < kTemplateCount; ++id) {
        const Tower& towerTemplate = *m_towerManager->GetTemplate(id);
        const auto effective = UpgradeValues::Instance().GetValue(id, 0);
        Tower& tower = m_towerManager->InstantiateTower(id, false);
        tower.SetValuesFromUpgradeValues(*effective);
        EXPECT_EQ(tower.GetMaxHealth(), towerTemplate.GetMaxHealth()) << "id " << id;
        EXPECT_EQ(tower.GetAttackDamage(), towerTemplate.GetAttackDamage()) << "id " << id;
        // Exact comparison of floats is meant: with no bonus and neutral multipliers, the
        // calculation must hand the imported number back unchanged.
        EXPECT_EQ(tower.GetAttackSpeed(), towerTemplate.GetAttackSpeed()) << "id " << id;
        EXPECT_EQ(tower.GetMaxRange(), towerTemplate.GetMaxRange()) << "id " << id;
    }
    // Spot checks on fields that the loop above doesn't compare. The reference casts also fail the
    // test if the template is of another kind.
    const auto& tesla = dynamic_cast<const Tesla&>(*m_towerManager->GetTemplate(35));
    EXPECT_EQ(tesla.AttackCount, 5);
    EXPECT_FLOAT_EQ(tesla.RangeMin, 0);
    EXPECT_FLOAT_EQ(dynamic_cast<const Mortar&>(*m_towerManager->GetTemplate(20)).RangeMin, 3);
}

TEST_F(CatalogueTest, ANextLevelIsWorthMoreThanAGoodCell) {
    // Content check: the next level beats the previous one on a well upgraded cell.
    for (int id = 0; id < kTemplateCount; ++id) {
        // The last level of a block has no successor: id + 1 would be another kind of tower, or
        // past the end for 39.
        if (id % 10 == 9) {
            continue;
        }
        // Effectiveness 0.5 here against 0 for the next level, so the lower tower gets half of its
        // increases and the higher one none.
        const auto& onGoodCell = UpgradeValues::Instance().GetValue(id, 0.5f);
        const auto& nextLevel = UpgradeValues::Instance().GetValue(id + 1, 0);
        Tower& a = m_towerManager->InstantiateTower(id, false);
        Tower& b = m_towerManager->InstantiateTower(id + 1, false);
        a.SetValuesFromUpgradeValues(*onGoodCell);
        b.SetValuesFromUpgradeValues(*nextLevel);
        EXPECT_GT(b.GetMaxHealth(), a.GetMaxHealth()) << "id " << id;
        // Damage may stay equal from one level to the next, while health has to rise strictly.
        EXPECT_GE(b.GetAttackDamage(), a.GetAttackDamage()) << "id " << id;
    }
}

TEST_F(CatalogueTest, StatRecordsFitOnlyTheirKind) {
    Tower& turret = m_towerManager->InstantiateTower(10, false);
    EXPECT_THROW(turret.SetValuesFromUpgradeValues(*UpgradeValues::Instance().GetValue(20, 0)), TowerValueException)
        << "a mortar record is not a turret record";
    // The two nearest ids outside the valid range of 0 to 39.
    EXPECT_THROW(UpgradeValues::Instance().GetValue(kTemplateCount, 0), TowerValueException);
    EXPECT_THROW(UpgradeValues::Instance().GetValue(-1, 0), TowerValueException);
}

TEST_F(CatalogueTest, BuyCostsComeFromEachTemplatesRow) {
    const std::map<int, TowerBuyData> costs = TowerImportManager::Instance()->ImportTowerBuyCosts();
    ASSERT_EQ(costs.size(), static_cast<std::size_t>(kTemplateCount));
    // The expected cost is read straight from the table, where the type names the table and the id
    // is the row key. A changed price therefore doesn't break this line, while the checks below
    // pin fixed numbers.
    EXPECT_EQ(costs.at(10).Cost, Gold(ContentImportManager::Instance().GetDataFloat("Turrets", "10", "Cost")));
    EXPECT_FLOAT_EQ(costs.at(10).CostIncrease, 1.15f);
    EXPECT_EQ(costs.at(10).UnlockAfter, -1);
    EXPECT_EQ(costs.at(21).UnlockAfter, 9);
}

// One faulty template and the error it must cause. The name becomes the suffix of the test's name,
// so it must be unique and hold only letters, digits or underscores.
struct BadTemplate {
    const char* name;
    int block;     // the kind of component the template really has
    TowerType type; // the type it declares
    int id;
    const char* message;
};

class TemplateImportTest : public TowerTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateImportTest, StopsAtTheFirstTemplateThatIsNotWhatItDeclares) {
    const BadTemplate& bad = GetParam();
    // The case is captured by value because the registry keeps this builder and runs it when the
    // template is instantiated.
    m_engine.Templates().Register({"Bad", [bad](engine::SceneObject& root) {
                                       Tower* tower = nullptr;
                                       switch (bad.block) {
                                       case 0:
                                           tower = &root.AddComponent<Wall>();
                                           break;
                                       default:
                                           tower = &root.AddComponent<Turret>();
                                       }
                                       tower->ID = bad.id;
                                       tower->Type = bad.type;
                                   }});
    Tower& tower = *engine::Instantiate("Bad").GetComponent<Tower>();
    // The list starts with a null entry, which the import has to pass over to reach the faulty
    // tower and report its message.
    const auto import = [&] { TowerImportManager::Instance()->ImportTowers({nullptr, &tower}); };
    try {
        import();
        // Reached only if nothing was thrown. An exception of another type isn't caught below and
        // fails the test as well.
        ADD_FAILURE() << "the import went through";
    } catch (const TowerConfigurationException& error) {
        EXPECT_STREQ(error.what(), bad.message);
    }
}

// In the four mismatch cases the id lies in the block of the declared type, so the component is
// the only thing that doesn't fit.
INSTANTIATE_TEST_SUITE_P(
    Messages, TemplateImportTest,
    ::testing::Values(BadTemplate{"NoType", 1, static_cast<TowerType>(3), 10, "Can't define tower purpose"},
                      BadTemplate{"TurretAsWall", 1, TowerType::Wall, 0, "Tower is not wall exception"},
                      BadTemplate{"WallAsTurret", 0, TowerType::Turret, 10, "Tower is not turret exception"},
                      BadTemplate{"WallAsMortar", 0, TowerType::Mortar, 20, "Tower is not mortar exception"},
                      BadTemplate{"WallAsTesla", 0, TowerType::Tesla, 30, "Tower is not tesla exception, brum brum"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CatalogueTest, AnIdWithoutRowIsAContentError) {
    Tower& tower = m_towerManager->InstantiateTower(10, false);
    // The type still leads to the turret table, but that table has no row 99.
    tower.ID = 99;
    EXPECT_THROW(TowerImportManager::Instance()->ImportTowers({&tower}), ContentLookupException);
}

using UpgradeValuesTest = engine::testing::EngineTest;

// This test runs on the bare engine fixture, since the tower fixture would already have created
// the manager whose absence is checked here.
TEST_F(UpgradeValuesTest, NeedsTheTowerManagerFirst) {
    try {
        UpgradeValues::Instance();
        ADD_FAILURE() << "created without a tower manager";
    } catch (const TowerConfigurationException& error) {
        EXPECT_STREQ(error.what(), "Upgrade values must be created after TowerManager");
    }
}

} // namespace
} // namespace bridgehold
