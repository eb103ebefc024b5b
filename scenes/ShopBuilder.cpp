/*
 * Builds the shop window, its tabs and item panels, and the button that opens it. BuildShop makes
 * the canvas and window, and BuildPages adds one tab and one page for each kind of tower, with
 * BuildItem filling the pages. Item ids are consecutive across pages, page * levels + slot, so an
 * id alone tells its page. Each item carries three overlaid looks, unlocked, unlockable and
 * locked, and starts with just the locked one active. Views receive refs to the widgets they
 * change, and the shop is published through GlobalReferenceManager.
 */
#include "scenes/ShopBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/UiBuild.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIConstants.h"
#include "src/shop/LockItemState.h"
#include "src/shop/ShopItemPanelView.h"
#include "src/shop/ShopView.h"
#include "src/shop/TowerBuyManager.h"
#include "src/shop/UnlockableItemState.h"
#include "src/shop/UnlockableManager.h"
#include "src/shop/UnlockedItemState.h"

#include <array>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kWindowColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kItemColor{0.18f, 0.22f, 0.34f, 1};
constexpr glm::vec4 kTabColor{0.28f, 0.34f, 0.50f, 1};
constexpr glm::vec4 kTabOnColor{0.36f, 0.52f, 0.86f, 1};
constexpr glm::vec4 kBuyColor{0.30f, 0.72f, 0.32f, 1};
constexpr glm::vec4 kShopButtonColor{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec4 kBlockColor{0.04f, 0.05f, 0.09f, 1};
constexpr glm::vec4 kHeadlineColor{1.0f, 0.72f, 0.18f, 1};

constexpr glm::vec2 kWindowSize{1000, 1560};
constexpr glm::vec2 kItemSize{470, 220};
// The tower's picture at the left of an item.
constexpr float kPictureLeft = 20;
// Lifts the picture, and the padlock over it, above the item's middle line.
constexpr float kPictureRise = 16;
constexpr float kPictureSide = 150;
constexpr glm::vec4 kPriceColor{0.16f, 0.12f, 0.04f, 1};
// The order is that of the item ids and the tower icons: the first `levels` ids are walls, the
// next are turrets, and so on. Reordering the names alone would put them over the wrong items.
constexpr std::array<const char*, ShopView::PageCount> kPageNames{"WALLS", "TURRETS", "MORTARS", "TESLAS"};

// A button's face over its glow, with the attention marker that pulses the glow.
BounceNotification& AddMarkedFace(engine::SceneObject& button, glm::vec4 color, engine::Image*& face) {
    face = &AddFaceOverGlow(button, assets::ArtNames::kButton, color);
    return AddMarker(button);
}

// A dark cover and a padlock over the item, as the locked and the unlocking looks share them.
struct LockCover {
    // Plain pointers to components that belong to the scene objects; the struct just carries them
    // from AddLockCover to the code that turns them into refs.
    engine::Image* panel;
    engine::Image* padlock;
    engine::Text* label;
};

LockCover AddLockCover(engine::SceneObject& look) {
    engine::SceneObject& cover = MakeFill("BlockingPanel", look);
    engine::Image& panel = AddImage(cover, "", kBlockColor);
    // Over the dimmed picture, so the "level N" beside it stays readable.
    engine::Image& padlock = AddImage(
        MakeBox("Padlock", look, {0, 0.5f}, {0.5f, 0.5f}, {kPictureLeft + kPictureSide / 2, kPictureRise}, {110, 110}),
        assets::ArtNames::kPadlock, kWhite);
    // Beside the picture, under the level, clear of both.
    const float besidePicture = kPictureLeft + kPictureSide + 10;
    // Starts at x 20 + 150 + 10 = 180 and is 470 - 180 - 10 = 280 wide, so it ends 10 short of the
    // item's right edge.
    engine::Text& label = AddText(MakeBox("Label", look, {0, 0}, {0, 0}, {besidePicture, 18},
                                          {kItemSize.x - besidePicture - 10, 60}),
                                  "", 36, kWhite);
    return {&panel, &padlock, &label};
}

// Image and button are components of the returned object itself; BuildItem fetches them from it
// with GetComponent and dereferences the result, so both must stay there.
engine::SceneObject& AddBuyButton(const std::string& name, engine::SceneObject& look) {
    engine::SceneObject& button = MakeBox(name, look, {1, 0}, {1, 0}, {-16, 16}, {220, 96});
    AddImage(button, assets::ArtNames::kButton, kBuyColor);
    button.AddComponent<engine::Button>();
    return button;
}

void BuildItem(engine::SceneObject& page, ShopPageView& pageView, int itemId, int slot) {
    // A page exists with items just when this is above zero, so the division by it for the icon is
    // never reached with zero.
    const int levels = ContentSettings::Instance().ItemLevels;
    // Two columns filled left to right, then down. Even slots are centred at x -245 and odd ones
    // at 245, leaving 20 between them. The integer division gives the row: slot 5 is in row 2, at
    // y -10 - 2 * 232 = -474. Five rows end at -1158 and still fit the page's 1200 units.
    const glm::vec2 position{slot % 2 == 0 ? -kItemSize.x / 2 - 10 : kItemSize.x / 2 + 10,
                             -10 - (slot / 2) * (kItemSize.y + 12)};
    engine::SceneObject& box =
        MakeBox("ShopItemPanel/" + std::to_string(itemId), page, {0.5f, 1}, {0.5f, 1}, position, kItemSize);
    AddImage(box, "", kItemColor);
    auto& item = box.AddComponent<ShopItemPanelView>();
    item.m_page = engine::RefTo(pageView);
    item.m_itemId = itemId;
    engine::SceneObject& picture =
        MakeBox("ItemImage", box, {0, 0.5f}, {0, 0.5f}, {kPictureLeft, kPictureRise}, {kPictureSide, kPictureSide});
    // The division turns the id back into its page, and so into the kind of tower: with 10 levels,
    // item 23 gives icon 2. The limit keeps a larger id on the last icon.
    AddImage(picture, assets::ArtNames::TowerIcon(std::min(itemId / levels, ShopView::PageCount - 1)), kWhite);
    engine::SceneObject& level = MakeBox("Level", box, {0, 1}, {0, 1}, {190, -20}, {260, 60});
    item.m_levelText = engine::RefTo(AddText(level, "", 44, kWhite));

    engine::SceneObject& unlockedLook = MakeFill("Unlocked", box);
    auto& unlocked = unlockedLook.AddComponent<UnlockedItemState>();
    engine::SceneObject& buy = AddBuyButton("ShopItem/" + std::to_string(itemId), unlockedLook);
    unlocked.m_buyButton = engine::RefTo(*buy.GetComponent<engine::Button>());
    unlocked.m_buyButtonImage = engine::RefTo(*buy.GetComponent<engine::Image>());
    AddImage(MakeBox("GoldIcon", buy, {0, 0.5f}, {0, 0.5f}, {12, 0}, {56, 56}), assets::ArtNames::kGoldIcon, kWhite);
    unlocked.m_priceText =
        engine::RefTo(AddText(MakeBox("Price", buy, {0, 0.5f}, {0, 0.5f}, {70, 0}, {144, 80}), "", 40, kPriceColor));

    engine::SceneObject& unlockableLook = MakeFill("Unlockable", box);
    auto& unlockable = unlockableLook.AddComponent<UnlockableItemState>();
    engine::SceneObject& unlockButton = AddBuyButton("ShopUnlock/" + std::to_string(itemId), unlockableLook);
    unlockable.m_unlockButton = engine::RefTo(*unlockButton.GetComponent<engine::Button>());
    const LockCover unlockCover = AddLockCover(unlockableLook);
    unlockCover.label->SetText("LOCKED");
    unlockable.m_blockingPanel = engine::RefTo(*unlockCover.panel);
    unlockable.m_padlock = engine::RefTo(*unlockCover.padlock);
    unlockable.m_lockedText = engine::RefTo(*unlockCover.label);
    // The picture belongs to the item box and not to a look, so it stays when the looks are
    // switched; this state gets a ref to it.
    unlockable.m_itemImage = picture.GetRef();

    engine::SceneObject& lockedLook = MakeFill("Locked", box);
    auto& locked = lockedLook.AddComponent<LockItemState>();
    const LockCover lockCover = AddLockCover(lockedLook);
    locked.m_blockingPanel = engine::RefTo(*lockCover.panel);
    locked.m_padlock = engine::RefTo(*lockCover.padlock);
    locked.m_unlockWaveText = engine::RefTo(*lockCover.label);
    // This button is a child of the Unlocked look, not of the Locked one that refers to it here.
    locked.m_buyButton = buy.GetRef();

    // The three states share the base ShopItemState, through which each gets its way back to the
    // item.
    for (ShopItemState* look : std::initializer_list<ShopItemState*>{&unlocked, &unlockable, &locked}) {
        look->m_item = engine::RefTo(item);
    }
    item.m_unlocked = engine::RefTo(unlocked);
    item.m_unlockable = engine::RefTo(unlockable);
    item.m_locked = engine::RefTo(locked);
    // The locked look is left active, so an item appears locked until its state is changed.
    unlockableLook.SetActive(false);
    unlockedLook.SetActive(false);
}

void BuildPages(ShopView& shop, engine::SceneObject& window) {
    const int levels = ContentSettings::Instance().ItemLevels;
    auto& group = window.AddComponent<engine::ToggleGroup>();
    // Four tabs are 940 / 4 = 235 wide and 242 apart, so the last one ends at 981 in the 1000 wide
    // window.
    const float tabWidth = (kWindowSize.x - 60) / ShopView::PageCount;
    for (int page = 0; page < ShopView::PageCount; ++page) {
        engine::SceneObject& tab = MakeBox(std::string("ShopTab/") + kPageNames[page], window, {0, 1}, {0, 1},
                                           {20 + page * (tabWidth + 7), -150}, {tabWidth, 110});
        engine::Image* face = nullptr;
        // The starting colour is chosen by hand, because the toggle's first value is set below
        // without a notification and before anything has subscribed.
        BounceNotification& marker = AddMarkedFace(tab, page == 0 ? kTabOnColor : kTabColor, face);
        AddText(MakeFill("Label", tab), kPageNames[page], 40, kWhite);
        auto& toggle = tab.AddComponent<engine::Toggle>();
        toggle.SetIsOnWithoutNotify(page == 0);
        toggle.SetGroup(&group);
        // The page on screen is the lit tab.
        toggle.Keep(toggle.OnValueChanged().Subscribe([image = engine::RefTo(*face)](bool on) {
            if (engine::Image* shown = image.Get()) {
                shown->SetColor(on ? kTabOnColor : kTabColor);
            }
        }));

        engine::SceneObject& pageBox =
            MakeBox(std::string("ShopPage/") + kPageNames[page], window, {0.5f, 1}, {0.5f, 1}, {0, -290}, {kWindowSize.x, 1200});
        auto& pageView = pageBox.AddComponent<ShopPageView>();
        pageView.m_shop = engine::RefTo(shop);
        pageView.m_notification = engine::RefTo(marker);
        for (int slot = 0; slot < levels; ++slot) {
            BuildItem(pageBox, pageView, page * levels + slot, slot);
        }
        if (page != 0) {
            // Pages other than the first start flattened to zero height as well as inactive, so
            // showing one means restoring its vertical scale in addition to activating it.
            pageBox.GetTransform().SetLocalScale({1, 0, 1});
            pageBox.SetActive(false);
        }
        // Pushed in page order, pairing each page with its tab's toggle, so the index in m_pages
        // is the page number used for the item ids.
        shop.m_pages.push_back({engine::RefTo(pageView), engine::RefTo(toggle)});
    }
}

} // namespace

void BuildShopManagers(engine::SceneObject& managers) {
    engine::CreateObject("TowerBuyManager", &managers).AddComponent<TowerBuyManager>();
    engine::CreateObject("UnlockableManager", &managers).AddComponent<UnlockableManager>();
}

void BuildShop() {
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    engine::SceneObject& canvas = MakeCanvas("ShopCanvas", 40);
    // Starts one window width left of centre, with its right edge at -500; the view gets this rect
    // as m_shopGeneralPanel.
    engine::SceneObject& window =
        MakeBox("ShopPanel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWindowSize.x, -40}, kWindowSize);
    AddImage(window, "", kWindowColor);
    // The window's canvas is hidden while the shop is closed, so the view lives beside it.
    auto& shop = engine::CreateObject("Shop").AddComponent<ShopView>();
    shop.m_shopCanvas = canvas.GetRef();
    shop.m_shopGeneralPanel = engine::RefTo(*window.GetComponent<engine::RectTransform>());
    AddText(MakeBox("Headline", window, {0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 110}), "SHOP", 88, kHeadlineColor);
    engine::SceneObject& close = MakeBox("ShopCloseButton", window, {1, 1}, {1, 1}, {-20, -20}, {110, 110});
    AddImage(close, assets::ArtNames::kButton, UIConstants::WindowClose);
    AddText(MakeFill("Label", close), "X", 64, kWhite);
    shop.m_closeButton = engine::RefTo(close.AddComponent<engine::Button>());
    BuildPages(shop, window);
    canvas.SetActive(false);

    // Under the top bar, over the far bank: it makes room with the bar while a window or mode is
    // open, and covers neither the grid nor the bottom bar's buttons.
    engine::SceneObject& open = MakeBox("ShopButton", TopBarContent(), {1, 0}, {1, 1}, {-20, -20}, {220, 140});
    // Needed just to satisfy AddMarkedFace: this button keeps its colour, so the face is not used
    // afterwards.
    engine::Image* face = nullptr;
    shop.m_notification = engine::RefTo(AddMarkedFace(open, kShopButtonColor, face));
    AddText(MakeFill("Label", open), "SHOP", 56, kWhite);
    shop.m_openButton = engine::RefTo(open.AddComponent<engine::Button>());
    references.m_shop = engine::RefTo(shop);
}

} // namespace bridgehold::scenes
