#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::ecs {

using ComponentId = std::uint32_t;

// Components are plain records: rows are moved between archetype arrays with memcpy and command
// buffers carry values as raw bytes, so nothing may need a constructor or destructor to run.
// Arrays come from the C allocator, hence no alignment beyond the fundamental one.
template <class T>
concept Component = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
                    std::is_default_constructible_v<T> && !std::is_const_v<T> &&
                    !std::is_reference_v<T> && alignof(T) <= alignof(std::max_align_t);

template <class T>
concept TagComponent = Component<T> && std::is_empty_v<T>;

template <class T>
concept DataComponent = Component<T> && !std::is_empty_v<T>;

// A shared component's value is compared to find the entities that share it.
template <class T>
concept SharedComponent = DataComponent<T> && std::equality_comparable<T>;

// A value of a data component, as raw bytes, for calls that take values of several types.
struct ComponentValue {
    ComponentId id;
    const void* value;
};

struct ComponentInfo {
    std::string name;
    std::uint32_t size = 0;  // 0 for tags and shared components: they have no per-entity column
    bool shared = false;
    std::vector<std::byte> defaultValue;  // the bytes of a value-initialised record
    bool (*equals)(const void*, const void*) = nullptr;  // shared components only
};

namespace detail {

ComponentId RegisterComponent(ComponentInfo info);

// Readable type names for error messages, without demangling libraries.
template <class T>
std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("T = ") + 4;
    const auto end = name.find_first_of(";]", start);
    return name.substr(start, end - start);
}

template <class T, bool Shared>
ComponentInfo MakeInfo() {
    ComponentInfo info;
    info.name = std::string(TypeName<T>());
    info.shared = Shared;
    if constexpr (!std::is_empty_v<T>) {
        const T value{};
        info.defaultValue.resize(sizeof(T));
        std::memcpy(info.defaultValue.data(), &value, sizeof(T));
        if constexpr (Shared) {
            info.equals = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        } else {
            info.size = sizeof(T);
        }
    }
    return info;
}

// Out of line, so that the identifier lookups below, made for every entity access, stay small
// enough to be inlined.
template <class T, bool Shared>
[[gnu::noinline]] ComponentId RegisterComponentOf() {
    return RegisterComponent(MakeInfo<T, Shared>());
}

} // namespace detail

const ComponentInfo& GetComponentInfo(ComponentId id);

template <Component T>
ComponentId ComponentIdOf() {
    static const ComponentId id = detail::RegisterComponentOf<T, false>();
    return id;
}

// Used as a shared component, a type gets an identifier of its own, apart from its identifier
// as a plain component.
template <SharedComponent T>
ComponentId SharedComponentIdOf() {
    static const ComponentId id = detail::RegisterComponentOf<T, true>();
    return id;
}

} // namespace engine::ecs
