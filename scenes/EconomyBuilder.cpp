#include "scenes/EconomyBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/economy/VideoCountdownView.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kCoverColor{0, 0, 0, 0.55f};
constexpr glm::vec4 kVideoColor{0.04f, 0.05f, 0.09f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kCloseColor{0.35f, 0.38f, 0.45f, 1};
// Above the windows and the loading overlay: nothing is tapped while a video is asked for or
// plays.
constexpr int kVideoSortingOrder = 100;

} // namespace

void BuildEconomyManagers(engine::SceneObject& managers) {
    engine::CreateObject("VideoAdWrapper", &managers).AddComponent<VideoAdWrapper>();
}

void BuildVideoScreens() {
    engine::SceneObject& canvas = MakeCanvas("VideoCanvas", kVideoSortingOrder);

    engine::SceneObject& cover = MakeFill("VideoCover", canvas);
    AddImage(cover, "", kCoverColor);
    cover.SetActive(false);
    StagedManager<VideoAdWrapper>("VideoAdWrapper").m_background = cover.GetRef();

    engine::SceneObject& screen = MakeFill("VideoScreen", canvas);
    AddImage(screen, "", kVideoColor);
    AddText(MakeBox("Title", screen, {0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {1000, 160}), "REWARDED VIDEO", 80, kWhite);
    auto& view = canvas.AddComponent<VideoCountdownView>();
    view.m_screen = screen.GetRef();
    view.m_countdownText = engine::RefTo(
        AddText(MakeBox("Countdown", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 140}), "", 72, kWhite));
    view.m_closeButton = engine::RefTo(MakeButton("VideoClose", screen, {1, 1}, {-170, -120}, {260, 110},
                                                  VideoCountdownView::CloseText, 48, kCloseColor));
    screen.SetActive(false);
}

} // namespace bridgehold::scenes
