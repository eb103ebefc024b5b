#pragma once
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bridgehold {

class RandFromSetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A threshold draw: the probabilities are cumulative thresholds, not weights. With A 0.1, B 0.3
// and C 1.0 a uniform r in [0, 1] picks A below 0.1, B below 0.3 and C otherwise (10 %, 20 %,
// 70 %). Content tables give their chances in this form, so we keep it rather than normalise.
template <class T>
class RandFromSet {
public:
    struct ItemToRand {
        T Value;
        float Probability;
    };

    bool Initialized() const { return !m_distribution.empty(); }

    // A zero probability could only ever be reached by the fallback to the last entry, which it
    // never is, so such an entry is not worth keeping.
    void Add(T value, float probability) {
        if (std::isnan(probability)) {
            throw RandFromSetException("Probability is not a number");
        }
        if (probability == 0.0f) {
            return;
        }
        // Inserting after every entry of equal probability keeps ties in the order they came in.
        const auto position = std::upper_bound(m_distribution.begin(), m_distribution.end(), probability,
                                               [](float p, const ItemToRand& item) { return p < item.Probability; });
        m_distribution.insert(position, ItemToRand{std::move(value), probability});
    }

    T Rand() const {
        if (m_distribution.empty()) {
            throw RandFromSetException("Not initialized");
        }
        const float r = engine::Random::Range(0.0f, 1.0f);
        for (const ItemToRand& item : m_distribution) {
            if (item.Probability > r) {
                return item.Value;
            }
        }
        // r reached every threshold (thresholds below 1, or r exactly 1): the most likely entry wins.
        return m_distribution.back().Value;
    }

    bool Contains(const T& value) const {
        return std::any_of(m_distribution.begin(), m_distribution.end(),
                           [&value](const ItemToRand& item) { return item.Value == value; });
    }

    std::vector<T> ValuesArray() const {
        std::vector<T> values;
        values.reserve(m_distribution.size());
        for (const ItemToRand& item : m_distribution) {
            values.push_back(item.Value);
        }
        return values;
    }

private:
    // Sorted by probability, ascending.
    std::vector<ItemToRand> m_distribution;
};

} // namespace bridgehold
