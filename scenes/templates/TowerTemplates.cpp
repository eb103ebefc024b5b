/*
 * Registers one template per tower type and level, and builds the tower when a template is used. A
 * tower's id carries both its level and its type, and LookOf turns these into the colours, scale
 * and studs that the builders share. BuildTower lays the plinth, lets the kind's builder add the
 * body and its Tower component, then uses the height that comes back to place the collider, the
 * wrench and the particles. The health view must be added before the visual effects, which look it
 * up on the root. The towers share one animator controller.
 */
#include "scenes/templates/TowerTemplates.h"

#include "assets/GeneratedArt.h"
#include "scenes/EffectMaterials.h"
#include "scenes/SceneLayers.h"
#include "scenes/SceneParts.h"
#include "scenes/templates/MortarBulletTemplates.h"
#include "src/camera/CamerExtensions.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderNames.h"
#include "src/towers/tesla/TeslaEffects.h"
#include "src/towers/turret/TurretEffects.h"
#include "src/towers/Mortar.h"
#include "src/towers/Tesla.h"
#include "src/towers/TowerHealthView.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/towers/TowerVisualEffects.h"
#include "src/towers/Turret.h"
#include "src/towers/Wall.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

#include <memory>

namespace bridgehold::scenes {
namespace {

constexpr int kLevels = 10;
constexpr int kCylinderSegments = 16;

// Every tower stands on the same square plinth and wears its rank in the same way: a band in the
// rank's metal round its body and one to three studs on the plinth's front; the ranks are bronze,
// silver and gold, and the last level is crystal with a glowing cap. The body keeps its kind's
// colour, brighter with every level, and the whole tower grows a little with each level.
struct Look {
    glm::vec4 color; // the kind's body
    glm::vec4 trim;  // the rank's metal
    float size;      // 0.95 at the first level, up by 0.05 per level
    int studs;       // the level within its rank, 1 to 3
    bool crowned;    // the last level
};

// Indexed by level / 3: levels 0 to 2 are bronze, 3 to 5 silver, 6 to 8 gold, and level 9 crystal.
constexpr glm::vec4 kRankColors[] = {
    {0.72f, 0.45f, 0.2f, 1},  // bronze
    {0.78f, 0.8f, 0.86f, 1},  // silver
    {1.0f, 0.8f, 0.2f, 1},    // gold
    {0.55f, 0.95f, 1.0f, 1},  // crystal
};
constexpr glm::vec4 kPlinthColor{0.42f, 0.43f, 0.47f, 1};
constexpr float kPlinthHeight = 0.16f;
// At the last level the plinth nearly fills its cell's slab.
constexpr float kPlinthSide = 1.25f;

glm::vec4 KindColor(TowerType type) {
    switch (type) {
    case TowerType::Wall:
        return {0.55f, 0.6f, 0.72f, 1};
    case TowerType::Turret:
        return {0.95f, 0.55f, 0.18f, 1};
    case TowerType::Mortar:
        return {0.35f, 0.68f, 0.3f, 1};
    case TowerType::Tesla:
        return {0.3f, 0.48f, 1.0f, 1};
    }
    // Reached only by a value outside the four cases above, which gets a neutral grey.
    return {0.6f, 0.6f, 0.6f, 1};
}

// Works out a level's look by arithmetic alone. Level 7, for instance, has shade 0.945, rank 7 / 3
// = 2 (gold), size 1.3 and 7 % 3 + 1 = 2 studs; level 9 has shade 1.015, crystal trim, size 1.4,
// one stud and the crown. The min keeps the rank index inside the four colours. Only red, green
// and blue are shaded, and alpha is set back to 1.
Look LookOf(TowerType type, int level) {
    const float shade = 0.7f + 0.035f * static_cast<float>(level);
    const glm::vec4 kind = KindColor(type);
    return {glm::vec4(glm::vec3(kind) * shade, 1), kRankColors[std::min(level / 3, 3)],
            0.95f + 0.05f * static_cast<float>(level), level % 3 + 1, level == kLevels - 1};
}

// Each call makes a new material, so changing the colour or a property of one part leaves the
// others as they are, unless a caller shares the pointer as AddPlinth does for its studs.
std::shared_ptr<engine::Material> LitMaterial(glm::vec4 color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    material->SetColor(color);
    return material;
}

// The effect sits on a child object of its own, so `position` is relative to `parent` and the
// particles' source moves with it, as on a turning barrel.
engine::ParticleEffect& AddParticles(engine::SceneObject& parent, const char* name, engine::ParticleEffectSettings settings,
                                     glm::vec3 position) {
    engine::SceneObject& holder = engine::CreateObject(name, &parent);
    holder.GetTransform().SetLocalPosition(position);
    auto& effect = holder.AddComponent<engine::ParticleEffect>(settings);
    effect.SetMaterial(ParticleMaterial());
    return effect;
}

// Keys are pairs of time in seconds and scale, and the last one should fall on `length`. Without
// keys the clip has no curve and leaves the scale alone.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length,
                                            std::vector<engine::Keyframe> scaleKeys = {}) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    if (!scaleKeys.empty()) {
        clip->AddCurve(engine::AnimationCurve(engine::AnimatedProperty::LocalScale, std::move(scaleKeys)));
    }
    return clip;
}

// One controller for every tower: the clips only scale and lift the tower, whatever its mesh.
// Merge1 and Merge2 end with DestroyThis, which is how merged towers go once they have played.
std::shared_ptr<const engine::AnimatorController> MakeTowerController() {
    using Events = TowerVisualEffects;
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1, true);
    // Grows from nothing, overshoots to 1.15 at 0.3 s and settles at 1; the smoke event is timed
    // to the peak.
    auto appear = Clip("Appear", 0.4f, {{0, 0}, {0.3f, 1.15f}, {0.4f, 1}});
    appear->AddEvent(0.3f, std::string(Events::kSmokeEvent));
    auto mergeAppear = Clip("MergeAppear", 0.6f, {{0, 0}, {0.45f, 1.2f}, {0.6f, 1}});
    // The booster effect loops, so it needs the stop event as well as the start; both must lie
    // within the clip's 0.6 s.
    mergeAppear->AddEvent(0, std::string(Events::kBoosterStartEvent));
    mergeAppear->AddEvent(0.5f, std::string(Events::kBoosterStopEvent));
    auto merge1 = Clip("Merge1", 0.5f, {{0, 1}, {0.5f, 0}});
    // Fires on the clip's last instant, when the scale has reached 0. Any earlier and the tower
    // would vanish while still visible, so the event has to move with the clip's length.
    merge1->AddEvent(0.5f, std::string(Events::kDestroyThisEvent));
    auto merge2 = Clip("Merge2", 0.5f, {{0, 1}, {0.15f, 1.1f}, {0.5f, 0}});
    // This one also rises by 0.6 while it shrinks, and its smoke comes 0.1 s before it is
    // destroyed.
    merge2->AddCurve(engine::AnimationCurve(engine::AnimatedProperty::LocalPositionY, {{0, 0}, {0.5f, 0.6f}}));
    merge2->AddEvent(0.4f, std::string(Events::kSmokeEvent));
    merge2->AddEvent(0.5f, std::string(Events::kDestroyThisEvent));
    auto assemble = Clip("Assemble", 0.5f, {{0, 0.6f}, {0.5f, 1}});
    assemble->AddEvent(0, std::string(Events::kBlackHoleEvent));
    // A short recoil: down to 0.93 of the size at 0.05 s and back to 1 by 0.15 s.
    auto shoot = Clip("Shoot", 0.15f, {{0, 1}, {0.05f, 0.93f}, {0.15f, 1}});

    // Appear, MergeAppear, Assemble and Shoot name Idle as the state that follows, so a tower
    // comes back to rest after them.
    std::vector<engine::AnimatorState> states{{"Idle", idle, ""},           {"Appear", appear, "Idle"},
                                              {"MergeAppear", mergeAppear, "Idle"}, {"Merge1", merge1, ""},
                                              {"Merge2", merge2, ""},       {"Assemble", assemble, "Idle"},
                                              {"Shoot", shoot, "Idle"}};
    std::vector<engine::AnimatorTransition> transitions;
    // A trigger has the same name as the state it leads to and works from any state. A new clip
    // must therefore be entered both in the states above and in this list, or nothing can start
    // it.
    for (const char* trigger : {"Appear", "MergeAppear", "Merge1", "Merge2", "Assemble", "Shoot"}) {
        transitions.push_back({std::string(engine::AnimatorController::kAnyState), trigger, trigger});
    }
    return std::make_shared<engine::AnimatorController>("Idle", std::move(states), std::move(transitions));
}

const std::shared_ptr<const engine::AnimatorController>& TowerController() {
    // Built on first use and then shared. It is const because a change made through one tower
    // would show on the others.
    static const auto controller = MakeTowerController();
    return controller;
}

std::shared_ptr<engine::Material> UnlitMaterial(glm::vec4 color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kUnlit);
    material->SetColor(color);
    return material;
}

// The plinth with the level's studs on the side that faces the camera; answers its top.
float AddPlinth(engine::SceneObject& root, const Look& look) {
    // The plinth scales with the level, from 1.25 * 0.95 = 1.1875 across at level 0 to 1.25 * 1.4
    // = 1.75 at level 9.
    const float side = kPlinthSide * look.size;
    const float top = kPlinthHeight * look.size;
    AddPart(root, "Plinth", engine::MakeBox({side, top, side}), LitMaterial(kPlinthColor), {0, top / 2, 0});
    const float stud = 0.13f * look.size;
    const auto studMesh = engine::MakeBox({stud, stud, stud});
    const auto studMaterial = LitMaterial(look.trim);
    for (int i = 0; i < look.studs; ++i) {
        // Centres the row on x = 0 with 2.2 stud widths between neighbours. At level 7 a stud is
        // 0.13 * 1.3 = 0.169 wide, so its two studs stand at about -0.186 and 0.186; a single stud
        // stands at 0. In z the stud's centre is one stud width in from the front edge, which
        // leaves half a stud of plinth before it.
        const float x = (static_cast<float>(i) - static_cast<float>(look.studs - 1) / 2) * 2.2f * stud;
        AddPart(root, "Stud", studMesh, studMaterial, {x, top + stud / 2, side / 2 - stud});
    }
    return top;
}

// The rank's band round a round body of `radius` at height `y`.
void AddBand(engine::SceneObject& parent, const Look& look, float radius, float y) {
    // The band is 8% wider than the body, so it stands out from the surface instead of being
    // hidden inside it.
    AddPart(parent, "Band", engine::MakeCylinder(radius * 1.08f, 0.07f * look.size, kCylinderSegments), LitMaterial(look.trim),
            {0, y, 0});
}

// A round body of the kind's colour on the plinth, banded in the rank's metal.
void AddDrum(engine::SceneObject& root, const Look& look, engine::MeshRenderer& renderer, float base, float radius,
             float height) {
    renderer.SetMesh(engine::MakeCylinder(radius, height, kCylinderSegments));
    // The mesh is centred on its object, so lifting it by half its height sets its foot on the
    // plinth's top at `base`.
    renderer.GetTransform().SetLocalPosition({0, base + height / 2, 0});
    AddBand(root, look, radius, base + height * 0.6f);
}

// The last level's glowing cap, over `top`; answers the new top.
float AddCrown(engine::SceneObject& parent, const Look& look, float top) {
    // Below the last level the height passes through unchanged, so the kind builders can call this
    // for any level.
    if (!look.crowned) {
        return top;
    }
    const float gem = 0.24f * look.size;
    // A cube tilted on two axes is taller than its side, so its centre goes 0.8 of a side above
    // `top` instead of half a side. At size 1.4 the side is 0.336, the centre is about 0.27 up and
    // the answer about 0.54 above `top`.
    engine::SceneObject& cap = AddPart(parent, "Crown", engine::MakeBox({gem, gem, gem}), UnlitMaterial(look.trim),
                                       {0, top + gem * 0.8f, 0});
    cap.GetTransform().SetLocalEulerAngles({45, 0, 45});
    return top + gem * 1.6f;
}

// The kind's body; returns the kind's component with its main renderer set, and the height of
// the tower (where the wrench floats). Every kind stays low enough that, from the main
// viewpoint, the tower in front of it never covers its wrench.
struct Body {
    // Points at the component the builder has just added to the root; the root owns it, and this
    // struct only carries it back to BuildTower.
    Tower* tower;
    float height;
};

// The wall is as long as the plinth is wide, since both use 1.25 * size. The band and the laser
// bar are a little longer, so their ends show.
Body BuildWall(engine::SceneObject& root, const Look& look, engine::MeshRenderer& renderer, float base) {
    const glm::vec3 size{1.25f * look.size, 0.5f * look.size, 0.45f * look.size};
    renderer.SetMesh(engine::MakeBox(size));
    renderer.GetTransform().SetLocalPosition({0, base + size.y / 2, 0});
    AddPart(root, "Band", engine::MakeBox({size.x * 1.04f, 0.12f * look.size, size.z * 1.08f}), LitMaterial(look.trim),
            {0, base + size.y * 0.7f, 0});
    engine::SceneObject& laser = AddPart(root, "LaserWall", engine::MakeBox({size.x * 1.1f, 0.08f, 0.08f}),
                                         UnlitMaterial({0.3f, 0.9f, 1.0f, 0.6f}), {0, base + size.y + 0.12f, 0});
    auto& wall = root.AddComponent<Wall>();
    wall.SetLaserWall(laser.GetRef());
    // The laser bar's centre is 0.12 above the wall and half its thickness is 0.04, which gives
    // the 0.16 here. At level 0 the height is 0.152 + 0.475 + 0.16 = 0.787.
    return {&wall, AddCrown(root, look, base + size.y + 0.16f)};
}

// Stacks a fixed drum, a turning head and a barrel. The barrel is a child of the head, so it and
// the effects hung on it turn together while the drum stays still.
Body BuildTurret(engine::SceneObject& root, const Look& look, engine::MeshRenderer& renderer, float base) {
    const float height = 0.3f * look.size;
    AddDrum(root, look, renderer, base, 0.4f * look.size, height);
    const float head = 0.22f * look.size;
    engine::SceneObject& rotating =
        AddPart(root, "RotatingBase", engine::MakeCylinder(0.27f * look.size, head, kCylinderSegments),
                LitMaterial(look.color * 0.8f), {0, base + height + head / 2, 0});
    engine::SceneObject& barrel =
        AddPart(rotating, "Barrel", engine::MakeBox({0.11f * look.size, 0.11f * look.size, 0.7f * look.size}),
                LitMaterial({0.2f, 0.2f, 0.22f, 1}), {0, 0.02f, 0.35f * look.size});
    Turret& turret = root.AddComponent<Turret>();
    // Every shot flashes at the muzzle and sends a tracer down the barrel's line, a few beads
    // of light strung out by their speeds; the base turns towards the target.
    const engine::ParticleEffectSettings flash{.duration = 0.1f, .emissionRate = 0, .burstCount = 4, .startLifetime = 0.08f,
                                               .startVelocity = {0, 0, 2}, .spreadAngle = 35, .startSize = 0.9f,
                                               .endSize = 0.35f, .startColor = {1.0f, 0.95f, 0.7f, 1},
                                               .endColor = {1.0f, 0.6f, 0.2f, 0}};
    // At 32 units a second for 0.3 s a bead travels about 9.6 units, more or less with the speed
    // variation that strings the beads out.
    const engine::ParticleEffectSettings tracer{.duration = 0.1f, .emissionRate = 0, .burstCount = 4, .startLifetime = 0.3f,
                                                .startVelocity = {0, 0, 32}, .speedVariation = 0.25f, .startSize = 0.5f,
                                                .endSize = 0.4f, .startColor = {1.0f, 0.9f, 0.45f, 1},
                                                .endColor = {1.0f, 0.75f, 0.3f, 0.5f}};
    // Measured from the barrel's centre. The barrel is 0.7 * size long, so its tip is at 0.35 *
    // size and the effects start just beyond it, outside the mesh.
    const glm::vec3 muzzle{0, 0, 0.4f * look.size};
    auto& effects = root.AddComponent<TurretEffects>();
    effects.SetBase(rotating.GetRef());
    effects.SetBarrelEffects({engine::RefTo(AddParticles(barrel, "MuzzleFlash", flash, muzzle)),
                              engine::RefTo(AddParticles(barrel, "Tracer", tracer, muzzle))},
                             {});
    return {&turret, AddCrown(root, look, base + height + head)};
}

Body BuildMortar(engine::SceneObject& root, const Look& look, engine::MeshRenderer& renderer, float base) {
    const float height = 0.26f * look.size;
    AddDrum(root, look, renderer, base, 0.48f * look.size, height);
    // An empty pivot on top of the drum: turning it swings the barrel round the tower's axis
    // without turning the drum.
    engine::SceneObject& rotating = engine::CreateObject("RotatingBase", &root);
    rotating.GetTransform().SetLocalPosition({0, base + height, 0});
    // Half the barrel's length is 0.25 * size, which reaches 0.35 at the last level.
    // AddMortarEffects places the muzzle at 0.35 along this axis, so a change of length here needs
    // a look there too.
    engine::SceneObject& barrel = AddPart(rotating, "Barrel", engine::MakeCylinder(0.17f * look.size, 0.5f * look.size, kCylinderSegments),
                                          LitMaterial({0.22f, 0.25f, 0.2f, 1}), {0, 0.2f * look.size, 0.08f * look.size});
    barrel.GetTransform().SetLocalEulerAngles({45, 0, 0});
    Mortar& mortar = root.AddComponent<Mortar>();
    // Finds "RotatingBase" and "RotatingBase/Barrel" by name, so both must exist by now. If either
    // is missing it returns early, and the mortar gets no barrel end and no muzzle flash.
    AddMortarEffects(root);
    return {&mortar, AddCrown(root, look, base + height + 0.4f * look.size)};
}

Body BuildTesla(engine::SceneObject& root, const Look& look, engine::MeshRenderer& renderer, float base) {
    const float radius = 0.17f * look.size;
    const float height = 0.55f * look.size;
    renderer.SetMesh(engine::MakeCylinder(radius, height, kCylinderSegments));
    renderer.GetTransform().SetLocalPosition({0, base + height / 2, 0});
    // Placed near the foot and 1.6 times as wide as the thin mast, so the rank's metal reads as a
    // collar round its base.
    AddBand(root, look, radius * 1.6f, base + 0.04f * look.size);
    const float coil = 0.36f * look.size;
    engine::SceneObject& rotating = engine::CreateObject("RotatingBase", &root);
    // The pivot is at the coil's centre, half a coil above the mast, so the coil rests on the mast
    // and spins about its own middle.
    rotating.GetTransform().SetLocalPosition({0, base + height + coil / 2, 0});
    AddPart(rotating, "Coil", engine::MakeBox(glm::vec3(coil)), LitMaterial(glm::mix(glm::vec4(0.75f, 0.85f, 1.0f, 1), look.trim, 0.35f)),
            {0, 0, 0});
    // The coil crackles while it stands.
    const engine::ParticleEffectSettings sparks{.looping = true, .emissionRate = 12, .startLifetime = 0.35f,
                                                .startVelocity = {0, 0.8f, 0}, .playOnEnable = true, .spreadAngle = 180,
                                                .startSize = 0.22f, .endSize = 0.05f, .startColor = {0.8f, 0.9f, 1.0f, 1},
                                                .endColor = {0.4f, 0.6f, 1.0f, 0}};
    // The coil reaches 0.18 * size above its centre, so the sparks start just over its top face.
    AddParticles(rotating, "Sparks", sparks, {0, 0.2f * look.size, 0});
    Tesla& tesla = root.AddComponent<Tesla>();
    // The coil spins and is where the lightning leaves from.
    auto& effects = root.AddComponent<TeslaEffects>();
    effects.SetRotateBase(rotating.GetRef());
    // Looks up the part added above by its name; the result is used unchecked, so a rename has to
    // be made in both places.
    effects.SetBarrel(rotating.FindChild("Coil")->GetRef());
    return {&tesla, AddCrown(root, look, base + height + coil)};
}

// Links the two both ways: the view gets the tower it reports on, and the tower gets its view. The
// icon starts hidden, half a unit above the tower's height.
void AddHealthView(engine::SceneObject& root, Tower& tower, float height) {
    // Made afresh for each tower, so a change to the wrench on one does not show on the others.
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet);
    engine::SceneObject& icon = AddPart(root, "WrenchIcon", engine::MakeQuad(0.6f, 0.6f), material, {0, height + 0.5f, 0});
    icon.SetActive(false);
    icon.SetLayer(CamerExtensions::OverlayLayer);
    auto& view = root.AddComponent<TowerHealthView>();
    view.SetIcon(icon.GetRef(), engine::RefTo(*icon.GetComponent<engine::MeshRenderer>()));
    view.SetTower(engine::RefTo(tower));
    view.SetWrenchTextures({assets::ArtNames::kWrenchGreen, assets::ArtNames::kWrenchYellow, assets::ArtNames::kWrenchRed});
    tower.SetHealthView(engine::RefTo(view));
}

// Must run after AddHealthView, because the TowerHealthView fetched from the root below is
// dereferenced without a check.
void AddVisualEffects(engine::SceneObject& root, Tower& tower, float height) {
    auto& animator = root.AddComponent<engine::Animator>(TowerController());
    // A tower being assembled, a puff of dust where one lands or merges, the glow under a merged one.
    const engine::ParticleEffectSettings blackHole{.duration = 0.5f, .emissionRate = 0, .burstCount = 20, .startLifetime = 0.5f,
                                                   .startVelocity = {0, 1.2f, 0}, .spreadAngle = 180, .startSize = 0.4f,
                                                   .endSize = 0.1f, .startColor = {0.65f, 0.45f, 1.0f, 1},
                                                   .endColor = {0.25f, 0.1f, 0.5f, 0}};
    const engine::ParticleEffectSettings smoke{.duration = 0.8f, .emissionRate = 0, .burstCount = 10, .startLifetime = 0.8f,
                                               .startVelocity = {0, 0.6f, 0}, .spreadAngle = 70, .speedVariation = 0.5f,
                                               .startSize = 0.5f, .endSize = 0.9f, .startColor = {0.85f, 0.82f, 0.75f, 0.7f},
                                               .endColor = {0.6f, 0.58f, 0.55f, 0}};
    const engine::ParticleEffectSettings booster{.looping = true, .emissionRate = 30, .startLifetime = 0.3f,
                                                 .startVelocity = {0, -1.5f, 0}, .spreadAngle = 30, .startSize = 0.3f,
                                                 .endSize = 0.1f, .startColor = {1.0f, 0.8f, 0.4f, 1},
                                                 .endColor = {1.0f, 0.4f, 0.1f, 0}};
    auto& effects = root.AddComponent<TowerVisualEffects>();
    effects.SetAnimator(engine::RefTo(animator));
    // The black hole is centred halfway up the tower, the smoke starts just above the ground, and
    // the booster fires downwards from the foot.
    effects.SetParticles(engine::RefTo(AddParticles(root, "BlackHole", blackHole, {0, height / 2, 0})),
                         engine::RefTo(AddParticles(root, "Smoke", smoke, {0, 0.1f, 0})),
                         engine::RefTo(AddParticles(root, "Booster", booster, {0, 0, 0})));
    effects.SetHealthView(engine::RefTo(*root.GetComponent<TowerHealthView>()));
    tower.SetVisualEffects(engine::RefTo(effects));
}

// The level is the id's remainder: id 23 gives level 3, which is silver, size 1.1 and one stud.
// The type comes separately and must be the one the id stands for, as RegisterTowerTemplates works
// it out.
void BuildTower(engine::SceneObject& root, TowerType type, int id) {
    const Look look = LookOf(type, id % kLevels);
    // The main renderer sits on a child, so its mesh can stand on the ground while the root stays
    // at the cell's surface.
    engine::SceneObject& body = engine::CreateObject("Body", &root);
    // The mesh is empty here because its shape and size depend on the kind; each builder called
    // below sets it and lifts the body onto the plinth.
    auto& renderer = body.AddComponent<engine::MeshRenderer>(nullptr, LitMaterial(look.color));
    const float base = AddPlinth(root, look);
    Body built{};
    switch (type) {
    case TowerType::Wall:
        built = BuildWall(root, look, renderer, base);
        break;
    case TowerType::Turret:
        built = BuildTurret(root, look, renderer, base);
        break;
    case TowerType::Mortar:
        built = BuildMortar(root, look, renderer, base);
        break;
    case TowerType::Tesla:
        built = BuildTesla(root, look, renderer, base);
        break;
    }
    Tower& tower = *built.tower;
    tower.ID = id;
    tower.Type = type;
    tower.SetTowerRenderer(engine::RefTo(renderer));
    // A lighter copy of the body's colour, 0.3 up in red, green and blue with alpha kept. It is a
    // separate material for each tower, so its _Progress can change without touching other towers.
    auto dissolve = LitMaterial(look.color + glm::vec4(0.3f, 0.3f, 0.3f, 0));
    dissolve->Properties().SetFloat("_Progress", 1);
    tower.SetDissolveMaterial(std::move(dissolve));

    // Done before the wrench icon exists, so it cannot replace the overlay layer that
    // AddHealthView gives the icon.
    root.SetLayer(TowerLayer);
    auto& collider = root.AddComponent<engine::BoxCollider>();
    // The box covers the plinth's footprint and the full height, crown included. Centred at half
    // that height, it starts at the root's level.
    collider.SetSize({kPlinthSide * look.size, built.height, kPlinthSide * look.size});
    collider.SetCenter({0, built.height / 2, 0});

    AddHealthView(root, tower, built.height);
    AddVisualEffects(root, tower, built.height);
}

} // namespace

// A name's position in this list is the tower's id: types in AllTypes order, with ten levels each.
// Index 23 is thus level 3 of the third type. Changing the order of either loop changes the ids.
std::vector<std::string> TowerTemplateNames() {
    std::vector<std::string> names;
    for (const TowerType type : TowerTypeHelper::AllTypes()) {
        for (int level = 0; level < kLevels; ++level) {
            names.push_back(TowerTypeHelper::Name(type) + std::to_string(level));
        }
    }
    return names;
}

void RegisterTowerTemplates() {
    const std::vector<std::string> names = TowerTemplateNames();
    for (int id = 0; id < static_cast<int>(names.size()); ++id) {
        // Undoes the numbering of TowerTemplateNames: ids 0 to 9 give the first type, 10 to 19 the
        // second, and so on.
        const TowerType type = TowerTypeHelper::AllTypes()[static_cast<std::size_t>(id / kLevels)];
        // The type and id are captured by value because the builder runs later, when a tower is
        // made, and these loop variables are gone by then.
        engine::Engine::Current().Templates().Register({names[static_cast<std::size_t>(id)],
                                                        [type, id](engine::SceneObject& root) { BuildTower(root, type, id); }});
    }
}

} // namespace bridgehold::scenes
