/*
 * Builds the prestige window, its tree of upgrade cards and the button that opens it, and wires
 * the pieces into the views and the manager through refs. BuildPrestige drives the work: it makes
 * the canvas and window, BuildTree turns the table from TreeShape into cards, nodes and connecting
 * lines, and BuildProgress adds the wave bar, the reward and the confirmation dialog. Texts that
 * depend on the game's state start empty, and the views receive refs to them. BuildPrestigeManager
 * creates the manager separately, under the same name that BuildPrestige later asks for.
 */
#include "scenes/PrestigeBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIConstants.h"
#include "src/prestige/Prestige.h"
#include "src/prestige/PrestigeContainerView.h"
#include "src/prestige/PrestigeManager.h"
#include "src/prestige/PrestigePanelView.h"
#include "src/prestige/PrestigeProggresBarView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kWindowColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kCardColor{0.18f, 0.22f, 0.34f, 1};
constexpr glm::vec4 kHeadlineColor{0.78f, 0.62f, 1.0f, 1};
constexpr glm::vec4 kPrestigeColor{0.16f, 0.58f, 0.62f, 1};
constexpr glm::vec4 kBuyColor{0.30f, 0.72f, 0.32f, 1};
constexpr glm::vec4 kTrackColor{0.20f, 0.22f, 0.30f, 1};
constexpr glm::vec4 kFillColor{0.78f, 0.62f, 1.0f, 1};
constexpr glm::vec4 kLineColor{0.28f, 0.30f, 0.40f, 1};
constexpr glm::vec4 kGlowColor{1.0f, 0.80f, 0.30f, 1};
constexpr glm::vec4 kPremiumColor{0.55f, 0.85f, 1.0f, 1};
constexpr glm::vec4 kDimColor{0.04f, 0.05f, 0.09f, 0.92f};
constexpr glm::vec4 kMutedColor{0.62f, 0.66f, 0.75f, 1};

constexpr glm::vec2 kWindowSize{1040, 1840};
constexpr float kBarWidth = 900;
constexpr int kColumns = 4;
constexpr glm::vec2 kCardSize{236, 176};
// Card size plus the gap: 14 units across and 18 down. BuildConnection fills exactly these gaps
// with its lines, so the pitch must stay larger than the card in both directions.
constexpr glm::vec2 kCardPitch{250, 194};
constexpr float kTreeTop = -470;

// The tree's shape: where each node stands and which nodes must be bought before it. Ids are
// content rows; a column is one theme (turrets, walls and mortars, teslas and crates, gold and
// the grid) and a node opens under the one above it.
struct NodePlace {
    int Id;
    int Column;
    int Row;
    std::vector<int> Prerequisites;
};

const std::vector<NodePlace>& TreeShape() {
    // Built on the first call and then kept, so the addresses of its entries stay valid; BuildTree
    // relies on that when it stores pointers to them.
    static const std::vector<NodePlace> shape = [] {
        std::vector<NodePlace> nodes;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Ids run row by row, so the node above is always kColumns lower: id 13 is row 3,
                // column 1 and needs 9. In these six rows an id also equals its index in the
                // vector, which the lookup of nodes[20] below depends on.
                const int id = row * kColumns + column;
                nodes.push_back({id, column, row, row == 0 ? std::vector<int>{} : std::vector<int>{id - kColumns}});
            }
        }
        // The health of every tower needs both kinds of plating.
        nodes[20].Prerequisites = {16, 21};
        // The seventh row has just two cards, under 22 and 23. Ids 24 and 25 are not used, so from
        // here on an id no longer equals its index: 26 stands at index 24.
        nodes.push_back({26, 2, 6, {22}});
        nodes.push_back({27, 3, 6, {23}});
        return nodes;
    }();
    return shape;
}

// Top-left corner of a card, measured from the window's top-left corner with y negative downwards.
// The columns are centred: left is (1040 - 1000) / 2 + (250 - 236) / 2 = 27, and the last card
// ends at 1013, leaving 27 on the right as well. Row 6 starts at -1634 and ends at -1810, 30 above
// the window's bottom edge, so another row would not fit.
glm::vec2 CardPosition(int column, int row) {
    const float left = (kWindowSize.x - kColumns * kCardPitch.x) / 2 + (kCardPitch.x - kCardSize.x) / 2;
    return {left + column * kCardPitch.x, kTreeTop - row * kCardPitch.y};
}

// The anchor doubles as the pivot, so a button anchored to a corner grows inwards from it and the
// position is its inset. An empty label creates no text object and leaves fontSize unused; the
// cards' buy buttons use this to put an icon and a cost there instead.
engine::Button& AddButton(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, glm::vec4 color, const std::string& label, int fontSize) {
    engine::SceneObject& box = MakeBox(name, parent, anchor, {anchor.x, anchor.y}, position, size);
    AddFaceOverGlow(box, assets::ArtNames::kButton, color);
    if (!label.empty()) {
        AddText(MakeFill("Label", box), label, fontSize, kWhite);
    }
    return box.AddComponent<engine::Button>();
}

PrestigeContainerView& BuildCard(engine::SceneObject& window, const NodePlace& place) {
    engine::SceneObject& box = MakeBox("PrestigeCard/" + std::to_string(place.Id), window, {0, 1}, {0, 1},
                                       CardPosition(place.Column, place.Row), kCardSize);
    AddImage(box, "", kCardColor);
    auto& card = box.AddComponent<PrestigeContainerView>();
    card.m_title = engine::RefTo(AddText(MakeBox("Title", box, {0.5f, 1}, {0.5f, 1}, {0, -6}, {224, 40}), "", 28, kGlowColor));
    card.m_description =
        engine::RefTo(AddText(MakeBox("Description", box, {0.5f, 1}, {0.5f, 1}, {0, -46}, {224, 64}), "", 24, kWhite));
    // Takes the same bottom strip of the card as the uses label and the buy button.
    card.m_infoText =
        engine::RefTo(AddText(MakeBox("Info", box, {0.5f, 0}, {0.5f, 0}, {0, 6}, {224, 56}), "", 20, kMutedColor));
    // Spans x 8 to 78, just clear of the buy button, which starts at 236 - 8 - 146 = 82.
    card.m_usesLabel = engine::RefTo(AddText(MakeBox("Uses", box, {0, 0}, {0, 0}, {8, 10}, {70, 50}), "", 26, kWhite));
    engine::Button& buy =
        AddButton("PrestigeNode/" + std::to_string(place.Id), box, {1, 0}, {-8, 8}, {146, 60}, kBuyColor, "", 0);
    card.m_button = engine::RefTo(buy);
    card.m_currencyIcon = engine::RefTo(
        AddImage(MakeBox("Icon", buy.Object(), {0, 0.5f}, {0, 0.5f}, {6, 0}, {42, 42}), assets::ArtNames::kPremiumIcon, kWhite));
    card.m_costLabel =
        engine::RefTo(AddText(MakeBox("Cost", buy.Object(), {1, 0.5f}, {1, 0.5f}, {-6, 0}, {96, 56}), "", 28, kWhite));
    return card;
}

// A line from one card into another, lit when the second opens. Cards of one column join top to
// bottom; neighbours in a row join side by side.
engine::Image& BuildConnection(engine::SceneObject& window, const NodePlace& from, const NodePlace& to) {
    // Expects neighbours: either the same column with `from` one row above `to`, or the same row
    // with adjacent columns. The line is one gap long, so cards further apart would not be joined.
    const glm::vec2 a = CardPosition(from.Column, from.Row);
    const glm::vec2 b = CardPosition(to.Column, to.Row);
    const bool vertical = from.Column == to.Column;
    const glm::vec2 position = vertical ? glm::vec2{a.x + kCardSize.x / 2 - 6, a.y - kCardSize.y}
                                        : glm::vec2{std::min(a.x, b.x) + kCardSize.x, a.y - kCardSize.y / 2 + 6};
    const glm::vec2 size = vertical ? glm::vec2{12, kCardPitch.y - kCardSize.y} : glm::vec2{kCardPitch.x - kCardSize.x, 12};
    engine::SceneObject& line = MakeBox("Connection/" + std::to_string(from.Id) + "-" + std::to_string(to.Id), window,
                                        {0, 1}, {0, 1}, position, size);
    AddImage(line, "", kLineColor);
    engine::Image& glow = AddImage(MakeFill("Glow", line), "", kGlowColor);
    glow.SetType(engine::ImageType::Filled);
    glow.SetFillMethod(vertical ? engine::FillMethod::Vertical : engine::FillMethod::Horizontal);
    // The glow grows from the prerequisite towards the node it opens. The link from 21 to 20 runs
    // from column 1 to column 0, so it fills from the right.
    glow.SetFillOrigin(vertical ? engine::FillOrigin::Top : (from.Column < to.Column ? engine::FillOrigin::Left : engine::FillOrigin::Right));
    // Starts unlit, with just the grey line showing beneath; the glow image is returned so that
    // the node can light it.
    glow.SetFillAmount(0);
    return glow;
}

// Works in two passes, because a prerequisite may come later in the table than the node that needs
// it: 20 needs 21. The first pass creates each card with its node on the same object and points
// the two at each other; the second links nodes that by then all exist. An id in Prerequisites
// without a table entry makes at() throw.
std::vector<engine::Ref<Prestige>> BuildTree(engine::SceneObject& window) {
    std::map<int, Prestige*> nodes;
    std::map<int, const NodePlace*> places;
    for (const NodePlace& place : TreeShape()) {
        PrestigeContainerView& card = BuildCard(window, place);
        auto& node = card.Object().AddComponent<Prestige>();
        node.m_id = place.Id;
        node.m_model = engine::RefTo(card);
        card.m_node = engine::RefTo(node);
        nodes[place.Id] = &node;
        places[place.Id] = &place;
    }
    for (const NodePlace& place : TreeShape()) {
        Prestige& node = *nodes.at(place.Id);
        for (const int before : place.Prerequisites) {
            Prestige& prerequisite = *nodes.at(before);
            // Links run both ways: the node knows what it waits for, and the prerequisite knows
            // what it opens. The glow added below has the same index as its prerequisite in
            // m_prerequisites, so the two lists must grow together.
            node.m_prerequisites.push_back(engine::RefTo(prerequisite));
            prerequisite.m_nextPrestiges.push_back(engine::RefTo(node));
            node.m_treeGlowConections.push_back(engine::RefTo(BuildConnection(window, *places.at(before), place)));
        }
    }
    // The map iterates by ascending id, so the result is sorted by id whatever the order of the
    // table. Positions are not ids, though, because of the gap before 26.
    std::vector<engine::Ref<Prestige>> ordered;
    for (const auto& [id, node] : nodes) {
        ordered.push_back(engine::RefTo(*node));
    }
    return ordered;
}

engine::SceneObject& BuildBorder(const std::string& name, engine::SceneObject& track, engine::Ref<engine::RectTransform>& frame,
                                 engine::Ref<engine::Text>& label) {
    // Centred on the track's bottom-left corner for now. The caller's view receives the frame's
    // rect and the wave label through the two output refs.
    engine::SceneObject& box = MakeBox(name, track, {0, 0}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    AddImage(box, assets::ArtNames::kLoadingWheel, kGlowColor);
    frame = engine::RefTo(*box.GetComponent<engine::RectTransform>());
    label = engine::RefTo(AddText(MakeBox("Wave", box, {0.5f, 1}, {0.5f, 0}, {0, 4}, {120, 44}), "", 32, kWhite));
    return box;
}

PrestigeProggresBarView& BuildProgress(engine::SceneObject& window) {
    // Created without a parent, so hiding the canvas does not deactivate the view, even though the
    // widgets it refers to are inside the window.
    auto& bar = engine::CreateObject("PrestigeProgresBar").AddComponent<PrestigeProggresBarView>();
    AddText(MakeBox("Hint", window, {0.5f, 1}, {0.5f, 1}, {0, -130}, {980, 50}),
            "Reach the marked wave to start over stronger", 34, kMutedColor);
    engine::SceneObject& track = MakeBox("PrestigeTrack", window, {0.5f, 1}, {0.5f, 1}, {0, -240}, {kBarWidth, 44});
    AddImage(track, assets::ArtNames::kHealthBar, kTrackColor);
    bar.m_barBackground = engine::RefTo(*track.GetComponent<engine::RectTransform>());
    // Zero width with the pivot on the left edge: the fill starts empty and grows to the right as
    // its width is raised towards kBarWidth.
    engine::SceneObject& fill = MakeBox("Fill", track, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 44});
    AddImage(fill, assets::ArtNames::kHealthBar, kFillColor);
    bar.m_fill = engine::RefTo(*fill.GetComponent<engine::RectTransform>());
    BuildBorder("FirstBorder", track, bar.m_firstBorderFrame, bar.m_firstBorderText);
    BuildBorder("FinalBorder", track, bar.m_finalBorderFrame, bar.m_finalBorderText);

    engine::SceneObject& reward = MakeBox("PrestigeReward", window, {0, 1}, {0, 1}, {70, -310}, {440, 110});
    AddImage(MakeBox("Icon", reward, {0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90}), assets::ArtNames::kPremiumIcon, kWhite);
    engine::Text& rewardText = AddText(MakeBox("Amount", reward, {0, 0.5f}, {0, 0.5f}, {110, 0}, {330, 100}), "", 72, kPremiumColor);
    rewardText.SetAlignment(engine::TextAlignment::MiddleLeft);
    bar.m_rewardText = engine::RefTo(rewardText);
    bar.m_rewardObject = reward.GetRef();
    engine::Button& prestige =
        AddButton("PrestigeButton", window, {1, 1}, {-70, -310}, {360, 120}, kPrestigeColor, "PRESTIGE", 60);
    bar.m_prestigeButton = engine::RefTo(prestige);
    bar.m_notification = engine::RefTo(AddMarker(prestige.Object()));

    engine::SceneObject& confirmation = MakeFill("PrestigeConfirmation", window);
    AddImage(confirmation, "", kDimColor);
    engine::SceneObject& dialog = MakeBox("Dialog", confirmation, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {900, 640});
    AddImage(dialog, "", kWindowColor);
    // The sentence deliberately stops at "You get": the amount follows in the separate Reward text
    // below, which the view holds as m_confirmationText.
    AddText(MakeBox("Question", dialog, {0.5f, 1}, {0.5f, 1}, {0, -50}, {820, 200}),
            "Start a new run? Your gold, towers, cells and waves go back to the start; the tree stays. You get", 44, kWhite);
    bar.m_confirmationText =
        engine::RefTo(AddText(MakeBox("Reward", dialog, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {820, 100}), "", 72, kPremiumColor));
    bar.m_confirmButton = engine::RefTo(AddButton("PrestigeConfirm", dialog, {0, 0}, {60, 60}, {340, 130}, kBuyColor, "YES", 60));
    bar.m_exitButton = engine::RefTo(AddButton("PrestigeCancel", dialog, {1, 0}, {-60, 60}, {340, 130}, UIConstants::WindowClose, "NO", 60));
    bar.m_confirmationPanel = confirmation.GetRef();
    confirmation.SetActive(false);
    return bar;
}

} // namespace

void BuildPrestigeManager(engine::SceneObject& managers) {
    engine::CreateObject("PrestigeManager", &managers).AddComponent<PrestigeManager>();
}

void BuildPrestige() {
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    auto& manager = StagedManager<PrestigeManager>("PrestigeManager");
    engine::SceneObject& canvas = MakeCanvas("PrestigeCanvas", 40);
    // Starts one window width left of centre: its right edge is at -520, where the left edge of a
    // centred window would be. The panel view gets this rect as m_panel.
    engine::SceneObject& window =
        MakeBox("PrestigePanel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWindowSize.x, 0}, kWindowSize);
    AddImage(window, "", kWindowColor);
    // The canvas is hidden while the window is closed, so the views live beside it.
    auto& panel = engine::CreateObject("Prestige").AddComponent<PrestigePanelView>();
    panel.m_canvas = canvas.GetRef();
    panel.m_panel = engine::RefTo(*window.GetComponent<engine::RectTransform>());
    AddText(MakeBox("Headline", window, {0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 100}), "PRESTIGE", 84, kHeadlineColor);
    panel.m_closeButton = engine::RefTo(
        AddButton("PrestigeCloseButton", window, {1, 1}, {-20, -20}, {110, 110}, UIConstants::WindowClose, "X", 64));
    manager.m_prestigeButtons = BuildTree(window);
    manager.m_panel = engine::RefTo(panel);
    PrestigeProggresBarView& bar = BuildProgress(window);
    panel.m_progressBar = engine::RefTo(bar);
    canvas.SetActive(false);

    // Under the top bar, beside the bonus shop's button.
    engine::Button& open = AddButton("PrestigePanelButton", TopBarContent(), {0, 0}, {260, -20}, {300, 140}, kPrestigeColor,
                                     "PRESTIGE", 52);
    // AddButton set the pivot to the anchor, the bottom-left corner, which would make the button
    // rise into the bar. A top-left pivot hangs it below the bar's content instead.
    open.Object().GetComponent<engine::RectTransform>()->SetPivot({0, 1});
    panel.m_openButton = engine::RefTo(open);
    panel.m_notification = engine::RefTo(AddMarker(open.Object()));
    // The bar shares the open button's marker with the panel. This copies the ref, so it has to
    // come after the panel's own has been set.
    bar.m_panelNotification = panel.m_notification;
    references.m_prestige = engine::RefTo(panel);
    references.m_prestigeProgresBarView = engine::RefTo(bar);
}

} // namespace bridgehold::scenes
