/*
 * Keeps a tower's scene object and its child entity in the combat world in step. Start makes or
 * re-links the entity, hands it to the kind's entity manager and listens for hits; a task then
 * waits until the entity carries health before the tower counts as initialized. Hits and health
 * writes raise one change counter, which Update compares with the value it last checked to decide
 * when to look for death. Grid bonuses and early health percentages wait for the same initialized
 * flag. Death and dissolving both end in the tower manager, or in destroying the object directly
 * when there is none.
 */
#include "src/towers/Tower.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/combat/CombatWorld.h"
#include "src/towers/ITowerEntityManager.h"
#include "src/towers/TowerEntityManager.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/TowerHits.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/sound/SoundManager.h"
#include "src/towers/StatArithmetic.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TowerHealthView.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/towers/UpgradeValues.h"

#include <exception>
#include <string>

namespace bridgehold {

Tower::Tower() = default;

Tower::~Tower() = default;

void Tower::SetDissolveMaterial(std::shared_ptr<engine::Material> material) { m_dissolveMaterial = std::move(material); }

int Tower::Level() const {
    // The level is the remainder, counted from 0: with ItemLevels 10, ID 23 gives 23 % 10 = 3.
    // Zero has to be refused first because a remainder by zero is undefined.
    const int itemLevels = ContentSettings::Instance().ItemLevels;
    if (itemLevels <= 0) {
        throw TowerConfigurationException("ItemLevels must be positive, the settings say " + std::to_string(itemLevels));
    }
    return ID % itemLevels;
}

void Tower::CopyTemplateStats(const Tower& towerTemplate) {
    ID = towerTemplate.ID;
    Type = towerTemplate.Type;
    MaxHp = towerTemplate.MaxHp;
}

void Tower::Start() {
    if (!m_towerRenderer) {
        throw TowerConfigurationException("TowerRenderer jest nie przypisany");
    }
    // The manager may be absent; the reference then stays empty, which is why each later use tests
    // Get() first.
    m_towerManager = TowerManager::Instance() != nullptr ? engine::RefTo(*TowerManager::Instance())
                                                         : engine::Ref<TowerManager>();
    // The handle must be settled first: CreateEntity below receives it and the hit handler
    // compares against it.
    SetChildEntity();
    m_entityManager = CreateEntityManager();
    m_entityManager->CreateEntity(m_childEntity, *this);
    // The handler ignores hits on other entities and only counts its own. Health is read later in
    // Update, so several hits between two updates cost a single check.
    Keep(TowerHits::OfThisGame().OnTowerHit.Subscribe([this](engine::ecs::Entity hit) {
        if (hit == m_childEntity) {
            ++m_healthChanges;
        }
    }));
}

void Tower::Update() {
    // Until the child entity is ready its health is asked every frame; from then on only hits and
    // SetCurrentHealth change it.
    if (!m_isInitialized || m_healthChanges != m_checkedHealthChanges) {
        // The count is stored before the check, so a change made during the check still differs
        // and causes another one. Only inequality is tested, so the unsigned counter may wrap
        // around.
        m_checkedHealthChanges = m_healthChanges;
        CheckHealthCondition();
    }
}

void Tower::OnDestroy() {
    // DestroyTower has usually taken the entity already; a tower destroyed any other way must
    // not leave its entity fighting on without it.
    if (CombatWorld::FindWorld() != nullptr) {
        TowerEntityManager::DestroyChildEntity(m_childEntity);
    }
}

// ---- health ------------------------------------------------------------------------------------

int Tower::GetCurrentHealth() const {
    // The child entity is out of reach before the kind's manager starts, and for the rest of the
    // frame in which the battle destroyed it.
    const engine::ecs::World* world = CombatWorld::FindWorld();
    if (m_entityManager == nullptr || world == nullptr || !world->Exists(m_childEntity)) {
        Analytics::CreateEvent(TowerTypeHelper::Name(Type) + ".GetCurrentHealth: NullReferenceE && m_isDead == " +
                                   (m_isDead ? "true" : "false"),
                               0)
            .Send();
        // Full health for a tower not known to be dead keeps CheckHealthCondition from taking an
        // unreachable entity for a death.
        return m_isDead ? 0 : GetMaxHealth();
    }
    return m_entityManager->GetCurrentHealth(m_childEntity);
}

float Tower::GetCurrentHealthPercent() const {
    try {
        const int maxHealth = GetMaxHealth();
        // Without a positive maximum there is nothing to divide by, so the tower counts as
        // undamaged.
        if (maxHealth <= 0) {
            return 1;
        }
        // Both values are converted first, since integer division would turn any partial health
        // into 0: 30 of 120 has to give 0.25.
        return static_cast<float>(GetCurrentHealth()) / static_cast<float>(maxHealth);
    } catch (const std::exception&) {
        return 1;
    }
}

void Tower::SetCurrentHealth(int hp) {
    if (m_entityManager == nullptr) {
        throw TowerConfigurationException("The health of a tower that has not started cannot be set");
    }
    m_entityManager->SetCurrentHealth(m_childEntity, hp == 0 ? GetMaxHealth() : hp);
    // A direct write does not pass through the hit handler, so it raises the counter itself;
    // otherwise neither Update nor the health view would notice it.
    ++m_healthChanges;
}

void Tower::SetCurrentHealthPercent(float percent) {
    SetCurrentHealth(TruncToInt(static_cast<float>(GetMaxHealth()) * percent));
}

void Tower::RefreshHealthView() {
    if (TowerHealthView* healthView = m_towerHealthView.Get()) {
        healthView->RefreshHealthView();
    }
}

void Tower::SafeSetHealthPercent(float percent) { StartTask(SetHealthPercentWhenInitialized(percent)); }

engine::Task Tower::SetHealthPercentWhenInitialized(float percent) {
    co_await engine::WaitUntil([this] { return m_isInitialized; });
    // The fraction becomes points only after the wait, so it is taken of the maximum health in
    // force at that moment.
    SetCurrentHealthPercent(percent);
}

void Tower::AddGridBonus(float effectiveness) { StartTask(ApplyGridBonus(effectiveness)); }

engine::Task Tower::ApplyGridBonus(float effectiveness) {
    co_await engine::WaitUntil([this] { return m_isInitialized; });
    // The fraction must be read before the new stats arrive, because it is divided by the current
    // maximum. With 60 of 120 it is 0.5; if the record raises the maximum to 180, the health is
    // then set to 90.
    const float healthPercent = GetCurrentHealthPercent();
    SetValuesFromUpgradeValues(*UpgradeValues::Instance().GetValue(ID, effectiveness));
    SetCurrentHealthPercent(healthPercent);
    RefreshEntity();
    // Listeners are told last, when stats, health and entity have all been updated.
    if (TowerManager* towerManager = m_towerManager.Get()) {
        towerManager->OnTowerStatsChanged.Invoke();
    }
}

void Tower::CheckHealthCondition() {
    // The flag lets a death be handled once: later calls return here and repeat neither the
    // destruction nor the sound.
    if (m_isDead || GetCurrentHealth() > 0) {
        return;
    }
    // Set before the entity goes, so that from here on GetCurrentHealth falls back to 0 instead of
    // full health.
    m_isDead = true;
    if (TowerManager* towerManager = m_towerManager.Get()) {
        towerManager->DestroyTower(*this, true, true);
    } else {
        engine::Destroy(Object());
    }
    PlaySound(Sound::TowerDestroy);
}

// ---- the child entity --------------------------------------------------------------------------

void Tower::SetChildEntity() {
    // The key must be set by now, as it is written into the entity. Passing the stored handle back
    // in makes a second call reuse the living entity instead of creating another.
    m_childEntity = TowerEntityManager::CreateChildEntity(m_childEntity, m_key, GetTransform());
    // Instantiation and start both come here; one waiting task is enough.
    if (m_initialization.IsDone()) {
        m_initialization = StartTask(InitializeChildEntity());
    }
}

engine::Task Tower::InitializeChildEntity() {
    while (!CombatWorld::GetWorld().Exists(m_childEntity)) {
        co_await engine::NextFrame();
    }
    while (true) {
        // Health is sampled before the wait and acted on after it, so the flag follows one frame
        // behind: health first seen in frame 7 initializes the tower in frame 8.
        const bool hasHealth = CombatWorld::GetWorld().Has<HealthComponent>(m_childEntity);
        co_await engine::NextFrame();
        if (hasHealth) {
            break;
        }
    }
    m_isInitialized = true;
}

void Tower::DisableChild() { TowerEntityManager::DisableChild(m_childEntity); }

void Tower::EnableChild() { TowerEntityManager::EnableChild(m_childEntity); }

void Tower::DestroyChildEntity() { TowerEntityManager::DestroyChildEntity(m_childEntity); }

void Tower::RefreshEntity() {
    if (m_entityManager == nullptr) {
        throw TowerConfigurationException("A tower that has not started has no entity to refresh");
    }
    m_entityManager->RefreshEntity(m_childEntity, *this);
}

bool Tower::HasTarget() const { return CombatWorld::GetWorld().Has<HasTargetComponent>(m_childEntity); }

void Tower::ResetAttackTimer(bool isTimeStopped) {
    engine::ecs::World* world = CombatWorld::FindWorld();
    if (!isTimeStopped || world == nullptr) {
        return;
    }
    auto* timer = world->TryGet<AttackTimerStateComponent>(m_childEntity);
    // Only an expired timer is refilled; one still running keeps its remainder. An attack speed of
    // 4 gives a new wait of 1 / 4 = 0.25.
    if (timer != nullptr && timer->Value <= 0) {
        timer->Value = 1.0f / GetAttackSpeed();
    }
}

void Tower::DestroyThis() {
    if (TowerManager* towerManager = m_towerManager.Get()) {
        // Without animation the manager does not raise OnTowerDestroy, but the grid is still told
        // to release the tower.
        towerManager->DestroyTower(*this, false, true);
    } else {
        engine::Destroy(Object());
    }
}

void Tower::SwitchOffColliders() {
    for (engine::Collider* collider : Object().GetComponentsInChildren<engine::Collider>(true)) {
        collider->SetEnabled(false);
    }
}

// ---- dissolve ----------------------------------------------------------------------------------

void Tower::Dissolve(float duration, engine::Ease dissolveEase) {
    engine::MeshRenderer* renderer = m_towerRenderer.Get();
    if (renderer == nullptr || m_dissolveMaterial == nullptr) {
        throw TowerConfigurationException("A tower needs its renderer and a dissolve material to dissolve");
    }
    renderer->SetMaterial(m_dissolveMaterial);
    if (TowerHealthView* healthView = m_towerHealthView.Get()) {
        healthView->DissolveIcon();
    }
    engine::TweenPosition(Object(), GetTransform().Position() + glm::vec3(0, 2, 0), duration).SetEase(engine::Ease::OutSine);
    engine::MaterialPropertyBlock& properties = m_dissolveMaterial->Properties();
    // The fade starts from the progress the material already has, or from 1 if none was set. The
    // callback owns a share of the material, so its writes do not depend on the tower's member.
    engine::TweenNumber(properties.GetFloat("_Progress").value_or(1.0f), 0, duration,
                        [material = m_dissolveMaterial](float value) { material->Properties().SetFloat("_Progress", value); })
        .SetEase(dissolveEase)
        .SetGuard(std::weak_ptr<const void>(weak_from_this()))
        .OnComplete([this] { DestroyThis(); });
}

} // namespace bridgehold
