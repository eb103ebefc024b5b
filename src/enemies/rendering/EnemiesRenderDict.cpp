/*
 * Keeps draw lists per enemy level, added on the repo's announcement or on request, and refuses
 * lookups of other levels.
 */
#include "src/enemies/rendering/EnemiesRenderDict.h"

#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/rendering/EnemyRenderingException.h"

#include <string>

namespace bridgehold {

EnemiesRenderDict::EnemiesRenderDict() {
    // The callback holds this, so the dictionary must stay at its address while subscribed.
    m_mentionSubscription =
        EnemiesRepo::Instance().OnNewEnemyMention.Subscribe([this](int level) { m_dict.try_emplace(level); });
}

void EnemiesRenderDict::CreateInstance(int level) { m_dict.try_emplace(level); }

EnemiesRenderDict::InstancesList& EnemiesRenderDict::operator[](int level) {
    const auto found = m_dict.find(level);
    if (found == m_dict.end()) {
        throw EnemyRenderingException("EnemiesRenderDict has no lists for enemy level " + std::to_string(level));
    }
    return found->second;
}

} // namespace bridgehold
