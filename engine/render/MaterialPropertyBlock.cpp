/*
 * Stores shader values in three separate lists, one per kind, searched linearly by id. Setters
 * find or append an entry and overwrite it, which keeps ids unique within a list; the same id may
 * still appear in lists of different kinds.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {
namespace {

// Works on const and mutable lists alike; the answer is as const as the list.
template <class Values>
auto* Find(Values& values, PropertyId id) {
    // The pointer leads into the vector, so it holds until an entry is appended or the list is
    // cleared.
    auto found = std::find_if(values.begin(), values.end(), [id](const auto& named) { return named.id == id; });
    return found != values.end() ? &found->value : nullptr;
}

// Returns the entry's value for writing, appending a default one if the id is new. The reference
// should be used at once, because a later append may reallocate the list.
template <class T>
T& Slot(std::vector<NamedValue<T>>& values, PropertyId id) {
    if (T* existing = Find(values, id)) {
        return *existing;
    }
    values.push_back({id, T{}});
    return values.back().value;
}

} // namespace

void MaterialPropertyBlock::SetFloat(PropertyId id, float value) { Slot(m_floats, id) = value; }

void MaterialPropertyBlock::SetVector(PropertyId id, const glm::vec4& value) { Slot(m_vectors, id) = value; }

void MaterialPropertyBlock::SetVectorArray(PropertyId id, std::span<const glm::vec4> values) {
    // Replaces the whole array, so a shorter one leaves no old elements behind.
    Slot(m_vectorArrays, id).assign(values.begin(), values.end());
}

std::optional<float> MaterialPropertyBlock::GetFloat(PropertyId id) const {
    const float* value = Find(m_floats, id);
    return value != nullptr ? std::optional<float>(*value) : std::nullopt;
}

std::optional<glm::vec4> MaterialPropertyBlock::GetVector(PropertyId id) const {
    const glm::vec4* value = Find(m_vectors, id);
    return value != nullptr ? std::optional<glm::vec4>(*value) : std::nullopt;
}

std::span<const glm::vec4> MaterialPropertyBlock::GetVectorArray(PropertyId id) const {
    const std::vector<glm::vec4>* values = Find(m_vectorArrays, id);
    // A view of the block's own storage, not a copy: setting arrays or clearing the block can
    // invalidate it.
    return values != nullptr ? std::span<const glm::vec4>(*values) : std::span<const glm::vec4>();
}

void MaterialPropertyBlock::Clear() {
    m_floats.clear();
    m_vectors.clear();
    m_vectorArrays.clear();
}

} // namespace engine
