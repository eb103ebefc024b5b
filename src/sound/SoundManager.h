#pragma once
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/sound/Sound.h"
#include "src/sound/SourceList.h"

namespace bridgehold {

// Plays the game's sound effects by name, each from its own source, at the player's sound volume.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    // Indexed by Sound; set up with the scene.
    SourceList m_sounds;

    // A sound the list has no source for is a warning, once, and silence.
    void PlaySound(Sound sound);

protected:
    engine::Task OnStart() override;

private:

    bool m_warnedPastList = false;
};

// Plays a sound through the scene's sound manager; without one (a test of a part alone) it is
// silence.
void PlaySound(Sound sound);

} // namespace bridgehold
