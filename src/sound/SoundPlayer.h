#pragma once
#include "engine/core/Component.h"
#include "src/sound/Sound.h"

namespace bridgehold {

// Gives the button or toggle on its own object a sound: a click, or a switch either way.
class SoundPlayer : public engine::Component {
public:
    Sound SoundType = Sound::UITap;

protected:
    void Start() override;

private:
    void Play() const;
};

} // namespace bridgehold
