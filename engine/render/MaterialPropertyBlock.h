#pragma once
#include "engine/render/PropertyId.h"

#include <glm/vec4.hpp>

#include <optional>
#include <span>
#include <vector>

namespace engine {

template <class T>
struct NamedValue {
    PropertyId id;
    T value;
};

// Named shader values that one draw sets over its material's: floats, vectors and, for
// instanced draws, vector arrays with one element per instance (such as the sprite-sheet window
// "_MainTex_UV"). Setting a name again replaces its value.
class MaterialPropertyBlock {
public:
    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, const glm::vec4& value);
    void SetVectorArray(PropertyId id, std::span<const glm::vec4> values);

    std::optional<float> GetFloat(PropertyId id) const;
    std::optional<glm::vec4> GetVector(PropertyId id) const;
    // Empty when the block has no array of that name.
    std::span<const glm::vec4> GetVectorArray(PropertyId id) const;

    const std::vector<NamedValue<float>>& Floats() const { return m_floats; }
    const std::vector<NamedValue<glm::vec4>>& Vectors() const { return m_vectors; }
    const std::vector<NamedValue<std::vector<glm::vec4>>>& VectorArrays() const { return m_vectorArrays; }

    bool IsEmpty() const { return m_floats.empty() && m_vectors.empty() && m_vectorArrays.empty(); }
    void Clear();

private:
    std::vector<NamedValue<float>> m_floats;
    std::vector<NamedValue<glm::vec4>> m_vectors;
    std::vector<NamedValue<std::vector<glm::vec4>>> m_vectorArrays;
};

} // namespace engine
