#include "src/waves/BetweenWavesTimerCalculator.h"

#include "engine/core/SceneObject.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/grid/GridManager.h"
#include "src/towers/Tower.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bridgehold {
namespace {

// Stands for "none found" in the search for the smallest wait.
constexpr float kNoneFound = 2147483648.0f;

// Damage dealt while walking through a layer, truncated toward zero. Faulty content (a speed of
// 0, a tower without damage) can make the product infinite or not a number, and converting such
// a float to int would be undefined; the damage is never more than the health left, so the
// clamp changes nothing for sound content.
int TruncatedDamage(float damage) {
    if (!(damage > 0)) {
        return 0;
    }
    if (damage >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<int>(damage);
}

} // namespace

BetweenWavesTimerCalculator::BetweenWavesTimerCalculator()
    : TimerLimit(1.0f / ContentSettings::Instance().BetweenWavesMaxFreq),
      Scaler(ContentSettings::Instance().BetweenWavesScaler) {
    UpdateRanges();
}

void BetweenWavesTimerCalculator::UpdateRanges() {
    m_layers.clear();
    m_defenceFrontLineZ = std::numeric_limits<float>::max();
    const GridManager* grid = GridManager::Instance();
    if (grid == nullptr) {
        return;
    }
    // A tower is measured against the front line of the towers seen so far, itself included,
    // so the result depends on the grid's cell order, front row first.
    for (const Tower* tower : grid->GetListOfTowers()) {
        m_defenceFrontLineZ = std::min(m_defenceFrontLineZ, tower->GetTransform().Position().z - DefenceLineOffset);
        UpdateRangesForTower(*tower);
    }
}

void BetweenWavesTimerCalculator::UpdateRangesForTower(const Tower& tower) {
    const float range = tower.GetMaxRange();
    if (range <= 0) {
        return;
    }
    const float start = tower.GetTransform().Position().z - range;
    bool joined = false;
    for (Layer& layer : m_layers) {
        if (std::abs(layer.RangeZ - start) < PossibleDifferenceOnZAxis) {
            layer.ShootingFrec += tower.GetAttackSpeed();
            layer.DmgSum += static_cast<float>(tower.GetAttackDamage());
            joined = true;
        }
    }
    // A reach that begins behind the front line adds nothing enemies would walk through.
    if (!joined && start < m_defenceFrontLineZ) {
        m_layers.push_back({start, tower.GetAttackSpeed(), static_cast<float>(tower.GetAttackDamage())});
        std::stable_sort(m_layers.begin(), m_layers.end());
    }
}

float BetweenWavesTimerCalculator::GetLengthOfRange(std::size_t k, float attackReach) const {
    const float stop = m_defenceFrontLineZ - attackReach;
    const float begin = m_layers[k].RangeZ;
    if (begin > stop) {
        return begin - stop;
    }
    if (k + 1 == m_layers.size()) {
        return stop - begin;
    }
    return m_layers[k + 1].RangeZ - begin;
}

// Enemies walk into the layers from `offset` on; each time the fire they have met adds up to a
// kill, that kill's rate is counted and a fresh enemy goes on from the next layer.
float BetweenWavesTimerCalculator::CalculateEnemyTimerOrMinusOneVersion3(int lvl, std::size_t offset) const {
    const EnemyCreator& kind = EnemiesRepo::Instance()[lvl];
    const int hp = kind.Health();
    const float speed = kind.Speed();
    const float reach = kind.Distance();
    float totalRate = 0;
    bool killed = false;
    int health = hp;
    float elapsed = 0;
    for (std::size_t k = offset; k < m_layers.size(); ++k) {
        const float length = GetLengthOfRange(k, reach);
        if (length <= 0) {
            continue;
        }
        const Layer& layer = m_layers[k];
        const float dps = layer.DmgSum * layer.ShootingFrec;
        const float timeInSegment = length / speed;
        const float timeToKill = static_cast<float>(health) / dps;
        if (timeInSegment >= timeToKill) {
            // A tower cannot kill faster than it fires.
            totalRate += 1.0f / (elapsed + std::max(timeToKill, 1.0f / layer.ShootingFrec));
            killed = true;
            health = hp;
            elapsed = 0;
        } else {
            health -= TruncatedDamage(timeInSegment * dps);
            elapsed += timeInSegment;
        }
    }
    if (!killed) {
        return -1;
    }
    return std::max(TimerLimit, (1.0f / totalRate) * Scaler);
}

float BetweenWavesTimerCalculator::CalculateEnemyTimerOrMinusOne(int lvl) const {
    float best = kNoneFound;
    for (std::size_t offset = 0; offset < m_layers.size(); ++offset) {
        const float timer = CalculateEnemyTimerOrMinusOneVersion3(lvl, offset);
        if (timer > 0 && timer < best) {
            best = timer;
        }
    }
    return best < kNoneFound ? best : -1;
}

} // namespace bridgehold
