#pragma once
#include "assets/sounds/Synth.h"

// How each of the game's sounds is made, one function per sound. Each fills a track of the length
// and rate the catalogue gives it and leaves it normalised.
namespace assets::recipes {

inline constexpr int kEffectRate = 44100;
// Soft, low sounds carry all they have at half the rate, for half the work.
inline constexpr int kSoftRate = 22050;
// Four bars of four seconds.
inline constexpr float kMusicSeconds = 16;

// The battlefield: shots, blasts, towers and crates.
void TurretShoot(synth::Track& track);
void MortarShoot(synth::Track& track);
void TeslaShoot(synth::Track& track);
void Explode(synth::Track& track);
void TowerDestroy(synth::Track& track);
void CrateDestroy(synth::Track& track);
void CrateDrop(synth::Track& track);

// The interface and the game's moments.
void Error(synth::Track& track);
void GameOver(synth::Track& track);
void QTEWindow(synth::Track& track);
void TowerMerge(synth::Track& track);
void UIBuyUpgrade(synth::Track& track);
void UITap(synth::Track& track);
void UIWindowOpen(synth::Track& track);
void UIWindowClose(synth::Track& track);

// A soft loop of four chords that comes round without a seam.
void Music(synth::Track& track);

} // namespace assets::recipes
