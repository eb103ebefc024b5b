#include "scenes/LoadingScene.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/foundation/lifecycle/LoadingScreenView.h"
#include "src/foundation/lifecycle/LoadingScript.h"
#include "src/game/GameplayManager.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kInvisibleWhite{1, 1, 1, 0};
constexpr glm::vec4 kBlack{0, 0, 0, 1};

constexpr glm::vec4 kTitleGold{1.0f, 0.83f, 0.35f, 1};
constexpr glm::vec4 kCaptionBlue{0.72f, 0.8f, 0.92f, 1};
constexpr glm::vec2 kEmblemAnchor{0.5f, 0.64f};
constexpr float kEmblemSize = 560;

// The title screen the player waits on: it stays opaque until the loading scene goes, so the
// game is never seen under the progress read-out. It is only a picture: the game takes touches
// from the moment it has loaded, as it did when nothing covered it in that last half second.
void BuildTitleScreen(engine::SceneObject& canvas, LoadingScreenView& view) {
    engine::SceneObject& backdrop = MakeFill("LoadingBackdrop", canvas);
    AddImage(backdrop, assets::ArtNames::kLoadingBackdrop, kWhite).SetRaycastTarget(false);

    engine::SceneObject& emblem =
        MakeBox("Emblem", backdrop, kEmblemAnchor, {0.5f, 0.5f}, {0, 0}, {kEmblemSize, kEmblemSize});
    AddImage(emblem, assets::ArtNames::kLogo, kWhite).SetRaycastTarget(false);
    engine::SceneObject& title = MakeBox("Title", backdrop, {0.5f, 0.44f}, {0.5f, 0.5f}, {0, 0}, {1000, 180});
    AddText(title, "Bridgehold", 150, kTitleGold);

    engine::SceneObject& wheel = MakeBox("LoadingWheel", backdrop, {0.5f, 0.22f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto& wheelImage = AddImage(wheel, assets::ArtNames::kLoadingWheel, kWhite);
    wheelImage.SetType(engine::ImageType::Filled);
    wheelImage.SetFillMethod(engine::FillMethod::Radial360);
    wheelImage.SetFillOrigin(engine::FillOrigin::Top);
    view.m_loadindWheel = engine::RefTo(wheelImage);

    engine::SceneObject& progress = MakeBox("LoadingProgress", wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
    view.m_loadingProgres = engine::RefTo(AddText(progress, "", 48, kWhite));
    engine::SceneObject& caption = MakeBox("LoadingCaption", backdrop, {0.5f, 0.14f}, {0.5f, 0.5f}, {0, 0}, {600, 90});
    AddText(caption, "Loading...", 56, kCaptionBlue);
}

// The opening sequence over the title screen: black, then white with the emblem fading in and
// out, then it lets the title screen through.
void BuildLogoSequence(engine::SceneObject& canvas, LoadingScreenView& view) {
    engine::SceneObject& background = MakeFill("LogoBackground", canvas);
    view.m_logoBg = engine::RefTo(AddImage(background, "", kBlack));

    // A plain image: the sequence fades it by colour, so no fill may hide it. It lies exactly over
    // the title screen's emblem, which therefore stays still while the white dissolves round it.
    engine::SceneObject& logo =
        MakeBox("Logo", background, kEmblemAnchor, {0.5f, 0.5f}, {0, 0}, {kEmblemSize, kEmblemSize});
    view.m_logo = engine::RefTo(AddImage(logo, assets::ArtNames::kLogo, kInvisibleWhite));
}

void BuildLoadingScreen() {
    engine::SceneObject& canvas = MakeCanvas("LoadingCanvas", 100);
    auto& view = canvas.AddComponent<LoadingScreenView>();
    BuildTitleScreen(canvas, view);
    BuildLogoSequence(canvas, view);

    auto& script = engine::CreateObject("LoadingScript").AddComponent<LoadingScript>();
    script.loadingScreenView = engine::RefTo(view);
    script.isGameLoaded = GameplayManager::HasLoadedGame;
}

} // namespace

engine::SceneRecipe LoadingSceneRecipe() { return engine::SceneRecipe{{BuildLoadingScreen}}; }

} // namespace bridgehold::scenes
