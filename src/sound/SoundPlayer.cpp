/*
 * Ties a button's click and a toggle's change to one sound. SoundType is read when the event
 * fires, so changing it later takes effect without subscribing again; without a SoundManager the
 * event stays silent.
 */
#include "src/sound/SoundPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "src/sound/SoundManager.h"

namespace bridgehold {

void SoundPlayer::Start() {
    if (auto* button = Object().GetComponent<engine::Button>()) {
        Keep(button->OnClick().Subscribe([this] { Play(); }));
    }
    if (auto* toggle = Object().GetComponent<engine::Toggle>()) {
        Keep(toggle->OnValueChanged().Subscribe([this](bool) { Play(); }));
    }
}

void SoundPlayer::Play() const {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(SoundType);
    }
}

} // namespace bridgehold
