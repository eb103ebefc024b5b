/*
 * Checks pools that build copies of a template ahead of time and hand them out at a given
 * position. The fixture puts a pool component on a new object and sets its template and capacity;
 * the first frame, or an earlier spawn, then makes the copies under a holder child. The fixed pool
 * reuses its objects in a ring even while they are shown, whereas the scalable pool grows instead.
 * Tests compare object addresses, which tells reuse from a new copy.
 */
#include "src/foundation/utilities/ObjectPool.h"
#include "src/foundation/utilities/ScalableObjectPool.h"

#include "tests/engine/core/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace bridgehold {
namespace {

// An empty component that gives the typed pool something to look up on each copy.
struct Spark : engine::Component {};

const engine::ObjectTemplate kSpark{"Spark", [](engine::SceneObject& root) { root.AddComponent<Spark>(); }};

class ObjectPoolTest : public engine::testing::EngineTest {
protected:
    // Runs no frame, so the caller decides whether the pool starts in Frames(1) or through an
    // early Spawn. A negative capacity throws from here.
    template <class Pool>
    Pool& MakePool(int capacity, const engine::ObjectTemplate& objectTemplate = kSpark) {
        auto& pool = engine::CreateObject("Effects").AddComponent<Pool>();
        pool.SetObjectTemplate(objectTemplate);
        pool.SetCapacity(capacity);
        return pool;
    }

    // The holder is found by a fixed name, so this works for templates named "Spark". The result
    // is empty while there is no such holder.
    static std::vector<engine::SceneObject*> Pooled(const engine::Component& pool) {
        const engine::SceneObject* holder = pool.Object().FindChild("PoolSpark");
        return holder != nullptr ? holder->GetTransform().Children() : std::vector<engine::SceneObject*>{};
    }

    static engine::SceneObject& SpawnAt(ObjectPool<>& pool, float x) {
        return pool.Spawn({x, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
};

TEST_F(ObjectPoolTest, StartMakesHiddenCopiesUnderANamedHolder) {
    // The count is shared by the pools of this type, so the test compares with the earlier count
    // and not with a fixed number.
    const int poolsBefore = ObjectPool<>::PoolsCount();
    auto& pool = MakePool<ObjectPool<>>(3);
    Frames(1);
    const auto objects = Pooled(pool);
    ASSERT_EQ(objects.size(), 3u);
    for (const engine::SceneObject* object : objects) {
        EXPECT_EQ(object->Name(), "Spark");
        EXPECT_FALSE(object->ActiveSelf());
    }
    EXPECT_EQ(ObjectPool<>::PoolsCount(), poolsBefore + 1);
}

TEST_F(ObjectPoolTest, FixedPoolHandsOutRoundRobinEvenWhenBusy) {
    auto& pool = MakePool<ObjectPool<>>(3);
    Frames(1);
    const auto objects = Pooled(pool);
    std::vector<engine::SceneObject*> handedOut;
    // Four spawns from three objects: the fourth wraps round to objects[0], which is still shown,
    // and moves it to x = 3.
    for (int i = 0; i < 4; ++i) {
        handedOut.push_back(&SpawnAt(pool, float(i)));
    }
    EXPECT_EQ(handedOut, (std::vector<engine::SceneObject*>{objects[0], objects[1], objects[2], objects[0]}));
    EXPECT_TRUE(objects[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(objects[0]->GetTransform().Position().x, 3.0f);
}

TEST_F(ObjectPoolTest, SpawnPlacesShowsAndScales) {
    auto& pool = MakePool<ObjectPool<>>(1);
    Frames(1);
    const glm::quat turned = engine::EulerDegrees({0.0f, 90.0f, 0.0f});
    engine::SceneObject& object = pool.Spawn({1.0f, 2.0f, 3.0f}, turned, {2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // A dot product near 1 between unit quaternions means the same rotation.
    EXPECT_NEAR(glm::dot(object.GetTransform().Rotation(), turned), 1.0f, 1e-5f);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(ObjectPoolTest, SpawningBeforeTheFirstFrameStartsThePool) {
    auto& pool = MakePool<ObjectPool<>>(2);
    // No frame has run yet, so the copies must be made inside this call. The frame after it must
    // not make a second set, or the holder would list four.
    engine::SceneObject& first = SpawnAt(pool, 0.0f);
    Frames(1);
    EXPECT_EQ(Pooled(pool).size(), 2u);
    EXPECT_EQ(&first, Pooled(pool)[0]);
}

TEST_F(ObjectPoolTest, ADestroyedPooledObjectIsReplaced) {
    auto& pool = MakePool<ObjectPool<>>(1);
    Frames(1);
    // The Ref can tell whether the object still exists, which a raw pointer could not.
    engine::Ref<engine::SceneObject> destroyed = SpawnAt(pool, 0.0f).GetRef();
    engine::Destroy(*destroyed.Get());
    Frames(1);
    engine::SceneObject& replacement = SpawnAt(pool, 0.0f);
    EXPECT_FALSE(destroyed.IsAlive());
    EXPECT_FALSE(replacement.IsDestroyed());
    // The holder lists just the replacement, so the pool stays at its capacity of 1.
    EXPECT_EQ(Pooled(pool), std::vector<engine::SceneObject*>{&replacement});
}

TEST_F(ObjectPoolTest, BadSettingsAreReportedNotCrashed) {
    EXPECT_THROW(MakePool<ObjectPool<>>(-1), PoolException);

    // Zero capacity and a template without a build function get through setup and the first frame;
    // the error comes at Spawn.
    auto& empty = MakePool<ObjectPool<>>(0);
    auto& untemplated = MakePool<ObjectPool<>>(2, engine::ObjectTemplate{"Nothing", {}});
    Frames(1);
    EXPECT_THROW(SpawnAt(empty, 0.0f), PoolException);
    EXPECT_THROW(SpawnAt(untemplated, 0.0f), PoolException);
}

TEST_F(ObjectPoolTest, TypedPoolKeepsTheComponentInStepWithTheObject) {
    auto& pool = MakePool<ObjectPool<Spark>>(2);
    Frames(1);
    // Three spawns from two objects go past the end of the ring, so the component has to wrap
    // round together with the object.
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& object = SpawnAt(pool, float(i));
        EXPECT_EQ(&pool.LastSubObject(), object.GetComponent<Spark>()) << i;
    }
}

TEST_F(ObjectPoolTest, TypedPoolOfATemplateWithoutTheComponentRefusesToHandOut) {
    // Has the usual name but adds no Spark, so the typed pool finds no component on its copies.
    const engine::ObjectTemplate bare{"Spark", [](engine::SceneObject&) {}};
    auto& pool = MakePool<ObjectPool<Spark>>(2, bare);
    Frames(1);
    EXPECT_THROW(SpawnAt(pool, 0.0f), PoolException);
    EXPECT_THROW(pool.LastSubObject(), PoolException);
}

TEST_F(ObjectPoolTest, ScalablePoolGrowsOnlyWhileTheNextObjectIsShown) {
    auto& pool = MakePool<ScalableObjectPool>(2);
    Frames(1);
    const auto initial = Pooled(pool);
    engine::SceneObject& a = SpawnAt(pool, 0.0f);
    engine::SceneObject& b = SpawnAt(pool, 0.0f);
    EXPECT_EQ((std::vector<engine::SceneObject*>{&a, &b}), initial);

    // Both initial objects are still shown, so each of these spawns has to add one: 2 becomes 3,
    // then 4.
    engine::SceneObject& c = SpawnAt(pool, 0.0f);
    engine::SceneObject& d = SpawnAt(pool, 0.0f);
    EXPECT_EQ(Pooled(pool).size(), 4u);
    for (const engine::SceneObject* busy : {&a, &b}) {
        EXPECT_NE(&c, busy);
        EXPECT_NE(&d, busy);
    }
    EXPECT_NE(&c, &d);

    // Once the oldest is given back it is reused; the ring then goes on in hand-out order.
    a.SetActive(false);
    EXPECT_EQ(&SpawnAt(pool, 0.0f), &a);
    for (engine::SceneObject* object : {&a, &b, &c, &d}) {
        object->SetActive(false);
    }
    std::vector<engine::SceneObject*> handedOut;
    for (int i = 0; i < 4; ++i) {
        handedOut.push_back(&SpawnAt(pool, 0.0f));
        // Hiding each object at once leaves the next one in the ring free, so the pool does not
        // grow.
        handedOut.back()->SetActive(false);
    }
    // The object a was handed out last before this loop, so the ring goes on at b and comes back
    // to a at the end.
    EXPECT_EQ(handedOut, (std::vector<engine::SceneObject*>{&b, &c, &d, &a}));
    EXPECT_EQ(Pooled(pool).size(), 4u);
}

TEST_F(ObjectPoolTest, ScalablePoolNeverHandsOutAShownObject) {
    // Capacity 0 is usable here, unlike in the fixed pool, because the first spawn grows the pool.
    auto& pool = MakePool<ScalableObjectPool>(0);
    Frames(1);
    std::vector<engine::SceneObject*> shown;
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& object = SpawnAt(pool, 0.0f);
        for (const engine::SceneObject* earlier : shown) {
            EXPECT_NE(&object, earlier);
        }
        shown.push_back(&object);
        if (i == 2) {
            // Give back one in the middle: the pool must not hand out the one just made again.
            shown.front()->SetActive(false);
            shown.erase(shown.begin());
        }
    }
    // Five spawns with one object given back in between: one spawn reuses it and the other four
    // each make a new object.
    EXPECT_EQ(Pooled(pool).size(), 4u);
}

} // namespace
} // namespace bridgehold
