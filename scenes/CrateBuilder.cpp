/*
 * Builds the crate drop in the world and its countdown dial on the HUD. BuildCrates places the
 * drop manager at the landing spot and gives it a template: a function that furnishes an empty
 * root with an animated box and its landing sound. BuildCrateView builds the dial and hands it to
 * both the drop manager and the global references. It asks for the manager under the name
 * BuildCrates gives its object, so BuildCrates has to run first.
 */
#include "scenes/CrateBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuild.h"
#include "src/crates/CrateDropManager.h"
#include "src/crates/CrateSpawnView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/sound/PlayAudio.h"
#include "src/sound/Sound.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec3 kCrateSize{1.4f, 1.4f, 1.4f};
// Both the box's starting height and the first key of its fall, so the crate does not jump when
// the fall begins.
constexpr float kFallHeight = 8;
constexpr glm::vec3 kLandingPosition{5.0f, 0, 1.0f};
constexpr glm::vec4 kTrackColor{0.08f, 0.10f, 0.16f, 0.8f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// The crate falls from the sky, lands, and bursts open as its tower appears.
std::shared_ptr<const engine::AnimatorController> CrateAnimations() {
    // The key times come from the manager's own constants, so the picture stays in step with its
    // vibration, opening and hiding when those are changed.
    const float land = CrateDropManager::DropVibrationSeconds;
    const float open = land + CrateDropManager::OpenSeconds;
    // Idle has no curves: the box stays where it was built, at kFallHeight, until the land state
    // plays.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    auto fall = std::make_shared<engine::AnimationClip>(CrateDropManager::LandState, open + CrateDropManager::HideSeconds);
    // The box drops from 8 to half its own height, 0.7, which puts its underside at the root's y
    // of 0.
    fall->AddCurve(engine::AnimationCurve(engine::AnimatedProperty::LocalPositionY,
                                          {{0, kFallHeight}, {land, kCrateSize.y / 2}}));
    // The box is squashed to 0.8 on landing, swells to 1.25 at the opening and shrinks to nothing
    // 0.6 seconds later. The keys stay in time order only while OpenSeconds is more than 0.25, the
    // 0.15 after landing plus the 0.1 before opening.
    fall->AddCurve(engine::AnimationCurve(engine::AnimatedProperty::LocalScale,
                                          {{land, 1}, {land + 0.15f, 0.8f}, {open - 0.1f, 1.1f}, {open, 1.25f},
                                           {open + 0.6f, 0}}));
    return std::make_shared<engine::AnimatorController>(
        "Idle",
        std::vector<engine::AnimatorState>{{"Idle", idle, ""}, {CrateDropManager::LandState, fall, "Idle"}},
        std::vector<engine::AnimatorTransition>{});
}

} // namespace

void BuildCrates(engine::SceneObject& battlefield) {
    engine::SceneObject& landing = engine::CreateObject("CrateDropManager", &battlefield);
    landing.GetTransform().SetLocalPosition(kLandingPosition);
    auto& manager = landing.AddComponent<CrateDropManager>();
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    material->SetTextureName(assets::ArtNames::kCrate);
    // The material and the animations are made once and captured as shared pointers, so every
    // crate built from this template uses the same two.
    manager.m_crateTemplate = {"Crate", [material, animations = CrateAnimations()](engine::SceneObject& root) {
                                   engine::SceneObject& box =
                                       AddPart(root, "CrateBox", engine::MakeBox(kCrateSize), material, {0, kFallHeight, 0});
                                   box.AddComponent<engine::Animator>(animations);
                                   // The thud of its landing, from the crate itself.
                                   auto& thud = root.AddComponent<engine::AudioSource>();
                                   // The enum value is used as an index, so SoundNames has to keep
                                   // the order of Sound.
                                   thud.SetClip(engine::Audio::Clips().Find(SoundNames[static_cast<int>(Sound::CrateDrop)]));
                                   root.AddComponent<PlayAudio>().ass = engine::RefTo(thud);
                               }};
}

void BuildCrateView() {
    engine::SceneObject& canvas = MakeCanvas("CrateCanvas", 12);
    engine::SceneObject& dial = MakeBox("CrateSpawnView", canvas, {0, 0}, {0.5f, 0.5f}, {110, 340}, {150, 150});
    AddImage(dial, assets::ArtNames::kLoadingWheel, kTrackColor);
    auto& view = dial.AddComponent<CrateSpawnView>();
    // The same picture as the dark track beneath it, in white and filled radially, so the filled
    // part reads as progress around the track.
    engine::Image& fill = AddImage(MakeFill("Fill", dial), assets::ArtNames::kLoadingWheel, kWhite);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    view.m_fill = engine::RefTo(fill);
    AddImage(MakeBox("CrateIcon", dial, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {70, 70}), assets::ArtNames::kCrate, kWhite);
    view.m_label = engine::RefTo(AddText(MakeBox("Seconds", dial, {0.5f, 0}, {0.5f, 0.5f}, {0, -14}, {150, 44}), "", 36, kWhite));
    StagedManager<CrateDropManager>("CrateDropManager").m_spawnProgress = engine::RefTo(view);
    StagedManager<GlobalReferenceManager>("GlobalReferenceManager").m_crateSpawnView = engine::RefTo(view);
}

} // namespace bridgehold::scenes
