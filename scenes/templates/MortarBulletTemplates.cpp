#include "scenes/templates/MortarBulletTemplates.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderNames.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarBulletExplosion.h"
#include "src/towers/mortar/MortarBulletExplosionHoles.h"
#include "src/towers/mortar/MortarBulletManager.h"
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
    return engine::CreateObject(name, &parent).AddComponent<engine::ParticleEffect>(settings);
}

// A shell grows a little with its mortar's level; its nose points along +z, the way it flies.
void BuildShell(engine::SceneObject& root, int level) {
    const float size = 0.25f + 0.02f * static_cast<float>(level);
    root.AddComponent<engine::MeshRenderer>(engine::MakeBox({size, size, 1.8f * size}),
                                            Colored(engine::ShaderNames::kLit, {0.2f, 0.22f, 0.18f, 1}));
    root.AddComponent<MortarBullet>();
    engine::ParticleEffectSettings trail;
    trail.looping = true;
    trail.emissionRate = 30;
    trail.startLifetime = 0.35f;
    trail.startVelocity = {0, 0.3f, -0.5f};
    trail.playOnEnable = true;
    AddParticles(root, "Trail", trail);
}

void BuildExplosion(engine::SceneObject& root) {
    engine::ParticleEffectSettings blast;
    blast.duration = 0.6f;
    blast.emissionRate = 0;
    blast.burstCount = 40;
    blast.startLifetime = 0.6f;
    blast.startVelocity = {0, 3, 0};
    blast.playOnEnable = true;
    AddParticles(root, "Blast", blast);
    root.AddComponent<MortarExplosionEffect>();
}

// A dark disc in the quad's x-y plane, laid flat by the crater pool's rotation.
void BuildCrater(engine::SceneObject& root) {
    root.AddComponent<engine::MeshRenderer>(engine::MakeQuad(2, 2), Colored(engine::ShaderNames::kUnlit, {0.1f, 0.08f, 0.06f, 0.7f}));
}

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
    engine::ParticleEffectSettings flash;
    flash.duration = 0.2f;
    flash.emissionRate = 0;
    flash.burstCount = 15;
    flash.startLifetime = 0.25f;
    flash.startVelocity = {0, 1.5f, 0};
    effects.SetParticleSystems({engine::RefTo(AddParticles(barrelEnd, "MuzzleFlash", flash))});
}

} // namespace bridgehold::scenes
