/*
 * Drops a crate on a timer, puts a drawn tower in it and destroys that tower if it is left too
 * long. Update drives the cycle: the drop timer runs until m_isSpawned is set, with SpawnCrate
 * starting the CrateAnimation coroutine shortly before, and then the destroy timer runs.
 * MakeSpawnReady begins the next cycle, either from Update or when the drag object reports the
 * crate's tower settled. Each animation takes a number from m_crateRun, so one that wakes after a
 * newer run or a reset leaves the crate alone.
 */
#include "src/crates/CrateDropManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "src/crates/CrateDraw.h"
#include "src/crates/CrateSpawnView.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/sound/PlayAudio.h"
#include "src/sound/SoundManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/vibration/VibrationManager.h"
#include "src/waves/WavesManager.h"

#include <string>

namespace bridgehold {
namespace {

// Rows are looked up by their number as text, "0" for the first, so the table needs a row for each
// number below the count.
std::vector<DrawData> ReadDrawList(std::string_view table, std::string_view valueColumn, int rows) {
    const ContentImportManager& content = ContentImportManager::Instance();
    std::vector<DrawData> list;
    for (int row = 0; row < rows; ++row) {
        const std::string name = std::to_string(row);
        const float chance = content.GetDataFloat(table, name, "Chance");
        // The chance goes in twice, as base and as current chance, so a fresh list starts with
        // nothing gained from earlier draws.
        list.push_back(DrawData{content.GetDataInt(table, name, valueColumn), chance, chance,
                                content.GetDataFloat(table, name, "Chance Increase"),
                                content.GetDataInt(table, name, "UnlockAfter")});
    }
    return list;
}

// Why a saved list cannot stand in for the current one, or nothing when it can.
std::optional<std::string> Misfit(const std::vector<DrawData>& saved, const std::vector<DrawData>& current,
                                  int values) {
    if (saved.size() != current.size()) {
        return "has " + std::to_string(saved.size()) + " entries, the content " + std::to_string(current.size());
    }
    for (const DrawData& entry : saved) {
        // SpawnTower builds a tower id from type and level, so a value out of range could name
        // another tower: with 10 levels, level 12 of type 0 would give the id of level 2 of type
        // 1.
        if (entry.Value < 0 || entry.Value >= values) {
            return "names the value " + std::to_string(entry.Value) + ", outside 0 to " + std::to_string(values - 1);
        }
        // Written as a negation so that a NaN chance is refused too.
        if (!(entry.BaseChance >= 0 && entry.CurrentChance >= 0 && entry.ChanceIncrease >= 0)) {
            return "holds a chance below 0";
        }
    }
    return std::nullopt;
}

// The saved list replaces the current one when it fits; otherwise the current one stays.
void TakeSaved(const std::vector<DrawData>& saved, std::vector<DrawData>& current, int values, const char* which) {
    if (const auto misfit = Misfit(saved, current, values)) {
        engine::Log::Error(std::string("CrateDropManager ") + which + " - the saved list " + *misfit + ": ignored");
        return;
    }
    current = saved;
}

// Null when there is no reference manager or it holds no drag object, so every caller has to test
// the result.
TowerDragAndDrop* Drag() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    return references != nullptr ? references->TowerDragAndDrop() : nullptr;
}

} // namespace

void CrateDropManager::OnAwake() { ReadContent(); }

// Builds both draw lists anew, which discards the chances grown by earlier draws and any list
// taken from a save.
void CrateDropManager::ReadContent() {
    const ContentSettings& settings = ContentSettings::Instance();
    m_dropTimerBase = static_cast<float>(settings.DefaultCrateSpawnTime);
    m_crateTypeDrawList = ReadDrawList("Crates", "TypeId", settings.CrateDropTypes);
    m_levelDrawList = ReadDrawList("Levels", "Level", settings.ItemLevels);
}

engine::Task CrateDropManager::OnStart() {
    // The crate is built once, before the wait, and afterwards only shown and hidden. Without a
    // template the drops still run, just with no crate to see.
    if (m_crateTemplate.build) {
        engine::SceneObject& crate = engine::Instantiate(m_crateTemplate, &Object());
        m_crate = crate.GetRef();
        if (engine::Animator* animator = crate.GetComponentInChildren<engine::Animator>(true)) {
            m_crateAnimator = engine::RefTo(*animator);
        }
        crate.SetActive(false);
    }
    co_await GlobalReferenceManager::WaitUntillInitialized();
    if (TowerDragAndDrop* drag = Drag()) {
        // The handler holds a weak handle, so an event that arrives after this manager is gone
        // does nothing.
        m_settledSubscription = drag->OnCrateTowerSettled.Subscribe([self = engine::RefTo(*this)] {
            if (CrateDropManager* manager = self.Get()) {
                manager->MakeSpawnReady();
            }
        });
    }
}

// Worked out on each call, so a base of 30 with a multiplier of 0.8 gives 24. A changed multiplier
// does not touch the time left in m_dropTimer; it counts from the next MakeSpawnReady.
float CrateDropManager::TimerOriginal() const {
    return m_dropTimerBase * GlobalUpgrades::Instance().Drop.DropTimerMultiplier;
}

Tower* CrateDropManager::TowerFromCrate() const { return m_towerFromCrate.Get(); }

bool CrateDropManager::IsCrateTowerHeld() const {
    const TowerDragAndDrop* drag = Drag();
    return drag != nullptr && drag->IsActive() && drag->IsPickedFromCrate();
}

void CrateDropManager::Update() {
    // Both timers stand still while the player holds the crate's tower, so it cannot expire in the
    // player's hand.
    if (!m_isWorking || IsCrateTowerHeld()) {
        return;
    }
    CrateSpawnView* view = m_spawnProgress.Get();
    if (!m_isSpawned) {
        m_dropTimer -= engine::Time::DeltaTime();
        if (view != nullptr) {
            view->SetCurrentChestProgres(m_dropTimer, TimerOriginal(), false);
        }
        // The crate starts to fall LandingLeadSeconds before the timer ends. CrateAnimation clears
        // m_isReadyToSpawn, which keeps the remaining frames of the countdown from starting
        // another one.
        if (m_dropTimer <= LandingLeadSeconds && m_isReadyToSpawn) {
            SpawnCrate(-1, -1);
        }
        if (m_dropTimer <= 0) {
            m_isSpawned = true;
        }
        return;
    }
    // The destroy countdown does not begin until a crate animation has cleared this flag.
    if (m_isReadyToSpawn) {
        return;
    }
    m_destroyTimer -= engine::Time::DeltaTime();
    if (view != nullptr) {
        view->SetCurrentChestProgres(m_destroyTimer, m_destroyTimerBase, true);
    }
    if (m_destroyTimer <= 0) {
        // The tower has to be destroyed before MakeSpawnReady, which forgets the reference to it.
        if (Tower* tower = TowerFromCrate()) {
            PlaySound(Sound::CrateDestroy);
            TowerManager::Instance()->DestroyTower(*tower, true, false);
        }
        // Even with no tower left in the crate, or the drops would stop for good.
        MakeSpawnReady();
    }
}

// A type of -1 draws both values and ignores the level passed in. With any other type the level is
// used as given, so the caller must supply a real one, and the draw lists stay unchanged.
void CrateDropManager::SpawnCrate(int typeOrMinusOne, int levelOrMinusOne) {
    int type = typeOrMinusOne;
    int level = levelOrMinusOne;
    if (type == -1) {
        const auto uniform = [] { return engine::Random::Range(0.0f, 1.0f); };
        const WavesManager* waves = WavesManager::Instance();
        type = CrateDraw::RandType(m_crateTypeDrawList, uniform);
        // Without a waves manager the draw counts as wave 0, which leaves the levels unlocked from
        // the start, or at least the first entry.
        level = CrateDraw::RandLevel(m_levelDrawList, waves != nullptr ? waves->CurrentWaveNumber() : 0,
                                     GlobalUpgrades::Instance().Drop.DropTierChance, uniform);
    }
    m_drawnType = type;
    m_drawnLevel = level;
    StartTask(CrateAnimation(type, level));
}

engine::Task CrateDropManager::CrateAnimation(int type, int level) {
    // The coroutine remembers its own number: if a reset raises m_crateRun from 1 to 2 during a
    // wait, run 1 no longer matches and stops acting.
    const unsigned run = ++m_crateRun;
    m_isReadyToSpawn = false;
    if (engine::SceneObject* crate = m_crate.Get()) {
        crate->SetActive(true);
    }
    if (engine::Animator* animator = m_crateAnimator.Get()) {
        animator->Play(LandState);
    }
    co_await engine::WaitForSeconds(DropVibrationSeconds);
    // An outdated run skips only the landing here; it ends at the check after the next wait.
    if (run == m_crateRun) {
        Land();
    }
    // The waits add up, so the tower appears DropVibrationSeconds plus OpenSeconds after the
    // animation starts, and the crate is hidden HideSeconds later.
    co_await engine::WaitForSeconds(OpenSeconds);
    if (run != m_crateRun) {
        co_return;
    }
    SpawnTower(type, level);
    co_await engine::WaitForSeconds(HideSeconds);
    if (run == m_crateRun) {
        HideCrate();
    }
}

void CrateDropManager::Land() const {
    if (const engine::SceneObject* crate = m_crate.Get()) {
        if (PlayAudio* thud = crate->GetComponent<PlayAudio>()) {
            thud->Play();
        }
    }
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    VibrationManager* vibrations = VibrationManager::Instance();
    // No vibration while a UI is open. A missing reference manager counts as no UI open.
    if (vibrations != nullptr && (references == nullptr || !references->IsUIOpen())) {
        vibrations->CrateVibration();
    }
}

void CrateDropManager::SpawnTower(int type, int level) {
    TowerManager* towers = TowerManager::Instance();
    // Ids run through all levels of one type before the next type begins: with 10 levels, type 2
    // at level 3 is 2 * 10 + 3 = 23.
    const int id = level + type * ContentSettings::Instance().ItemLevels;
    const Tower* model = towers != nullptr ? towers->GetTemplate(id) : nullptr;
    // The crate then stays empty, and the destroy countdown in Update still leads on to the next
    // drop.
    if (model == nullptr) {
        engine::Log::Error("CrateDropManager - no tower of type " + std::to_string(type) + " and level " +
                           std::to_string(level) + " to put in the crate");
        return;
    }
    // Read from the template because the new tower's own scale is set to zero below, and the tween
    // needs the full size to grow to.
    const glm::vec3 scale = model->Object().GetTransform().LocalScale();
    Tower& tower = towers->InstantiateTower(id, false);
    tower.Object().GetTransform().SetPosition(Object().GetTransform().Position());
    tower.Object().GetTransform().SetLocalScale({0, 0, 0});
    engine::TweenScale(tower.Object(), scale, TowerGrowSeconds);
    tower.DisableChild();
    m_towerFromCrate = engine::RefTo(tower);
    // The drag object gets the same reference, and MakeSpawnReady takes it back, so the two agree
    // on which tower belongs to the crate.
    if (TowerDragAndDrop* drag = Drag()) {
        drag->SetTowerFromCrate(m_towerFromCrate);
    }
}

void CrateDropManager::HideCrate() {
    if (engine::SceneObject* crate = m_crate.Get()) {
        crate->SetActive(false);
    }
}

// Every cycle ends here, whether the tower was settled, expired or removed by a reset. The tower
// is only forgotten, not destroyed, so a settled one stays in play and a caller that wants it gone
// must destroy it first. m_isWorking is left alone, so this does not restart drops that were
// stopped.
void CrateDropManager::MakeSpawnReady() {
    m_isSpawned = false;
    m_isReadyToSpawn = true;
    m_towerFromCrate = {};
    if (TowerDragAndDrop* drag = Drag()) {
        drag->SetTowerFromCrate({});
    }
    m_destroyTimer = m_destroyTimerBase;
    m_dropTimer = TimerOriginal();
    HideCrate();
}

// The content is read first because MakeSpawnReady takes the new drop time from it. Raising
// m_crateRun keeps an animation still under way from putting its tower into the fresh cycle.
void CrateDropManager::ResetSpawn() {
    ReadContent();
    ++m_crateRun;
    if (Tower* tower = TowerFromCrate()) {
        TowerManager::Instance()->DestroyTower(*tower, true, false);
    }
    MakeSpawnReady();
}

// Only the timers stop. m_crateRun is unchanged, so a crate animation already under way plays on
// and still delivers its tower.
void CrateDropManager::StopSpawning() {
    m_isWorking = false;
    if (CrateSpawnView* view = m_spawnProgress.Get()) {
        view->Clear();
    }
}

// Without a saved list the current one stays in use. This has to come after ReadContent, since a
// saved list is accepted only if it has as many entries as the current one.
void CrateDropManager::SetCrateTypeDrawList(const std::optional<std::vector<DrawData>>& list) {
    if (!list) {
        engine::Log::Warning("CrateDropManager types -  save doesn't exist");
        return;
    }
    TakeSaved(*list, m_crateTypeDrawList, ContentSettings::Instance().CrateDropTypes, "types");
}

void CrateDropManager::SetLevelDrawList(const std::optional<std::vector<DrawData>>& list) {
    if (!list) {
        engine::Log::Warning("CrateDropManager levels - save doesn't exist");
        return;
    }
    // Levels count from 0, so with ItemLevels at 10 a saved list may name 0 to 9.
    TakeSaved(*list, m_levelDrawList, ContentSettings::Instance().ItemLevels, "levels");
}

} // namespace bridgehold
