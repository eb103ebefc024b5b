#pragma once
#include <algorithm>
#include <tuple>
#include <type_traits>
#include <vector>

namespace bridgehold::Extensions {

// The next declared value of an enumeration in ascending numeric order, wrapping from the last to
// the first. C++ cannot list an enumeration's members, so each enumeration that is cycled
// declares them next to itself as a function found by argument-dependent lookup:
//     constexpr std::array<TowerType, 4> DeclaredValues(TowerType) {
//         return {TowerType::Wall, TowerType::Turret, TowerType::Mortar, TowerType::Tesla};
//     }
// Asking for a type that is not an enumeration is refused when compiling.
template <class E>
E Next(E value) {
    static_assert(std::is_enum_v<E>, "Argument is not an Enum");
    const auto values = DeclaredValues(value);
    static_assert(std::tuple_size_v<decltype(values)> > 0, "An enumeration to cycle needs at least one declared value");
    using Number = std::underlying_type_t<E>;
    const auto number = [](E e) { return static_cast<Number>(e); };
    const E* next = nullptr;
    const E* first = &values.front();
    for (const E& candidate : values) {
        if (number(candidate) > number(value) && (next == nullptr || number(candidate) < number(*next))) {
            next = &candidate;
        }
        if (number(candidate) < number(*first)) {
            first = &candidate;
        }
    }
    return next != nullptr ? *next : *first;
}

// Returns whether the item was appended.
template <class T>
bool AddIfNotContains(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) {
        return false;
    }
    list.push_back(item);
    return true;
}

} // namespace bridgehold::Extensions
