/*
 * Drives the grid-upgrade mode as a player would: a toggle picks how many levels to buy, the label
 * shows the total, and a tap on the label pays for it. The fixture wires one cell, its labels, the
 * pool of floating texts and the mode together, then switches the mode on. The cases set level and
 * gold and compare the label, the cell and the wallet, which all have to agree on the same price.
 */
#include "src/grid/GridUpgradeModeView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/GridLabelsBuilder.h"
#include "src/camera/CameraManager.h"
#include "src/camera/FloatingText.h"
#include "src/foundation/currency/NumberFormater.h"
#include "src/foundation/utilities/ObjectPool.h"
#include "src/grid/GridUpgradeLabelView.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "tests/src/grid/GridFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

namespace bridgehold {
namespace {

// One unlocked cell with its label under a grid upgrade manager, the texts that rise from the
// label, and the grid-upgrade mode, on,
// with its selector of four toggles, in the registry.
class GridUpgradeModeTest : public testing::GridTest {
protected:
    GridUpgradeModeTest() {
        engine::SceneObject& cellObject = m_engine.CreateObject("Cell0");
        m_cell = &cellObject.AddComponent<GridCell>();
        scenes::AddCellLabels(*m_cell);
        engine::SceneObject& managers = m_engine.CreateObject("ModeManagers");
        auto& upgrades = managers.AddComponent<GridUpgradeManager>();
        upgrades.m_gridLockedLabelView = scenes::GridLockedLabelTemplate();
        m_floatingTexts = &scenes::BuildFloatingTexts(managers);
        upgrades.m_gridUpgradeLabelView = scenes::GridUpgradeLabelTemplate(engine::RefTo(*m_floatingTexts));
        managers.AddComponent<InputManager>();
        managers.AddComponent<CameraManager>();
        auto& references = managers.AddComponent<GlobalReferenceManager>();

        engine::SceneObject& modeObject = m_engine.CreateObject("GridUpgradeMode");
        m_mode = &modeObject.AddComponent<GridUpgradeModeView>();
        auto& group = modeObject.AddComponent<engine::ToggleGroup>();
        for (int j = 0; j < 4; ++j) {
            auto& toggle = m_engine.CreateObject("Toggle" + std::to_string(j), &modeObject).AddComponent<engine::Toggle>();
            // The first toggle starts on without notifying, so nothing reacts while the selector
            // is still being put together.
            toggle.SetIsOnWithoutNotify(j == 0);
            toggle.SetGroup(&group);
            // The position in this list matters: toggle j stands for entry j of Multipliers.
            m_mode->m_toggles.push_back(engine::RefTo(toggle));
        }
        references.m_gridUpgradeMode = engine::RefTo(*m_mode);
        // The constructor never initializes the cell itself, and Unlock does nothing on an
        // uninitialized cell, so the start-up frames have to run before it.
        Frames(2);
        m_cell->Unlock();
        // In the mode the labels follow every change of gold.
        m_mode->Activate();
    }

    engine::Toggle& Toggle(int j) const { return *m_mode->m_toggles[static_cast<std::size_t>(j)].Get(); }
    std::string LabelCost() const {
        // Expects the upgrade label, which an unlocked cell shows; with any other label type the
        // cast throws instead of returning a wrong text.
        return dynamic_cast<GridUpgradeLabelView&>(*m_cell->Label()).m_cost.Get()->GetText();
    }
    void TapLabel() const { m_cell->Label()->m_clickButton.Get()->Click(); }

    // The texts showing, by their words.
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> shown;
        // A text that has finished drops out of this search, which is how the tests see that it is
        // gone.
        for (const FloatingText* text : m_floatingTexts->Object().GetComponentsInChildren<FloatingText>()) {
            shown.push_back(text->m_text.Get()->GetText());
        }
        return shown;
    }

    GridCell* m_cell = nullptr;
    GridUpgradeModeView* m_mode = nullptr;
    ObjectPool<FloatingText>* m_floatingTexts = nullptr;
};

// Level l costs 10 × 2^(l − 1), and an upgrade of k levels from level 0 pays levels 0 to k:
// 10 × 2^k − 5. The test thresholds end at level 30.
TEST_F(GridUpgradeModeTest, TheSelectorSetsTheLevelsAndTheTotalATapPays) {
    struct Case {
        int toggle;
        double gold;
        int levels;
        bool upgrades;
    };
    // Ten levels cost 10235, within 20000. A hundred cost about 1.27e31, less than 1e40, so that
    // refusal comes from the last level and not from the gold. With 1e9, 26 levels cost 671088635
    // and 27 would cost over 1.3e9.
    const Case cases[] = {
        {0, 1000, 1, true},
        {1, 20000, 10, true},
        {2, 1e40, 100, false}, // past the last level: refused, nothing paid
        {3, 1000, 6, true},    // max: the most levels the gold affords
        {3, 1e9, 26, true},
    };
    for (const Case& c : cases) {
        m_cell->SetLevel(0);
        m_wallet->SetGold(c.gold);
        // In the last case this toggle is already on from the case before, so the level count has
        // to follow the change of gold alone.
        Toggle(c.toggle).SetIsOn(true);
        Frames(1);
        const Gold total = Gold(10 * std::pow(2.0, c.levels) - 5);
        EXPECT_EQ(m_mode->MultiplyValue, GridUpgradeModeView::Multipliers[static_cast<std::size_t>(c.toggle)]);
        EXPECT_EQ(m_cell->LevelsToUpgrade(), c.levels) << "toggle " << c.toggle;
        EXPECT_EQ(m_cell->UpgradeCost(), total) << "toggle " << c.toggle;
        EXPECT_EQ(LabelCost(), total.GetText()) << "toggle " << c.toggle;

        TapLabel();
        EXPECT_EQ(m_cell->Level(), c.upgrades ? c.levels : 0) << "toggle " << c.toggle;
        // The remainder is computed in Gold, as the wallet does its sums, so a plain double cannot
        // bring in a rounding difference.
        EXPECT_EQ(m_wallet->Gold(), c.upgrades ? Gold(c.gold) - total : Gold(c.gold)) << "toggle " << c.toggle;
    }
}

TEST_F(GridUpgradeModeTest, AnUpgradeShowsTheEffectivenessItGainedRisingFromItsLabelForFourSeconds) {
    m_cell->SetLevel(0);
    m_wallet->SetGold(1e9);
    Toggle(1).SetIsOn(true);
    Frames(1);
    // Read before the tap, since the text must show the gain and not the new total: ten levels at
    // 0.1 add 1.0, shown as 100 percent.
    const float before = m_cell->Effectiveness();
    TapLabel();
    const float gained = m_cell->Effectiveness() - before;
    ASSERT_GT(gained, 0.0f);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"+" + NumberFormater::GetTextN0(gained * 100) + "%"});
    const FloatingText& text = *m_floatingTexts->Object().GetComponentInChildren<FloatingText>();
    const glm::vec3 start = text.GetTransform().Position();
    EXPECT_LT(glm::length(start - m_cell->Label()->GetTransform().Position()), 0.01f) << "from the label";

    Frames(60);
    EXPECT_GT(text.GetTransform().Position().y, start.y) << "rising";
    // With the 60 frames above this makes 240, four seconds at sixty frames a second; the text
    // still shows then and is gone two frames later.
    Frames(180);
    EXPECT_EQ(FloatingTexts().size(), 1u);
    Frames(2);
    EXPECT_TRUE(FloatingTexts().empty()) << "gone after four seconds";

    // A refused upgrade shows nothing.
    m_wallet->SetGold(0);
    // The cell is at level 10 with no gold, so this tap is refused for its price.
    TapLabel();
    Frames(1);
    EXPECT_TRUE(FloatingTexts().empty());
}

TEST_F(GridUpgradeModeTest, ACellAtItsLastLevelOffersNoUpgrade) {
    m_cell->SetLevel(GridCell::LastLevel());
    // Far more gold than any price here, so only the level can be what stops the upgrade.
    m_wallet->SetGold(1e40);
    EXPECT_EQ(LabelCost(), "MAX");
    TapLabel();
    EXPECT_EQ(m_cell->Level(), GridCell::LastLevel());
    EXPECT_EQ(m_wallet->Gold(), Gold(1e40));
}

} // namespace
} // namespace bridgehold
