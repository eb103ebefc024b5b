/*
 * Builds the bonus shop: a window with two strips of free rewards and four gold packs, plus the
 * button in the top bar that belongs to it. The visible parts hang under a canvas that ends up
 * inactive, while the views that drive them live on a separate root object. BuildStrip and
 * BuildPack each make one visible box and one view object, then join them by references and point
 * the view back at the shop. Strips are also listed in the PremiumShopManager, and the shop itself
 * is registered there and in the GlobalReferenceManager.
 */
#include "scenes/PremiumShopBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/economy/FreeCashView.h"
#include "src/economy/GoldBonusPack.h"
#include "src/economy/PremiumShopManager.h"
#include "src/economy/PremiumShopView.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIConstants.h"

#include <array>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kWindowColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kStripColor{0.16f, 0.20f, 0.32f, 1};
constexpr glm::vec4 kSegmentColor{0.22f, 0.27f, 0.40f, 1};
constexpr glm::vec4 kTrackColor{0.05f, 0.06f, 0.10f, 1};
constexpr glm::vec4 kDoneColor{0.30f, 0.85f, 0.40f, 1};
constexpr glm::vec4 kNextColor{0.30f, 0.85f, 0.40f, 0.35f};
constexpr glm::vec4 kHeadlineColor{1.0f, 0.72f, 0.18f, 1};
constexpr glm::vec4 kGoldColor{1, 0.84f, 0.25f, 1};
constexpr glm::vec4 kStripButtonColor{0.25f, 0.65f, 0.95f, 1};
constexpr glm::vec4 kPackButtonColor{0.75f, 0.45f, 0.95f, 1};
constexpr glm::vec4 kOpenButtonColor{0.55f, 0.30f, 0.85f, 1};
constexpr glm::vec2 kWindowSize{1000, 1500};
// Over the tower shop, which it may open on top of.
constexpr int kSortingOrder = 41;
// Each count sets both how many boxes a strip shows and how many entries its view holds, since the
// loop in BuildStrip makes them together.
constexpr int kCashSegments = 4;
constexpr int kPremiumSegments = 3;

engine::Image& AddBar(engine::SceneObject& parent, const char* name, glm::vec4 color) {
    engine::Image& bar = AddImage(MakeFill(name, parent), "", color);
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    // A filled image at 0 shows nothing, so the bar stays invisible until its fill amount is
    // raised.
    bar.SetFillAmount(0);
    return bar;
}

// The window's canvas is hidden while the shop is closed, so its views live beside it, on `views`.
void BuildStrip(PremiumShopView& shop, engine::SceneObject& window, engine::SceneObject& views, FreeCashType type,
                int segments, float y, const char* title, const char* icon) {
    const std::string name = NameOf(type);
    engine::SceneObject& strip = MakeBox(name + "Strip", window, {0.5f, 1}, {0.5f, 1}, {0, y}, {920, 330});
    AddImage(strip, "", kStripColor);
    AddText(MakeBox("Title", strip, {0.5f, 1}, {0.5f, 1}, {0, -10}, {880, 70}), title, 52, kHeadlineColor);
    auto& view = engine::CreateObject(name, &views).AddComponent<FreeCashView>();
    view.m_type = type;
    view.m_shop = engine::RefTo(shop);
    // The bars run under the segments: done so far, and the one the button pays next.
    engine::SceneObject& track = MakeBox("Progress", strip, {0.5f, 1}, {0.5f, 1}, {0, -90}, {880, 16});
    AddImage(track, "", kTrackColor);
    // Both bars fill the same track from the same side. Done is added second and so lies over
    // Next, which shows only where it reaches further.
    view.m_nextPositionBar = engine::RefTo(AddBar(track, "Next", kNextColor));
    view.m_doneBar = engine::RefTo(AddBar(track, "Done", kDoneColor));
    const float width = 880.0f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        // Centres of equal slots across the 880 track, measured from the strip's middle. Four
        // segments give a width of 220 and centres at -330, -110, 110 and 330; the box is 16
        // narrower than its slot, which makes the gap.
        const float x = -440 + width * (static_cast<float>(i) + 0.5f);
        engine::SceneObject& segment =
            MakeBox("Segment" + std::to_string(i), strip, {0.5f, 1}, {0.5f, 1}, {x, -120}, {width - 16, 90});
        AddImage(segment, "", kSegmentColor);
        AddImage(MakeBox("Icon", segment, {0, 0.5f}, {0, 0.5f}, {10, 0}, {46, 46}), icon, kWhite);
        FreeCashSegment entry;
        // The text starts at 60, just past the icon that ends at 56. With four segments it is 140
        // wide and ends at 200, inside the 204 box.
        entry.m_label = engine::RefTo(
            AddText(MakeBox("Amount", segment, {0, 0.5f}, {0, 0.5f}, {60, 0}, {width - 80, 80}), "", 38, kGoldColor));
        view.m_segments.push_back(entry);
    }
    engine::Button& button =
        MakeButton(std::string(NameOf(type)) + "Button", strip, {0.5f, 0}, {0, 70}, {440, 110}, "", 48, kStripButtonColor);
    view.m_button = engine::RefTo(button);
    // Relies on MakeButton giving the button a child named Label that carries the Text; BuildPack
    // depends on the same name.
    view.m_buttonText = engine::RefTo(*button.Object().FindChild("Label")->GetComponent<engine::Text>());
    // Views are appended, so the order of the BuildStrip calls becomes the order of this list.
    StagedManager<PremiumShopManager>("PremiumShopManager").m_freeCashes.push_back(engine::RefTo(view));
    if (type == FreeCashType::FreeCash) {
        StagedManager<GlobalReferenceManager>("GlobalReferenceManager").m_shopPremiumFreeCash = engine::RefTo(view);
    }
}

// Unlike a strip, a pack is not listed in the PremiumShopManager; its link to the shop is m_shop.
// The position is the box's centre, measured from the middle of the window's bottom edge.
void BuildPack(PremiumShopView& shop, engine::SceneObject& window, engine::SceneObject& views, GoldBonusPack::Type type,
               glm::vec2 position) {
    const std::string name = GoldBonusPack::NameOf(type);
    engine::SceneObject& box = MakeBox("Pack" + name, window, {0.5f, 0}, {0.5f, 0.5f}, position, {440, 250});
    AddImage(box, "", kStripColor);
    auto& pack = engine::CreateObject("Pack" + name, &views).AddComponent<GoldBonusPack>();
    pack.m_type = type;
    pack.m_shop = engine::RefTo(shop);
    AddImage(MakeBox("GoldIcon", box, {0.5f, 1}, {0.5f, 0.5f}, {-120, -60}, {64, 64}), assets::ArtNames::kGoldIcon, kWhite);
    pack.m_incomeText = engine::RefTo(
        AddText(MakeBox("Income", box, {0.5f, 1}, {0.5f, 0.5f}, {40, -60}, {260, 80}), "", 56, kGoldColor));
    engine::Button& buy = MakeButton("GoldPack/" + name, box, {0.5f, 0}, {0, 70}, {300, 100}, "", 44, kPackButtonColor);
    engine::SceneObject& label = *buy.Object().FindChild("Label");
    // Moves the price 24 to the right to make room for the token icon, which covers -85 to -35
    // from the button's centre.
    label.GetComponent<engine::RectTransform>()->SetAnchoredPosition({24, 0});
    AddImage(MakeBox("PremiumIcon", buy.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {50, 50}),
             assets::ArtNames::kPremiumIcon, kWhite);
    pack.m_costText = engine::RefTo(*label.GetComponent<engine::Text>());
    pack.m_buyButton = engine::RefTo(buy);
}

} // namespace

// The object's name is the one passed to StagedManager in this code, so the two must change
// together.
void BuildPremiumShopManager(engine::SceneObject& managers) {
    engine::CreateObject("PremiumShopManager", &managers).AddComponent<PremiumShopManager>();
}

void BuildPremiumShop() {
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    engine::SceneObject& canvas = MakeCanvas("PremiumShopCanvas", kSortingOrder);
    // Starts one window width, 1000 units, to the left of its centred place, and 40 below the
    // middle.
    engine::SceneObject& window =
        MakeBox("PremiumShopPanel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWindowSize.x, -40}, kWindowSize);
    AddImage(window, "", kWindowColor);
    engine::SceneObject& views = engine::CreateObject("PremiumShop");
    // The shop view shares this root with the strip and pack views, which are its children, so
    // they stay active when the canvas is switched off.
    auto& shop = views.AddComponent<PremiumShopView>();
    shop.m_premiumShopObject = canvas.GetRef();
    shop.m_panel = engine::RefTo(*window.GetComponent<engine::RectTransform>());
    AddText(MakeBox("Headline", window, {0.5f, 1}, {0.5f, 1}, {0, -20}, {700, 110}), "BONUS SHOP", 80, kHeadlineColor);
    shop.m_closeButton = engine::RefTo(
        MakeButton("PremiumShopCloseButton", window, {1, 1}, {-75, -75}, {110, 110}, "X", 64, UIConstants::WindowClose));

    // Strips in the order of their types, as the save keeps them.
    BuildStrip(shop, window, views, FreeCashType::FreeCash, kCashSegments, -150, "FREE GOLD", assets::ArtNames::kGoldIcon);
    // The first strip ends at -150 - 330 = -480, so starting this one at -500 leaves 20 between
    // them. It ends 670 above the window's bottom edge, just clear of the packs title, whose top
    // is at 655.
    BuildStrip(shop, window, views, FreeCashType::FreePremium, kPremiumSegments, -500, "FREE TOKENS",
               assets::ArtNames::kPremiumIcon);
    AddText(MakeBox("PacksTitle", window, {0.5f, 0}, {0.5f, 0.5f}, {0, 620}, {880, 70}), "GOLD PACKS", 52, kHeadlineColor);
    // Places come from these calls and not from the order of the types: GHuge is at the left of
    // the lower row and GLarge at the right. Columns 470 apart and rows 280 apart leave gaps of 30
    // round boxes of 440 by 250.
    BuildPack(shop, window, views, GoldBonusPack::Type::GSmall, {-235, 450});
    BuildPack(shop, window, views, GoldBonusPack::Type::GMedium, {235, 450});
    BuildPack(shop, window, views, GoldBonusPack::Type::GHuge, {-235, 170});
    BuildPack(shop, window, views, GoldBonusPack::Type::GLarge, {235, 170});
    canvas.SetActive(false);

    // Made under the top bar and not under the shop's canvas, so hiding that canvas leaves the
    // button and its marker in place.
    engine::Button& open =
        MakeButton("PremiumShopButton", TopBarContent(), {0, 0}, {130, -90}, {220, 140}, "BONUS", 52, kOpenButtonColor);
    shop.m_openButton = engine::RefTo(open);
    shop.m_notification = engine::RefTo(AddMarker(open.Object()));
    StagedManager<PremiumShopManager>("PremiumShopManager").m_shop = engine::RefTo(shop);
    references.m_premiumShop = engine::RefTo(shop);
}

} // namespace bridgehold::scenes
