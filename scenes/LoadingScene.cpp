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

void BuildLoadingScreen() {
    engine::SceneObject& canvas = MakeCanvas("LoadingCanvas", 100);
    auto& view = canvas.AddComponent<LoadingScreenView>();

    engine::SceneObject& background = MakeFill("LogoBackground", canvas);
    view.m_logoBg = engine::RefTo(AddImage(background, "", kBlack));

    engine::SceneObject& logo = MakeBox("Logo", background, {0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {640, 640});
    auto& logoImage = AddImage(logo, assets::ArtNames::kLogo, kInvisibleWhite);
    logoImage.SetType(engine::ImageType::Filled);
    logoImage.SetFillMethod(engine::FillMethod::Vertical);
    view.m_logo = engine::RefTo(logoImage);

    engine::SceneObject& wheel = MakeBox("LoadingWheel", canvas, {0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {160, 160});
    auto& wheelImage = AddImage(wheel, assets::ArtNames::kLoadingWheel, kWhite);
    wheelImage.SetType(engine::ImageType::Filled);
    wheelImage.SetFillMethod(engine::FillMethod::Radial360);
    wheelImage.SetFillOrigin(engine::FillOrigin::Top);
    view.m_loadindWheel = engine::RefTo(wheelImage);

    engine::SceneObject& progress = MakeBox("LoadingProgress", wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 80});
    view.m_loadingProgres = engine::RefTo(AddText(progress, "", 40, kWhite));

    auto& script = engine::CreateObject("LoadingScript").AddComponent<LoadingScript>();
    script.loadingScreenView = engine::RefTo(view);
    script.isGameLoaded = GameplayManager::HasLoadedGame;
}

} // namespace

engine::SceneRecipe LoadingSceneRecipe() { return engine::SceneRecipe{{BuildLoadingScreen}}; }

} // namespace bridgehold::scenes
