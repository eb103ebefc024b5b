#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine::ecs {

// A hash map that keeps several values per key, for spatial lookups rebuilt every frame (cell
// key -> the entities in that cell). A key's values are visited in the order they were added.
// Clear keeps the allocated memory, so refilling it each frame does not allocate again.
template <class Key, class Value, class Hash = std::hash<Key>>
class MultiHashMap {
public:
    void Reserve(std::size_t values) {
        m_nodes.reserve(values);
        m_keys.reserve(values);
    }

    void Add(const Key& key, const Value& value) {
        const auto node = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back({value, kEnd});
        auto [chain, inserted] = m_keys.try_emplace(key, Chain{node, node, 0});
        if (!inserted) {
            m_nodes[chain->second.last].next = node;
            chain->second.last = node;
        }
        ++chain->second.count;
    }

    // Calls visit(value) for each value of the key.
    template <class Visit>
    void ForEach(const Key& key, Visit&& visit) const {
        const auto chain = m_keys.find(key);
        if (chain == m_keys.end()) {
            return;
        }
        for (std::uint32_t node = chain->second.first; node != kEnd; node = m_nodes[node].next) {
            visit(m_nodes[node].value);
        }
    }

    std::size_t Count(const Key& key) const {
        const auto chain = m_keys.find(key);
        return chain == m_keys.end() ? 0 : chain->second.count;
    }
    bool Contains(const Key& key) const { return m_keys.find(key) != m_keys.end(); }
    std::size_t Size() const { return m_nodes.size(); }
    bool IsEmpty() const { return m_nodes.empty(); }

    void Clear() {
        m_nodes.clear();
        m_keys.clear();
    }

private:
    static constexpr std::uint32_t kEnd = UINT32_MAX;
    struct Node {
        Value value;
        std::uint32_t next;
    };
    struct Chain {
        std::uint32_t first;
        std::uint32_t last;
        std::uint32_t count;
    };

    std::vector<Node> m_nodes;
    std::unordered_map<Key, Chain, Hash> m_keys;
};

} // namespace engine::ecs
