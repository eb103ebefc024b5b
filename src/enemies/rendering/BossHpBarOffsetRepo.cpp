/*
 * Collects the bar offsets of the boss kinds at construction and answers later lookups from
 * memory, without going back to the content tables.
 */
#include "src/enemies/rendering/BossHpBarOffsetRepo.h"

#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/rendering/EnemyRenderingException.h"
#include "src/foundation/content/ContentImportManager.h"

#include <string>

namespace bridgehold {

BossHpBarOffsetRepo::BossHpBarOffsetRepo() {
    const ContentImportManager& content = ContentImportManager::Instance();
    // Levels 0 to kinds - 1 double as row names, so the table needs a row for each of them; a
    // missing one throws out of the constructor.
    const int kinds = EnemiesRepo::Instance().TotalNumberOfEnemiesKinds();
    for (int level = 0; level < kinds; ++level) {
        const std::string row = std::to_string(level);
        if (content.GetDataInt("Enemies", row, "isBoss") == 1) {
            m_offsets.emplace(level, content.GetDataFloat("Enemies", row, "hpBarOffset"));
        }
    }
}

float BossHpBarOffsetRepo::operator[](int index) const {
    const auto found = m_offsets.find(index);
    if (found == m_offsets.end()) {
        throw EnemyRenderingException("Enemy level " + std::to_string(index) + " is no boss and has no health bar");
    }
    return found->second;
}

} // namespace bridgehold
