#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/JobSystem.h"
#include "engine/ecs/LoopSignature.h"
#include "engine/ecs/Storage.h"
#include "engine/ecs/WriteOrder.h"

namespace engine::ecs {

// A filter over the world's entities: they must have every "All" type, none of the "None"
// types and, if any are named, at least one "Any" type, and may be asked to carry one value of
// a shared component. Disabled entities are skipped unless the query lists the Disabled marker
// in All or Any.
//
// Enumeration order, fixed for a given state of the world: archetypes in the order the world
// first created them, and within an archetype its rows in storage order. A new entity is
// appended to the end of its archetype; an entity that leaves an archetype (destroyed, or its
// component set changed) is replaced in its row by that archetype's last entity.
//
// Loop bodies name what they visit in their parameters: an optional leading Entity, then
// references to data components (const for read-only), each of which the query lists in All.
// While a loop runs, structural changes to the world are refused; values written into the
// visited records take effect at once.
class Query {
public:
    Query(Storage& storage, JobSystem& jobs) : m_storage(&storage), m_jobs(&jobs) {}

    template <Component... Ts>
    Query& All() { return AddTypes(m_all, {ComponentIdOf<Ts>()...}); }
    template <Component... Ts>
    Query& None() { return AddTypes(m_none, {ComponentIdOf<Ts>()...}); }
    template <Component... Ts>
    Query& Any() { return AddTypes(m_any, {ComponentIdOf<Ts>()...}); }
    // Entities must carry some value of every shared component Ts.
    template <SharedComponent... Ts>
    Query& AllShared() { return AddTypes(m_all, {SharedComponentIdOf<Ts>()...}); }
    // Only entities whose shared component T equals value; replaces an earlier value of T.
    template <SharedComponent T>
    Query& WithShared(const T& value) {
        const ComponentId id = SharedComponentIdOf<T>();
        return SetShared(id, m_storage->InternShared(id, &value));
    }

    std::size_t Count() const;
    // Asked of every system's queries every frame, hence inline; the answer holds until an
    // archetype turns empty or gets its first entity.
    bool IsEmpty() const {
        Refresh();
        if (m_emptyCheckedAt != m_storage->OccupancyVersion()) {
            RecheckEmpty();
        }
        return m_wasEmpty;
    }

    // Visits the matching entities one after another, in enumeration order.
    template <class F>
    void ForEach(F&& body) {
        Loop<false>(body, typename detail::LoopSignature<F>::Parameters{});
    }

    // Visits the matching entities on the world's worker threads. The body may write only the
    // records it is handed, read anything, and append to write queues and command buffers,
    // which then come out exactly as after ForEach.
    template <class F>
    void ForEachParallel(F&& body) {
        Loop<true>(body, typename detail::LoopSignature<F>::Parameters{});
    }

    // Visits the matching entities an archetype at a time, in enumeration order: the body gets
    // that archetype's rows as plain spans of one length, one per component it names (and
    // optionally a std::span<const Entity> first), so its own loop over them is a plain array loop
    // that the compiler can vectorise.
    template <class F>
    void ForEachChunk(F&& body) {
        Chunks(body, typename detail::LoopSignature<F>::Parameters{});
    }

    // As ForEachParallel, handing the body first the value of the shared component T that the
    // visited entity carries, which the query lists with AllShared: one loop over all values
    // instead of one loop per value.
    template <SharedComponent T, class F>
    void ForEachParallelWithShared(F&& body) {
        LoopWithShared<T>(body, typename detail::LoopSignature<F>::Parameters{});
    }

private:
    // Rows per task of a parallel loop: large enough that claiming a task costs nothing next to
    // its work, small enough that the tasks spread evenly over the workers.
    static constexpr std::size_t kRowsPerTask = 1024;

    struct Task {
        const Archetype* archetype;
        std::size_t begin;
        std::size_t end;
        std::uint64_t keyOfRowZero;
    };

    struct IterationScope {
        Storage& storage;
        explicit IterationScope(Storage& s) : storage(s) { storage.BeginIteration(); }
        ~IterationScope() { storage.EndIteration(); }
        IterationScope(const IterationScope&) = delete;
        IterationScope& operator=(const IterationScope&) = delete;
    };

    Query& AddTypes(std::vector<ComponentId>& set, std::initializer_list<ComponentId> ids);
    Query& SetShared(ComponentId id, std::uint32_t value);
    // The component filters, which the kept list of matching archetypes answers, and the shared
    // values, checked as the archetypes are visited so that a system may step one query through
    // many values without rebuilding the list each time.
    bool MatchesTypes(const Archetype& archetype) const;
    bool HasSharedValues(const Archetype& archetype) const {
        return m_shared.empty() || HasSharedValuesOf(archetype);
    }
    bool HasSharedValuesOf(const Archetype& archetype) const;
    // Brings the kept list up to date with archetypes created since the last look; inline, as
    // every loop and every emptiness check of every system looks first.
    void Refresh() const {
        if (m_archetypesSeen < m_storage->ArchetypeCount()) {
            MatchNewArchetypes();
        }
    }
    void MatchNewArchetypes() const;
    void RecheckEmpty() const;
    void RequireListed(const ComponentId* ids, std::size_t count) const;

    // The shared component whose value a loop over shared values hands its body first, read
    // once per archetype.
    template <SharedComponent T>
    struct SharedParameter {
        ComponentId id;
    };
    template <SharedComponent T>
    const T& ValueIn(SharedParameter<T> shared, const Archetype& archetype) const {
        const auto index = static_cast<std::uint32_t>(archetype.SharedValue(shared.id));
        return *static_cast<const T*>(m_storage->SharedValueAt(shared.id, index));
    }

    template <SharedComponent T, class F, class Value, class... Rest>
    void LoopWithShared(F& body, detail::TypeList<Value, Rest...>) {
        static_assert(std::is_same_v<Value, const T&>, "a loop over shared values takes the value first, as const T&");
        Loop<true>(body, detail::TypeList<Rest...>{}, SharedParameter<T>{SharedComponentIdOf<T>()});
    }

    template <bool Parallel, class F, class First, class... Rest>
    void Loop(F& body, detail::TypeList<First, Rest...>, auto... shared) {
        if constexpr (std::is_same_v<std::remove_cvref_t<First>, Entity>) {
            Run<Parallel, true, Rest...>(body, shared...);
        } else {
            Run<Parallel, false, First, Rest...>(body, shared...);
        }
    }
    template <bool Parallel, class F>
    void Loop(F& body, detail::TypeList<>, auto... shared) {
        Run<Parallel, false>(body, shared...);
    }

    template <bool Parallel, bool WithEntity, class... Params, class F>
    void Run(F& body, auto... shared) {
        static_assert((std::is_lvalue_reference_v<Params> && ...),
                      "loop parameters after the entity must be references to components");
        static_assert((DataComponent<std::remove_cvref_t<Params>> && ...),
                      "loop parameters must be data components; tags have no records to visit");
        const std::array<ComponentId, sizeof...(Params)> ids{
            ComponentIdOf<std::remove_cvref_t<Params>>()...};
        // Checked once per loop signature: a system runs the same loop every frame. The tag is
        // writable so that no two instantiations share its address.
        static char signature;
        if (m_checkedSignature != &signature) {
            RequireListed(ids.data(), ids.size());
            (RequireListed(&shared.id, 1), ...);
            m_checkedSignature = &signature;
        }
        Refresh();
        const IterationScope scope(*m_storage);
        using Rows = std::index_sequence_for<Params...>;
        if constexpr (!Parallel) {
            ForEachMatch(0, [&](const Archetype& archetype, std::uint64_t) {
                VisitRows<false, WithEntity, Params...>(body, archetype, 0, archetype.Size(), 0, ids, Rows{},
                                                        ValueIn(shared, archetype)...);
            });
        } else {
            const std::size_t rows = Count();
            const std::uint64_t base = detail::ReserveWriteKeys(rows);
            const std::size_t rowsPerHelper = m_jobs->RowsPerHelper();
            if (rows < rowsPerHelper) {
                // Too few rows to share: one task walks every matching archetype, with the write
                // keys a split loop would give.
                m_jobs->Run(
                    1,
                    [&](std::size_t) {
                        ForEachMatch(base, [&](const Archetype& archetype, std::uint64_t keyOfRowZero) {
                            VisitRows<true, WithEntity, Params...>(body, archetype, 0, archetype.Size(),
                                                                   keyOfRowZero, ids, Rows{},
                                                                   ValueIn(shared, archetype)...);
                        });
                    },
                    0);
                return;
            }
            // Local, not kept: a body that nests a loop on this query must not touch the tasks the
            // workers are reading before the job system refuses it.
            std::vector<Task> tasks;
            ForEachMatch(base, [&](const Archetype& archetype, std::uint64_t keyOfRowZero) {
                const std::size_t size = archetype.Size();
                for (std::size_t begin = 0; begin < size; begin += kRowsPerTask) {
                    tasks.push_back({&archetype, begin, std::min(size, begin + kRowsPerTask), keyOfRowZero});
                }
            });
            m_jobs->Run(
                tasks.size(),
                [&](std::size_t i) {
                    const Task& task = tasks[i];
                    VisitRows<true, WithEntity, Params...>(body, *task.archetype, task.begin,
                                                           task.end, task.keyOfRowZero, ids, Rows{},
                                                           ValueIn(shared, *task.archetype)...);
                },
                rows / rowsPerHelper);
        }
    }

    template <class Span>
    struct SpanElement;
    template <class T, std::size_t Extent>
    struct SpanElement<std::span<T, Extent>> {
        using Type = T;
    };
    template <class Span>
    using ElementOf = typename SpanElement<std::remove_cvref_t<Span>>::Type;

    template <class F, class First, class... Rest>
    void Chunks(F& body, detail::TypeList<First, Rest...>) {
        if constexpr (std::is_same_v<std::remove_const_t<ElementOf<First>>, Entity>) {
            static_assert(std::is_const_v<ElementOf<First>>, "a chunk's entities are read-only");
            RunChunks<true, ElementOf<Rest>...>(body, std::index_sequence_for<Rest...>{});
        } else {
            RunChunks<false, ElementOf<First>, ElementOf<Rest>...>(body, std::index_sequence_for<First, Rest...>{});
        }
    }

    template <bool WithEntity, class... Elements, class F, std::size_t... I>
    void RunChunks(F& body, std::index_sequence<I...>) {
        static_assert((DataComponent<std::remove_const_t<Elements>> && ...),
                      "chunk parameters are spans of data components");
        const std::array<ComponentId, sizeof...(Elements)> ids{ComponentIdOf<std::remove_const_t<Elements>>()...};
        static char signature;
        if (m_checkedSignature != &signature) {
            RequireListed(ids.data(), ids.size());
            m_checkedSignature = &signature;
        }
        Refresh();
        const IterationScope scope(*m_storage);
        ForEachMatch(0, [&](const Archetype& archetype, std::uint64_t) {
            const std::size_t rows = archetype.Size();
            if (rows == 0) {
                return;
            }
            if constexpr (WithEntity) {
                body(std::span<const Entity>(archetype.Entities(), rows),
                     std::span<Elements>(static_cast<Elements*>(archetype.Column(ids[I])), rows)...);
            } else {
                body(std::span<Elements>(static_cast<Elements*>(archetype.Column(ids[I])), rows)...);
            }
        });
    }

    // Visits the matching archetypes that carry the shared values, in enumeration order, each
    // with the write key of its first row (base plus the rows visited before it). By index: a
    // loop body may look up archetypes, which can grow m_matches meanwhile.
    template <class Visit>
    void ForEachMatch(std::uint64_t base, Visit visit) const {
        std::uint64_t keyOfRowZero = base;
        for (std::size_t i = 0, count = m_matches.size(); i < count; ++i) {
            const Archetype& archetype = *m_matches[i];
            if (HasSharedValues(archetype)) {
                visit(archetype, keyOfRowZero);
                keyOfRowZero += archetype.Size();
            }
        }
    }

    // The shared values, if any, come first in every call of the body.
    template <bool Parallel, bool WithEntity, class... Params, class F, std::size_t... I>
    static void VisitRows(F& body, const Archetype& archetype, std::size_t begin, std::size_t end,
                          std::uint64_t keyOfRowZero,
                          const std::array<ComponentId, sizeof...(Params)>& ids,
                          std::index_sequence<I...>, const auto&... sharedValues) {
        const std::tuple<std::remove_reference_t<Params>*...> columns{
            static_cast<std::remove_reference_t<Params>*>(archetype.Column(ids[I]))...};
        [[maybe_unused]] const Entity* entities = archetype.Entities();
        for (std::size_t row = begin; row < end; ++row) {
            if constexpr (Parallel) {
                detail::t_loopKey = keyOfRowZero + row;
            }
            if constexpr (WithEntity) {
                body(sharedValues..., entities[row], std::get<I>(columns)[row]...);
            } else {
                body(sharedValues..., std::get<I>(columns)[row]...);
            }
        }
    }

    Storage* m_storage;
    JobSystem* m_jobs;
    std::vector<ComponentId> m_all;
    std::vector<ComponentId> m_none;
    std::vector<ComponentId> m_any;
    std::vector<std::pair<ComponentId, std::uint32_t>> m_shared;
    bool m_listsDisabled = false;
    mutable std::vector<const Archetype*> m_matches;
    mutable std::size_t m_archetypesSeen = 0;
    // The last answer of IsEmpty and the storage's occupancy version it holds for.
    static constexpr std::uint64_t kNotChecked = ~std::uint64_t{0};
    mutable std::uint64_t m_emptyCheckedAt = kNotChecked;
    mutable bool m_wasEmpty = true;
    // The loop signature last found listed in All (any change to the lists forgets it).
    const void* m_checkedSignature = nullptr;
};

} // namespace engine::ecs
