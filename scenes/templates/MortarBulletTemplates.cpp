#include "scenes/templates/MortarBulletTemplates.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderNames.h"
#include "scenes/EffectMaterials.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarBulletExplosion.h"
#include "src/towers/mortar/MortarBulletExplosionHoles.h"
#include "src/towers/mortar/MortarBulletManager.h"
#include "src/towers/mortar/MortarCrater.h"
#include "src/towers/mortar/MortarEffects.h"
#include "src/towers/mortar/MortarExplosionEffect.h"
#include "src/foundation/utilities/ScalableObjectPool.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace bridgehold::scenes {
namespace {

// As many as the mortar tower templates have levels.
constexpr int kMortarLevels = 10;
// Shells in the air at once per level before a pool grows; blasts likewise; craters kept.
constexpr int kShellsPerPool = 4;
constexpr int kBlasts = 4;
constexpr int kCraters = 12;

std::string ShellTemplateName(int level) { return "MortarBullet" + std::to_string(level); }

std::shared_ptr<engine::Material> Colored(const char* shader, glm::vec4 color) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(color);
    return material;
}

engine::ParticleEffect& AddParticles(engine::SceneObject& parent, const char* name, const engine::ParticleEffectSettings& settings) {
    auto& effect = engine::CreateObject(name, &parent).AddComponent<engine::ParticleEffect>(settings);
    effect.SetMaterial(ParticleMaterial());
    return effect;
}

// A shell grows a little with its mortar's level; its nose points along +z, the way it flies.
void BuildShell(engine::SceneObject& root, int level) {
    const float size = 0.25f + 0.02f * static_cast<float>(level);
    root.AddComponent<engine::MeshRenderer>(engine::MakeBox({size, size, 1.8f * size}),
                                            Colored(engine::ShaderNames::kLit, {0.2f, 0.22f, 0.18f, 1}));
    root.AddComponent<MortarBullet>();
    // A glowing fuse and the smoke it leaves along the arc, so the shell's path reads in flight.
    const engine::ParticleEffectSettings trail{.looping = true, .emissionRate = 40, .startLifetime = 0.45f,
                                               .startVelocity = {0, 0.4f, -0.5f}, .playOnEnable = true,
                                               .startSize = 0.6f, .endSize = 0.9f, .startColor = {1.0f, 0.75f, 0.35f, 1},
                                               .endColor = {0.55f, 0.53f, 0.5f, 0}};
    AddParticles(root, "Trail", trail);
}

// Sized by the shell's radius: fire thrown up and out, falling back as it darkens to smoke.
void BuildExplosion(engine::SceneObject& root) {
    const engine::ParticleEffectSettings blast{.duration = 0.6f, .emissionRate = 0, .burstCount = 16, .startLifetime = 0.6f,
                                               .startVelocity = {0, 3, 0}, .playOnEnable = true, .spreadAngle = 75,
                                               .speedVariation = 0.6f, .gravity = 3, .startSize = 1.0f, .endSize = 0.35f,
                                               .startColor = {1.0f, 0.85f, 0.45f, 1}, .endColor = {0.35f, 0.25f, 0.2f, 0}};
    AddParticles(root, "Blast", blast);
    root.AddComponent<MortarExplosionEffect>();
}

// A scorch mark that fades from the deck, drawn with the particles. Its quad is two units across
// at scale 1, laid flat by the crater pool's rotation.
void BuildCrater(engine::SceneObject& root) { root.AddComponent<MortarCrater>(ParticleMaterial()); }

template <class Pool>
Pool& AddPool(engine::SceneObject& parent, const char* name, const std::string& templateName, int capacity) {
    auto& pool = engine::CreateObject(name, &parent).AddComponent<Pool>();
    pool.SetObjectTemplate(engine::Engine::Current().Templates().Get(templateName));
    pool.SetCapacity(capacity);
    return pool;
}

} // namespace

void RegisterMortarBulletTemplates() {
    engine::ObjectTemplates& templates = engine::Engine::Current().Templates();
    for (int level = 0; level < kMortarLevels; ++level) {
        templates.Register({ShellTemplateName(level), [level](engine::SceneObject& root) { BuildShell(root, level); }});
    }
    templates.Register({"MortarExplosion", BuildExplosion});
    templates.Register({"MortarCrater", BuildCrater});
}

void BuildMortarBullets(engine::SceneObject& parent) {
    engine::SceneObject& holder = engine::CreateObject("MortarBulletManager", &parent);
    std::vector<engine::Ref<ScalableObjectPool>> pools;
    for (int level = 0; level < kMortarLevels; ++level) {
        const std::string name = ShellTemplateName(level);
        pools.push_back(engine::RefTo(AddPool<ScalableObjectPool>(holder, name.c_str(), name, kShellsPerPool)));
    }
    holder.AddComponent<MortarBulletManager>().SetBulletPools(std::move(pools));
    AddPool<MortarBulletExplosion>(holder, "MortarBulletExplosion", "MortarExplosion", kBlasts);
    AddPool<MortarBulletExplosionHoles>(holder, "MortarBulletExplosionHoles", "MortarCrater", kCraters);
}

void AddMortarEffects(engine::SceneObject& mortarRoot) {
    auto& effects = mortarRoot.AddComponent<MortarEffects>();
    engine::SceneObject* base = mortarRoot.FindChild("RotatingBase");
    engine::SceneObject* barrel = mortarRoot.FindChild("RotatingBase/Barrel");
    if (base == nullptr || barrel == nullptr) {
        return;  // a mortar without a barrel fires from where it stands
    }
    effects.SetRotatingBase(base->GetRef());
    // The barrel is an upright cylinder tilted forward: its muzzle is the top of its axis.
    engine::SceneObject& barrelEnd = engine::CreateObject("BarrelEnd", barrel);
    barrelEnd.GetTransform().SetLocalPosition({0, 0.35f, 0});
    effects.SetBarrelEnd(barrelEnd.GetRef());
    // Fire from the muzzle along the barrel, turning to smoke.
    const engine::ParticleEffectSettings flash{.duration = 0.2f, .emissionRate = 0, .burstCount = 8, .startLifetime = 0.3f,
                                               .startVelocity = {0, 1.8f, 0}, .spreadAngle = 35, .speedVariation = 0.5f,
                                               .startSize = 0.6f, .endSize = 0.4f, .startColor = {1.0f, 0.85f, 0.5f, 1},
                                               .endColor = {0.5f, 0.48f, 0.45f, 0}};
    effects.SetParticleSystems({engine::RefTo(AddParticles(barrelEnd, "MuzzleFlash", flash))});
}

} // namespace bridgehold::scenes
