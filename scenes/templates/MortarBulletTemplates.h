#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The shell of each mortar level ("MortarBullet0" to "MortarBullet9"), the shell blast
// ("MortarExplosion") and the crater ("MortarCrater").
void RegisterMortarBulletTemplates();

// The shell manager with one shell pool per mortar level, and the blast and crater pools that
// listen to it, under `parent`.
void BuildMortarBullets(engine::SceneObject& parent);

// Gives a mortar built by its tower template what it shows of its fight: a barrel end at the
// muzzle of its "RotatingBase/Barrel", a muzzle flash there, and the per-frame effects.
void AddMortarEffects(engine::SceneObject& mortarRoot);

} // namespace bridgehold::scenes
