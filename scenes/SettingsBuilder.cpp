/*
 * Builds the settings screen with its opening button, and the managers for settings, sound, music
 * and vibration. BuildSoundManagers gives the sound manager one audio source per entry in
 * SoundNames and the music manager a single looping one. BuildSettings makes the hidden canvas,
 * has BuildControls fill the window with sliders and switches, adds the contact part, and then
 * puts the gear button on the top bar. That last step needs the top bar to exist already. The
 * finished view is published through GlobalReferenceManager.
 */
#include "scenes/SettingsBuilder.h"

#include "assets/GeneratedArt.h"
#include "assets/sounds/GeneratedSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/OutreachBuilder.h"
#include "scenes/UiBuild.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIConstants.h"
#include "src/settings/GameplaySettings.h"
#include "src/settings/SettingsPanelView.h"
#include "src/settingsscreen/SettingsView.h"
#include "src/sound/MusicManager.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundPlayer.h"
#include "src/vibration/VibrationManager.h"

#include <stdexcept>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kWindowColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kRowColor{0.16f, 0.20f, 0.31f, 1};
constexpr glm::vec4 kTrackColor{0.28f, 0.31f, 0.40f, 1};
constexpr glm::vec4 kFillColor{1.0f, 0.72f, 0.18f, 1};
constexpr glm::vec4 kHeadlineColor{1.0f, 0.72f, 0.18f, 1};
constexpr glm::vec4 kButtonColor{0.30f, 0.38f, 0.58f, 1};
constexpr glm::vec2 kWindowSize{1000, 1560};
constexpr float kRowHeight = 130;
// The middle of the money row, from the top bar's bottom: the bar shows 300 units, the money the top 120.
constexpr float kMoneyRowY = 240;

// A source of the clip registered under `name` at start-up.
engine::Ref<engine::AudioSource> AddSource(engine::SceneObject& parent, const char* name, bool loop) {
    auto& source = engine::CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    source.SetClip(engine::Audio::Clips().Find(name));
    source.SetLoop(loop);
    return engine::RefTo(source);
}

// Rows hang from the window's top edge, 150 apart: row 0 starts at -180 and row 4 at -780, ending
// at -910. What is left of the window's 1560 units is below that.
engine::SceneObject& Row(engine::SceneObject& window, const std::string& name, const std::string& title, int index) {
    engine::SceneObject& row = MakeBox(name + "Row", window, {0.5f, 1}, {0.5f, 1},
                                       {0, -180 - index * (kRowHeight + 20)}, {920, kRowHeight});
    AddImage(row, assets::ArtNames::kToastPanel, kRowColor);
    engine::SceneObject& label = MakeBox("Title", row, {0, 0.5f}, {0, 0.5f}, {36, 0}, {420, 90});
    AddText(label, title, 48, kWhite).SetAlignment(engine::TextAlignment::MiddleLeft);
    return row;
}

// A bar the finger drags along; its fill shows the volume.
engine::Slider& AddSlider(engine::SceneObject& row, const std::string& name, engine::Ref<engine::Image>& fill) {
    engine::SceneObject& track = MakeBox(name, row, {1, 0.5f}, {1, 0.5f}, {-36, 0}, {440, 64});
    AddImage(track, assets::ArtNames::kHealthBar, kTrackColor);
    auto& bar = AddImage(MakeFill("Fill", track), assets::ArtNames::kHealthBar, kFillColor);
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillOrigin(engine::FillOrigin::Left);
    // The finger must hit the track, which carries the slider; the fill lies over it and would
    // otherwise take the touch.
    bar.SetRaycastTarget(false);
    fill = engine::RefTo(bar);
    return track.AddComponent<engine::Slider>();
}

// Drawn as switched on, colour and label alike, without reading the stored setting here.
engine::Toggle& AddSwitch(engine::SceneObject& row, const std::string& name) {
    engine::SceneObject& box = MakeBox(name, row, {1, 0.5f}, {1, 0.5f}, {-36, 0}, {200, 96});
    AddImage(box, assets::ArtNames::kButton, SettingsPanelView::OnColor);
    AddText(MakeFill("Label", box), "ON", 44, kWhite);
    auto& toggle = box.AddComponent<engine::Toggle>();
    box.AddComponent<SoundPlayer>().SoundType = Sound::UITap;
    return toggle;
}

void BuildControls(engine::SceneObject& window) {
    // Unlike SettingsView, this view is a component of the window itself, so it is hidden together
    // with the canvas.
    auto& panel = window.AddComponent<SettingsPanelView>();
    panel.m_soundSlider = engine::RefTo(AddSlider(Row(window, "Sound", "SOUND", 0), "SoundSlider", panel.m_soundFill));
    panel.m_musicSlider = engine::RefTo(AddSlider(Row(window, "Music", "MUSIC", 1), "MusicSlider", panel.m_musicFill));
    panel.m_notificationsToggle =
        engine::RefTo(AddSwitch(Row(window, "Notifications", "NOTIFICATIONS", 2), "NotificationsToggle"));
    panel.m_vibrationsToggle = engine::RefTo(AddSwitch(Row(window, "Vibrations", "VIBRATIONS", 3), "VibrationsToggle"));
    panel.m_postFxToggle = engine::RefTo(AddSwitch(Row(window, "PostFx", "SCREEN EFFECTS", 4), "PostFxToggle"));
}

} // namespace

void BuildSoundManagers(engine::SceneObject& managers) {
    engine::CreateObject("GameplaySettings", &managers).AddComponent<GameplaySettings>();
    engine::SceneObject& soundObject = engine::CreateObject("SoundManager", &managers);
    auto& sounds = soundObject.AddComponent<SoundManager>();
    for (const char* name : SoundNames) {
        // Pushed in the order of SoundNames, so index i in m_sounds is the source for
        // SoundNames[i]. These play once; the music source below loops.
        sounds.m_sounds.push_back(AddSource(soundObject, name, false));
    }
    engine::SceneObject& musicObject = engine::CreateObject("MusicManager", &managers);
    musicObject.AddComponent<MusicManager>().m_music.push_back(
        AddSource(musicObject, assets::kMusicClip, true));
    engine::CreateObject("VibrationManager", &managers).AddComponent<VibrationManager>();
}

void BuildSettings() {
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    engine::SceneObject& canvas = MakeCanvas("SettingsCanvas", 40);
    // Starts one window width right of centre: its left edge is at 500, where the right edge of a
    // centred window would be. The view gets this rect as m_settingsRect.
    engine::SceneObject& window =
        MakeBox("SettingsPanel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {kWindowSize.x, -40}, kWindowSize);
    AddImage(window, "", kWindowColor);
    // The screen's canvas is hidden while it is closed, so the view lives beside it.
    auto& view = engine::CreateObject("Settings").AddComponent<SettingsView>();
    view.m_settingsScreen = canvas.GetRef();
    view.m_settingsRect = engine::RefTo(*window.GetComponent<engine::RectTransform>());
    AddText(MakeBox("Headline", window, {0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 110}), "SETTINGS", 88, kHeadlineColor);
    engine::SceneObject& close = MakeBox("SettingsCloseButton", window, {1, 1}, {1, 1}, {-20, -20}, {110, 110});
    AddImage(close, assets::ArtNames::kButton, UIConstants::WindowClose);
    AddText(MakeFill("Label", close), "X", 64, kWhite);
    view.m_closeButton = engine::RefTo(close.AddComponent<engine::Button>());
    close.AddComponent<SoundPlayer>().SoundType = Sound::UIWindowClose;
    BuildControls(window);
    BuildSettingsContact(window);
    // Hidden once the window is complete. The open button is not affected, because it is built on
    // the top bar and not on this canvas.
    canvas.SetActive(false);

    // On the top bar, at the right end of the money row above its content: clear of the bridge
    // and the drones' sky, and gone with the bar whenever a window or mode is up.
    engine::SceneObject* bar = TopBarContent().GetTransform().Parent();
    if (bar == nullptr) {
        throw std::logic_error("The top bar's content stands on no bar");
    }
    // Anchored to the bar's bottom-right corner with the pivot at mid-height, so 240 is the
    // button's centre: it covers 190 to 290 of the bar's 300 units and stays 12 from the right
    // edge.
    engine::SceneObject& open = MakeBox("SettingsButton", *bar, {1, 0}, {1, 0.5f}, {-12, kMoneyRowY}, {100, 100});
    AddImage(open, assets::ArtNames::kButton, kButtonColor);
    // The gear is decoration and ignores touches, so they reach the button beneath it.
    AddImage(MakeBox("Gear", open, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 3}, {70, 70}), assets::ArtNames::kGear, kWhite)
        .SetRaycastTarget(false);
    view.m_openButton = engine::RefTo(open.AddComponent<engine::Button>());
    open.AddComponent<SoundPlayer>().SoundType = Sound::UIWindowOpen;
    references.m_settings = engine::RefTo(view);
}

} // namespace bridgehold::scenes
