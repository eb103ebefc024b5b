#pragma once
#include "engine/audio/AudioClip.h"

#include <vector>

// Every sound of the game is synthesised in code, nothing is recorded or downloaded.
namespace assets {

// The music's clip; the sound effects' clips are named as the game's sounds are ("TurretShoot",
// "UITap", ...).
inline constexpr const char* kMusicClip = "Music";

// One clip per sound effect and the music, with their samples: the same every time.
std::vector<engine::AudioClip> GenerateSounds();
// The same clips, exactly as long, without samples: for a run nobody hears, which need not spend
// its start-up on making them.
std::vector<engine::AudioClip> SilentSounds();

} // namespace assets
