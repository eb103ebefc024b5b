/*
 * Keeps a query's list of matching archetypes current and answers counts and emptiness from it. An
 * archetype is tested against the type lists once, when first seen, while shared values are tested
 * on each visit. Changing the type lists therefore discards the kept matches, but changing a
 * shared value discards only the emptiness answer.
 */
#include "engine/ecs/Query.h"

#include "engine/ecs/Errors.h"

namespace engine::ecs {

Query& Query::AddTypes(std::vector<ComponentId>& set, std::initializer_list<ComponentId> ids) {
    set.insert(set.end(), ids.begin(), ids.end());
    m_checkedSignature = nullptr;
    const ComponentId disabled = ComponentIdOf<Disabled>();
    // Naming Disabled in None does not count: disabled archetypes are then skipped as by default.
    m_listsDisabled = std::find(m_all.begin(), m_all.end(), disabled) != m_all.end() ||
                      std::find(m_any.begin(), m_any.end(), disabled) != m_any.end();
    // Archetypes already examined may answer differently now, so the scan restarts at index 0;
    // clearing the list keeps any from appearing twice.
    m_matches.clear();
    m_archetypesSeen = 0;
    m_emptyCheckedAt = kNotChecked;
    return *this;
}

Query& Query::SetShared(ComponentId id, std::uint32_t value) {
    const auto same = [id](const auto& filter) { return filter.first == id; };
    // At most one filter per id: two different values for one component could never both match.
    m_shared.erase(std::remove_if(m_shared.begin(), m_shared.end(), same), m_shared.end());
    m_shared.emplace_back(id, value);
    m_emptyCheckedAt = kNotChecked;
    return *this;
}

bool Query::MatchesTypes(const Archetype& archetype) const {
    const auto has = [&](ComponentId id) { return archetype.Has(id); };
    if (archetype.IsDisabled() && !m_listsDisabled) {
        return false;
    }
    // An empty All or None passes by itself, but any_of over an empty list is false, hence the
    // separate test.
    return std::all_of(m_all.begin(), m_all.end(), has) && std::none_of(m_none.begin(), m_none.end(), has) &&
           (m_any.empty() || std::any_of(m_any.begin(), m_any.end(), has));
}

bool Query::HasSharedValuesOf(const Archetype& archetype) const {
    return std::all_of(m_shared.begin(), m_shared.end(), [&](const auto& filter) {
        return archetype.SharedValue(filter.first) == filter.second;
    });
}

void Query::MatchNewArchetypes() const {
    // With 3 archetypes seen and 5 present, only indices 3 and 4 are tested; appending them
    // preserves creation order.
    for (; m_archetypesSeen < m_storage->ArchetypeCount(); ++m_archetypesSeen) {
        const Archetype& archetype = m_storage->ArchetypeAt(m_archetypesSeen);
        if (MatchesTypes(archetype)) {
            m_matches.push_back(&archetype);
        }
    }
}

void Query::RequireListed(const ComponentId* ids, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::find(m_all.begin(), m_all.end(), ids[i]) == m_all.end()) {
            throw WorldError("the loop visits " + GetComponentInfo(ids[i]).name +
                             ", which its query does not list in All");
        }
    }
}

std::size_t Query::Count() const {
    Refresh();
    std::size_t count = 0;
    for (const Archetype* archetype : m_matches) {
        if (HasSharedValues(*archetype)) {
            count += archetype->Size();
        }
    }
    return count;
}

void Query::RecheckEmpty() const {
    m_wasEmpty = std::none_of(m_matches.begin(), m_matches.end(), [this](const Archetype* archetype) {
        return archetype->Size() != 0 && HasSharedValues(*archetype);
    });
    m_emptyCheckedAt = m_storage->OccupancyVersion();
}

} // namespace engine::ecs
