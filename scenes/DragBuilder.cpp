/*
 * Builds what the player needs to carry a tower: an unseen ground plane, the shredder, the range
 * ring and the statistics panels. BuildHand makes each part and wires it into the TowerDragAndDrop
 * component, then hands that component to the input manager and the global references. The
 * shredder comes before the highlight manager, which needs its glow. The tower, input, gameplay
 * and reference managers are asked for by name, so they must already be in the scene.
 */
#include "scenes/DragBuilder.h"
#include "scenes/EffectMaterials.h"

#include "assets/GeneratedArt.h"
#include "engine/animation/HighlightAnimation.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GridBuilder.h"
#include "scenes/SceneLayers.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuild.h"
#include "src/drag/Shredder.h"
#include "src/drag/StatisticView.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/drag/TowerRangeView.h"
#include "src/game/GameplayManager.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/drag/HighlightManager.h"
#include "src/towers/TowerManager.h"

#include <memory>
#include <string>

namespace bridgehold::scenes {
namespace {

// On the bank beside the front rows, on the right of the screen (the camera looks down -z, so -x
// is its right): in sight above the bottom bar, a short drag from any cell, and clear of the
// cells' touch targets.
constexpr glm::vec3 ShredderPosition{-5.0f, 0, 1.0f};
constexpr glm::vec3 ShredderSize{1.6f, 0.5f, 1.6f};
constexpr glm::vec4 ShredderColor{0.32f, 0.34f, 0.38f, 1};
constexpr glm::vec4 ShredderMouthColor{0.08f, 0.08f, 0.09f, 1};
constexpr glm::vec4 ShredderHighlightColor{1.0f, 0.45f, 0.25f, 0.95f};
constexpr glm::vec4 RangeColor{0.55f, 0.85f, 1.0f, 0.75f};
// Large enough for any tower carried anywhere the camera shows.
constexpr glm::vec2 CarryGroundSize{80, 140};
// With the size above, the plane runs from x -40 to 40 and from z -100 to 40, past the far end of
// the deck at -74.
constexpr glm::vec3 CarryGroundCentre{0, 0, -30};
constexpr glm::vec4 PanelColor{0.08f, 0.10f, 0.16f, 0.85f};
constexpr glm::vec4 TextColor{1, 1, 1, 1};
constexpr glm::vec4 CaptionColor{1.0f, 0.55f, 0.5f, 1};

// Without a texture name the material keeps its default and shows the plain colour.
std::shared_ptr<engine::Material> Material(const char* shader, glm::vec4 color, const char* texture = nullptr) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(color);
    if (texture != nullptr) {
        material->SetTextureName(texture);
    }
    return material;
}

void BuildCarryGround(engine::SceneObject& parent) {
    engine::SceneObject& ground = engine::CreateObject("CarryGround", &parent);
    // The ground has a collider and no mesh, so it is never drawn; its layer is what lets a ray
    // pick it out from the other colliders.
    ground.SetLayer(CarryGroundLayer);
    auto& plane = ground.AddComponent<engine::PlaneCollider>();
    plane.SetCenter(CarryGroundCentre);
    plane.SetSize(CarryGroundSize);
}

Shredder& BuildShredder(engine::SceneObject& parent) {
    engine::SceneObject& object = engine::CreateObject("Shredder", &parent);
    object.GetTransform().SetLocalPosition(ShredderPosition);
    // Raised by half its height, 0.25, so that the body stands on the ground and its top is at
    // 0.5.
    AddSlab(object, "Body", {0, ShredderSize.y / 2, 0}, ShredderSize, Material(engine::ShaderNames::kLit, ShredderColor));
    // A thin plate from height 0.50 to 0.52: it rests on the body's top without sharing a face
    // with it.
    AddSlab(object, "Mouth", {0, ShredderSize.y + 0.01f, 0}, {ShredderSize.x * 0.7f, 0.02f, ShredderSize.z * 0.35f},
            Material(engine::ShaderNames::kLit, ShredderMouthColor));
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(ShredderSize);
    // The same box as the body, so the touchable shape matches what is seen; the wider glow is not
    // part of it.
    collider.SetCenter({0, ShredderSize.y / 2, 0});

    // The glow is 2.4 across against the body's 1.6, so 0.4 shows on each side. At height 0.54 it
    // lies just above the mouth's top.
    engine::SceneObject& glow = AddPart(object, "Highlight", engine::MakeQuad(2.4f, 2.4f),
                                        Material(engine::ShaderNames::kUnlit, ShredderHighlightColor, assets::ArtNames::kCellHighlight),
                                        {0, ShredderSize.y + 0.04f, 0});
    // The quad is built upright; a quarter turn about x lays it flat.
    glow.GetTransform().SetLocalEulerAngles({90, 0, 0});
    // The animation sits on the shredder's own object and not on the glow, because BuildHand looks
    // for it there.
    auto& highlight = object.AddComponent<engine::HighlightAnimation>();
    highlight.SetGlow(glow);

    // Grey smoke from its mouth while it grinds a tower.
    const engine::ParticleEffectSettings smoke{.looping = true, .emissionRate = 24, .startLifetime = 0.7f,
                                               .startVelocity = {0, 1.5f, 0}, .spreadAngle = 25, .speedVariation = 0.4f,
                                               .startSize = 0.45f, .endSize = 1.0f, .startColor = {0.55f, 0.55f, 0.55f, 0.75f},
                                               .endColor = {0.4f, 0.4f, 0.4f, 0}};
    // A holder of its own puts the smoke's origin at the top of the body instead of at the
    // shredder's foot.
    engine::SceneObject& smokeHolder = engine::CreateObject("Smoke", &object);
    smokeHolder.GetTransform().SetLocalPosition({0, ShredderSize.y, 0});

    auto& shredder = object.AddComponent<Shredder>();
    shredder.SetHighlight(engine::RefTo(highlight));
    auto& smokeParticles = smokeHolder.AddComponent<engine::ParticleEffect>(smoke);
    smokeParticles.SetMaterial(ParticleMaterial());
    shredder.SetSmokeParticles(engine::RefTo(smokeParticles));
    return shredder;
}

TowerRangeView& BuildRangeView(engine::SceneObject& parent) {
    engine::SceneObject& holder = engine::CreateObject("TowerRangeView", &parent);
    // Two units across at scale 1: one unit of radius.
    engine::SceneObject& ring = AddPart(holder, "TowerRange", engine::MakeQuad(2, 2),
                                        Material(engine::ShaderNames::kUnlit, RangeColor, assets::ArtNames::kRangeRing),
                                        {0, 0.15f, 0});
    // Once the ring is laid flat, its local x and y run across the deck, so those two set the
    // radius: at scale 3 it is 6 units across and reaches 3 from the tower.
    ring.GetTransform().SetLocalEulerAngles({90, 0, 0});
    // The view sits on the holder and drives the ring as a separate object, so the ring can be
    // scaled or hidden without touching the view.
    auto& view = holder.AddComponent<TowerRangeView>();
    view.SetRangeMarker(ring);
    return view;
}

StatisticView& BuildStatisticView() {
    engine::SceneObject& canvas = MakeCanvas("StatsCanvas", 20);
    auto& view = canvas.AddComponent<StatisticView>();
    const std::array<float, 3> widths{520, 360, 180};
    // Pointers to the view's own fields, in panel order, so that the loop can fill each one. Both
    // arrays must keep the same length, since the widths set the number of rounds.
    const std::array<engine::Ref<engine::Text>*, 3> texts{&view.m_tierText, &view.m_firstAttributeText,
                                                           &view.m_secondAttributeText};
    for (std::size_t panel = 0; panel < widths.size(); ++panel) {
        // The panels stack downwards at -560, -660 and -760; at 84 high they leave a gap of 16.
        // They start at the view's HiddenX, so they are out of the way until the view moves them.
        engine::SceneObject& box = MakeBox("StatsPanel" + std::to_string(panel), canvas, {1, 1}, {0.5f, 0.5f},
                                           {StatisticView::HiddenX, -560 - 100 * static_cast<float>(panel)}, {widths[panel], 84});
        // The panels only inform, so they let touches through to what lies behind.
        AddImage(box, assets::ArtNames::kButton, PanelColor).SetRaycastTarget(false);
        *texts[panel] = engine::RefTo(AddText(MakeFill("Text", box), "", 48, TextColor));
        if (panel == 1) {
            // The bare number is the health: say so at the tab's outer end.
            engine::SceneObject& caption = MakeBox("Caption", box, {0, 0.5f}, {0, 0.5f}, {24, 0}, {80, 84});
            AddText(caption, "HP", 36, CaptionColor).SetAlignment(engine::TextAlignment::MiddleLeft);
        }
        // The pointer is used unchecked: the box must come from MakeBox with its RectTransform
        // already on it.
        view.m_infoPanels[panel] = engine::RefTo(*box.GetComponent<engine::RectTransform>());
    }
    return view;
}

} // namespace

void BuildHand(engine::SceneObject& parent) {
    engine::SceneObject& hand = engine::CreateObject("Hand", &parent);
    BuildCarryGround(hand);
    Shredder& shredder = BuildShredder(hand);

    auto& highlight = engine::CreateObject("HighlightManager", &hand).AddComponent<HighlightManager>();
    // This also relies on BuildShredder having put the animation on the shredder's own object;
    // moved to a child, it would not be found and the pointer would be null.
    highlight.SetShredderHighlight(engine::RefTo(*shredder.Object().GetComponent<engine::HighlightAnimation>()));
    StagedManager<TowerManager>("TowerManager").SetHighlightManager(engine::RefTo(highlight));

    auto& drag = engine::CreateObject("TowerDragAndDrop", &hand).AddComponent<TowerDragAndDrop>();
    drag.m_towerLayersMask = TowerLayersMask;
    drag.m_shredder = engine::RefTo(shredder);
    // One range view serves both the drag and the global references, so there is a single ring to
    // show.
    TowerRangeView& rangeView = BuildRangeView(hand);
    drag.m_rangeView = engine::RefTo(rangeView);
    drag.stats = engine::RefTo(BuildStatisticView());

    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    references.m_towerDragAndDrop = engine::RefTo(drag);
    references.m_towerRangeView = engine::RefTo(rangeView);
    StagedManager<InputManager>("InputManager").SetDragAndDrop(engine::RefTo(drag));
    // The callback below holds drag by reference, so the subscription is given to drag to keep and
    // must not outlive it.
    auto& gameplay = StagedManager<GameplayManager>("GameplayManager");
    // The hand sits below the game flow: the scene tells it of a lost wave.
    drag.Keep(gameplay.OnWaveLost.Subscribe([&drag] { drag.OnWaveLost(); }));
}

} // namespace bridgehold::scenes
