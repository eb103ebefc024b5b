#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/presentation/IPanelView.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

// The settings screen: it slides in from the right over the blurred game while the bars make
// room, and slides back out of sight when closed.
class SettingsView : public engine::Component, public IPanelView {
public:

    engine::Ref<engine::SceneObject> m_settingsScreen;
    engine::Ref<engine::RectTransform> m_settingsRect;
    engine::Ref<engine::Button> m_openButton;
    engine::Ref<engine::Button> m_closeButton;

    void SettingActivator();
    void SettingDeactivator();

    bool IsOpen() const override { return m_isSettingActive; }
    void Close() override { SettingDeactivator(); }

protected:
    void Start() override;

private:
    // Where the closed screen waits: its own width to the right, out of sight.
    float HiddenX() const;

    engine::Tween m_tween;
    bool m_isSettingActive = false;
};

} // namespace bridgehold
