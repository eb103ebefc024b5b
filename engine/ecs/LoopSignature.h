#pragma once
#include <type_traits>

namespace engine::ecs::detail {

template <class... Ts>
struct TypeList {};

// The parameter list of a loop body (a lambda or other callable with one call operator), from
// which a query learns which component arrays to hand over.
template <class F>
struct LoopSignature : LoopSignature<decltype(&std::remove_cvref_t<F>::operator())> {};

template <class C, class R, class... Args>
struct LoopSignature<R (C::*)(Args...) const> {
    using Parameters = TypeList<Args...>;
};

template <class C, class R, class... Args>
struct LoopSignature<R (C::*)(Args...)> {
    using Parameters = TypeList<Args...>;
};

} // namespace engine::ecs::detail
