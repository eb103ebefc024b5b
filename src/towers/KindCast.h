#pragma once
#include <string>
#include <type_traits>

namespace bridgehold {

// The object as its concrete kind, or Exception(message) when it is of another kind: towers and
// their records pair up by kind, and a mismatch is a fault in the set-up, never something to
// carry on with.
template <class Kind, class Exception, class Base>
Kind& KindCast(Base& object, const std::string& message) {
    static_assert(std::is_base_of_v<std::remove_const_t<Base>, std::remove_const_t<Kind>>);
    auto* kind = dynamic_cast<Kind*>(&object);
    if (kind == nullptr) {
        throw Exception(message);
    }
    return *kind;
}

} // namespace bridgehold
