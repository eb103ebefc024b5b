/*
 * Connects the settings screen's sliders and toggles to GameplaySettings. Start fills each control
 * from the current setting, subscribes the matching setter to its changes and draws the bars and
 * switches once. After that, a change on one control runs its setter and redraws them all. Without
 * a GameplaySettings instance, Start binds and draws nothing.
 */
#include "src/settings/SettingsPanelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/settings/GameplaySettings.h"

#include <type_traits>

namespace bridgehold {
namespace {

void ShowSwitch(const engine::Toggle* toggle) {
    if (toggle == nullptr) {
        return;
    }
    const bool on = toggle->IsOn();
    // The colour goes to an image on the toggle's own object, the text to a label searched for in
    // its children; either may be missing.
    if (auto* image = toggle->Object().GetComponent<engine::Image>()) {
        image->SetColor(on ? SettingsPanelView::OnColor : SettingsPanelView::OffColor);
    }
    if (auto* label = toggle->Object().GetComponentInChildren<engine::Text>()) {
        label->SetText(on ? "ON" : "OFF");
    }
}

void ShowFill(engine::Image* fill, const engine::Slider* slider) {
    if (fill != nullptr && slider != nullptr) {
        fill->SetFillAmount(slider->NormalizedValue());
    }
}

} // namespace

void SettingsPanelView::Start() {
    GameplaySettings* settings = GameplaySettings::Instance();
    if (settings == nullptr) {
        return;
    }
    // A slider sets a volume and a switch a setting that is on or off; either one calls its
    // setter with the control's new value.
    const auto bind = [this](auto* control, auto value, void (GameplaySettings::*set)(decltype(value))) {
        // A control left unassigned is skipped, and the drawing helpers accept null too, so the
        // panel works with only some of them.
        if (control == nullptr) {
            return;
        }
        // Chosen at compile time from the value's type, so the toggle call is never compiled for a
        // slider, nor the slider call for a toggle. The WithoutNotify forms show the current
        // setting without announcing it as a change.
        if constexpr (std::is_same_v<decltype(value), bool>) {
            control->SetIsOnWithoutNotify(value);
        } else {
            control->SetValueWithoutNotify(value);
        }
        Keep(control->OnValueChanged().Subscribe([this, set](decltype(value) changed) {
            (GameplaySettings::Instance()->*set)(changed);
            ShowControls();
        }));
    };
    // The getter's type fixes the setter's: SoundVolume returns a float, so only a setter that
    // takes a float fits the third parameter.
    bind(m_soundSlider.Get(), settings->SoundVolume(), &GameplaySettings::SetSoundVolume);
    bind(m_musicSlider.Get(), settings->MusicVolume(), &GameplaySettings::SetMusicVolume);
    bind(m_notificationsToggle.Get(), settings->Notifications(), &GameplaySettings::SetNotifications);
    bind(m_vibrationsToggle.Get(), settings->Vibrations(), &GameplaySettings::SetVibrations);
    bind(m_postFxToggle.Get(), settings->PostProcess(), &GameplaySettings::SetPostProcess);
    // The silent fill above triggers no redraw, so the first one is made by hand.
    ShowControls();
}

void SettingsPanelView::ShowControls() const {
    ShowFill(m_soundFill.Get(), m_soundSlider.Get());
    ShowFill(m_musicFill.Get(), m_musicSlider.Get());
    ShowSwitch(m_notificationsToggle.Get());
    ShowSwitch(m_vibrationsToggle.Get());
    ShowSwitch(m_postFxToggle.Get());
}

} // namespace bridgehold
