#include "scenes/EffectsBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/RectTransform.h"
#include "scenes/EffectMaterials.h"
#include "src/towers/tesla/TeslaAttack.h"
#include "src/combat/turret/TurretHit.h"
#include "src/effects/EnemyDeadExplosion.h"
#include "src/effects/MoneyParticleController.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/effects/TowerDestroyExplosion.h"

#include <memory>
#include <string>

namespace bridgehold::scenes {
namespace {

// An effect handed out again starts over where it is needed while the sparks it threw live on
// where they were, so a few of each serve the heaviest fighting, and every effect out is a draw.
constexpr int kDeathExplosions = 12;
constexpr int kBomberBlasts = 6;
constexpr int kTowerBursts = 6;
constexpr int kBossSparks = 8;
constexpr int kTeslaSparks = 12;
constexpr int kTeslaTrails = 8;
// Coins live a second: a frame's three for a second of frames, and as many for a reward shower.
constexpr int kCoins = 64;
constexpr int kPiles = 48;
constexpr int kPremiumCoins = 24;
// Enemies are about two units wide: their explosions a little less.
constexpr float kDeathScalePerWidth = 0.8f;
constexpr glm::vec3 kTowerBurstScale{1.6f};
// A coin reads at about the counter icon's size 50 units in front of the camera.
constexpr float kCoinSize = 1.4f;
constexpr float kPileSize = 2.0f;

using Settings = engine::ParticleEffectSettings;

// Thrown up and out from the enemy's feet, so none of it sinks into the deck. A few bright
// puffs read as a blast at the camera's distance; a crowd's deaths are hundreds of them at once,
// and every pixel of a blended quad costs, so they are few and shrink fast.
const Settings kDeathExplosion{.duration = 0.4f, .emissionRate = 0, .burstCount = 9, .startLifetime = 0.4f,
                               .startVelocity = {0, 3.5f, 0}, .spreadAngle = 80, .speedVariation = 0.7f,
                               .startSize = 1.0f, .endSize = 0.2f, .startColor = {1.0f, 0.95f, 0.6f, 1},
                               .endColor = {1.0f, 0.3f, 0.05f, 0}};
// Sized by the bomber's radius, so one unit here is the radius.
const Settings kBomberBlast{.duration = 0.8f, .emissionRate = 0, .burstCount = 32, .startLifetime = 0.8f,
                            .startVelocity = {0, 1.6f, 0}, .spreadAngle = 100, .speedVariation = 0.5f, .gravity = 0.5f,
                            .startSize = 0.7f, .endSize = 0.3f, .startColor = {1.0f, 0.95f, 0.7f, 1},
                            .endColor = {0.55f, 0.12f, 0.04f, 0}};
// Fire and debris thrown up and falling back.
const Settings kTowerBurst{.duration = 1.0f, .emissionRate = 0, .burstCount = 24, .startLifetime = 1.0f,
                           .startVelocity = {0, 5.5f, 0}, .spreadAngle = 60, .speedVariation = 0.6f, .gravity = 9,
                           .startSize = 0.6f, .endSize = 0.2f, .startColor = {1.0f, 0.7f, 0.3f, 1},
                           .endColor = {0.3f, 0.26f, 0.22f, 0}};
// The bolt of each jump of the chain, drawn by the trail as it runs along it, a jump a frame:
// beads of pale blue light, bright against the deck's wood, that flicker out within a few frames.
const Settings kTeslaTrail{.duration = 0.25f, .emissionRate = 0, .startLifetime = 0.2f, .startVelocity = {0, 0.4f, 0},
                           .spreadAngle = 180, .startSize = 0.85f, .endSize = 0.3f, .startColor = {0.65f, 0.88f, 1.0f, 1},
                           .endColor = {0.3f, 0.45f, 1.0f, 0}};

// A flash of sparks every way, fading out in their colour.
Settings Sparks(glm::vec4 color, int count) {
    return {.duration = 0.3f, .emissionRate = 0, .burstCount = count, .startLifetime = 0.3f, .startVelocity = {0, 4, 0},
            .spreadAngle = 180, .speedVariation = 0.6f, .startSize = 0.35f, .endSize = 0.05f, .startColor = color,
            .endColor = {color.r, color.g, color.b, 0}};
}

std::shared_ptr<engine::Material> CoinMaterial(const char* texture) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kParticle);
    material->SetTextureName(texture);
    material->SetInstancingEnabled(true);
    return material;
}

template <class Pool = ObjectPool<engine::ParticleEffect>>
Pool& ParticlePool(engine::SceneObject& parent, const std::string& name, const Settings& settings,
                   const std::shared_ptr<engine::Material>& material, int capacity) {
    auto& pool = engine::CreateObject(name, &parent).AddComponent<Pool>();
    pool.SetObjectTemplate({name, [settings, material](engine::SceneObject& root) {
                                root.AddComponent<engine::ParticleEffect>(settings).SetMaterial(material);
                            }});
    pool.SetCapacity(capacity);
    return pool;
}

MoneyVisualsManager::Pool& CoinPool(MoneyVisualsManager& money, const std::string& name, const char* texture, float size,
                                    bool premium, int capacity) {
    auto look = std::make_shared<CoinLook>();
    look->mesh = engine::MakeQuad(size, size);
    look->material = CoinMaterial(texture);
    look->flying.reserve(static_cast<std::size_t>(capacity));
    money.m_coinLooks.push_back(look);
    auto& pool = engine::CreateObject(name, &money.Object()).AddComponent<MoneyVisualsManager::Pool>();
    pool.SetObjectTemplate({name, [look, premium](engine::SceneObject& root) {
                                auto& coin = root.AddComponent<MoneyParticleController>();
                                coin.m_isPremium = premium;
                                coin.m_look = look;
                            }});
    pool.SetCapacity(capacity);
    return pool;
}

engine::Ref<engine::RectTransform> Anchor(engine::SceneObject* moneyPanel, const char* path) {
    engine::SceneObject* icon = moneyPanel != nullptr ? moneyPanel->FindChild(path) : nullptr;
    engine::RectTransform* rect = icon != nullptr ? icon->GetComponent<engine::RectTransform>() : nullptr;
    return rect != nullptr ? engine::RefTo(*rect) : engine::Ref<engine::RectTransform>();
}

void BuildMoney(engine::SceneObject& effects, engine::SceneObject* moneyPanel) {
    auto& money = engine::CreateObject("MoneyVisualsManager", &effects).AddComponent<MoneyVisualsManager>();
    money.m_moneyFinalDestination = Anchor(moneyPanel, "Gold/GoldIcon");
    money.m_premiumFinalDestination = Anchor(moneyPanel, "Premium/PremiumIcon");
    money.m_moneyObjectPools = {
        engine::RefTo(CoinPool(money, "Coin", assets::ArtNames::kGoldIcon, kCoinSize, false, kCoins)),
        engine::RefTo(CoinPool(money, "MediumPile", assets::ArtNames::kCoinPileMedium, kPileSize, false, kPiles)),
        engine::RefTo(CoinPool(money, "BigPile", assets::ArtNames::kCoinPileBig, kPileSize, false, kPiles)),
        engine::RefTo(CoinPool(money, "PremiumCoin", assets::ArtNames::kPremiumIcon, kCoinSize, true, kPremiumCoins)),
    };
}

} // namespace

EnemyDeadExplosion& BuildEffects(engine::SceneObject* moneyPanel) {
    engine::SceneObject& effects = engine::CreateObject("Effects");
    const auto spark = ParticleMaterial();

    auto& deaths = engine::CreateObject("EnemyDeadExplosion", &effects).AddComponent<EnemyDeadExplosion>();
    deaths.m_scaleMultiplier = kDeathScalePerWidth;
    deaths.m_objectPools = {engine::RefTo(ParticlePool(deaths.Object(), "DeathExplosion", kDeathExplosion, spark, kDeathExplosions))};
    deaths.m_nukeObjectPool = engine::RefTo(ParticlePool(deaths.Object(), "BomberBlast", kBomberBlast, spark, kBomberBlasts));

    ParticlePool<TowerDestroyExplosion>(effects, "TowerDestroyExplosion", kTowerBurst, spark, kTowerBursts).m_scale = kTowerBurstScale;

    auto& bossHits = engine::CreateObject("TurretHit", &effects).AddComponent<TurretHit>();
    bossHits.SetPool(engine::RefTo(ParticlePool(bossHits.Object(), "BossSparks", Sparks({1, 0.95f, 0.6f, 1}, 6), spark, kBossSparks)));

    auto& lightning = engine::CreateObject("TeslaAttack", &effects).AddComponent<TeslaAttack>();
    lightning.SetPools(
        engine::RefTo(ParticlePool(lightning.Object(), "TeslaSparks", Sparks({0.6f, 0.85f, 1, 1}, 8), spark, kTeslaSparks)),
        engine::RefTo(ParticlePool(lightning.Object(), "TeslaTrail", kTeslaTrail, spark, kTeslaTrails)));

    BuildMoney(effects, moneyPanel);
    return deaths;
}

} // namespace bridgehold::scenes
