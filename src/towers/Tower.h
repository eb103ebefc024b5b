#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ecs/Entity.h"
#include "engine/tween/Ease.h"
#include "src/foundation/content/TowerType.h"

#include <cstdint>
#include <memory>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace bridgehold {

class ITowerEntityManager;
class ITowerValue;
class TowerHealthView;
class TowerManager;
class TowerVisualEffects;

// The scene side of a tower. Its fighting side (health, attack values, target) is its child
// entity in the combat world; this component creates that entity, pushes stats into it and reads
// its health back. Towers are made and destroyed by the TowerManager.
class Tower : public engine::Component {
public:
    Tower();
    ~Tower() override;

    // Set on the template; the tower manager's import overwrites both from the stat table.
    int ID = 0;
    TowerType Type = TowerType::Wall;
    int MaxHp = 0;

    // ---- Scene set-up, done by the tower's object template.
    void SetVisualEffects(engine::Ref<TowerVisualEffects> visualEffects) { m_towerVisualEffects = std::move(visualEffects); }
    // The normal material is the renderer's own; this one replaces it while the tower dissolves.
    void SetDissolveMaterial(std::shared_ptr<engine::Material> material);
    void SetTowerRenderer(engine::Ref<engine::MeshRenderer> renderer) { m_towerRenderer = std::move(renderer); }
    void SetHealthView(engine::Ref<TowerHealthView> healthView) { m_towerHealthView = std::move(healthView); }

    int Level() const;
    TowerVisualEffects* VisualEffects() const { return m_towerVisualEffects.Get(); }
    bool IsInitialized() const { return m_isInitialized; }
    engine::ecs::Entity GetChildEntity() const { return m_childEntity; }
    int GetKey() const { return m_key; }
    void SetKey(int key) { m_key = key; }

    virtual int GetAttackDamage() const = 0;
    virtual float GetAttackSpeed() const = 0;
    virtual float GetMaxRange() const = 0;
    int GetMaxHealth() const { return MaxHp; }
    // Copies the effective stats of a record of this tower's kind (TowerValueException for
    // another kind); RangeMin keeps the template's value.
    virtual void SetValuesFromUpgradeValues(const ITowerValue& value) = 0;
    // The engine builds every copy of a template afresh, so a new tower takes the stats the
    // import wrote into its template from here. TowerValueException for a template of another kind.
    virtual void CopyTemplateStats(const Tower& towerTemplate);

    // ---- Health of the child entity.
    // Before the tower has started there is no entity to read: full health, or 0 once dead.
    int GetCurrentHealth() const;
    // 1 whenever the health cannot be read.
    float GetCurrentHealthPercent() const;
    // 0 stands for full health.
    void SetCurrentHealth(int hp);
    void SetCurrentHealthPercent(float percent);
    // For a tower still being built: applies the percentage once IsInitialized.
    void SafeSetHealthPercent(float percent);
    // The wrench over the tower shows its health now, not only from its next frame.
    void RefreshHealthView();
    // Counts what may have changed the health once the tower is initialised: a hit of the damage
    // queue on its child entity, or a SetCurrentHealth. Readers compare it with the count they
    // last read at instead of asking the entity world every frame.
    std::uint32_t HealthChanges() const { return m_healthChanges; }

    // New stats for the cell's effectiveness, keeping the health percentage; waits until
    // IsInitialized.
    void AddGridBonus(float effectiveness);
    // The tower rises while it fades with the dissolve material over `duration`, then destroys
    // itself. The grid manager owns the timing and calls this for every tower it clears.
    virtual void Dissolve(float duration, engine::Ease dissolveEase);

    // ---- The child entity.
    void SetChildEntity();
    void DisableChild();
    void EnableChild();
    void DestroyChildEntity();
    void RefreshEntity();
    bool HasTarget() const;
    // Handler of the time-stop event: a tower that was ready to fire when time stopped waits one
    // full reload once time runs again.
    void ResetAttackTimer(bool isTimeStopped);
    void CheckHealthCondition();
    void DestroyThis();
    // A tower on its way out (merging, sliding into the shredder) can no longer be touched.
    void SwitchOffColliders();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The kind's bridge to its child entity, made when the tower starts.
    virtual std::unique_ptr<ITowerEntityManager> CreateEntityManager() const = 0;
    engine::MeshRenderer* TowerRenderer() const { return m_towerRenderer.Get(); }

private:
    engine::Task InitializeChildEntity();
    engine::Task ApplyGridBonus(float effectiveness);
    engine::Task SetHealthPercentWhenInitialized(float percent);

    engine::Ref<TowerVisualEffects> m_towerVisualEffects;
    std::shared_ptr<engine::Material> m_dissolveMaterial;
    engine::Ref<engine::MeshRenderer> m_towerRenderer;
    engine::Ref<TowerHealthView> m_towerHealthView;
    engine::ecs::Entity m_childEntity = engine::ecs::Entity::Null();
    int m_key = 0;
    std::unique_ptr<ITowerEntityManager> m_entityManager;
    bool m_isDead = false;
    bool m_isInitialized = false;
    std::uint32_t m_healthChanges = 0;
    std::uint32_t m_checkedHealthChanges = 0;
    engine::TaskHandle m_initialization;
    engine::Ref<TowerManager> m_towerManager;
};

} // namespace bridgehold
