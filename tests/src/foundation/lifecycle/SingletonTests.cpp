/*
 * Checks how a global manager is created on demand, refused when its constructor asks for itself,
 * and replaced by another instance. Two test managers append a word to a shared list as they are
 * constructed, so the order and number of constructions can be compared afterwards. The fixture's
 * constructor empties that list before each test.
 */
#include "src/foundation/lifecycle/Singleton.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold {
namespace {

std::vector<std::string> g_created;

class InnerManager : public Singleton<InnerManager> {
public:
    InnerManager() { g_created.push_back("inner"); }
    int value = 7;
};

// Uses another global manager while it is being created.
class OuterManager : public Singleton<OuterManager> {
public:
    // Reading the inner value constructs InnerManager in the initializer list, before this body
    // adds its own word, hence the order inner, outer.
    OuterManager() : innerValue(InnerManager::Instance().value) { g_created.push_back("outer"); }
    int innerValue;
};

class SelfAskingManager : public Singleton<SelfAskingManager> {
public:
    // This nested call arrives before the first construction has finished, so it has to throw
    // instead of recursing without end.
    SelfAskingManager() { SelfAskingManager::Instance(); }
};

class SavedRecord : public Singleton<SavedRecord> {
public:
    SavedRecord() = default;
    explicit SavedRecord(int fromSave) : level(fromSave) {}
    static void Install(int fromSave) { SetInstance(SavedRecord(fromSave)); }
    int level = 1;
};

class SingletonTest : public engine::testing::EngineTest {
protected:
    SingletonTest() {
        g_created.clear();
    }
};

TEST_F(SingletonTest, NestedCreationMakesTheInnerManagerFirst) {
    EXPECT_FALSE(OuterManager::IsInitialized());
    EXPECT_EQ(OuterManager::Instance().innerValue, 7);
    EXPECT_EQ(g_created, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_TRUE(InnerManager::IsInitialized());

    // Both calls find an instance in place, so the list stays at two words.
    OuterManager::InitializeNow();
    InnerManager::Instance();
    EXPECT_EQ(g_created.size(), 2u) << "an existing instance is never made again";
}

TEST_F(SingletonTest, WaitCreatesTheInstanceAndEndsWithoutWaiting) {
    const engine::Task wait = InnerManager::WaitUntilInitializedButItIsNotSceneSingleton();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(InnerManager::IsInitialized());
}

TEST_F(SingletonTest, ConstructorAskingForItselfIsRefusedAndLeavesNoInstance) {
    EXPECT_THROW(SelfAskingManager::Instance(), SingletonCycleException);
    // The exception leaves through the outer Instance call, and the half-built object must not
    // count as initialized.
    EXPECT_FALSE(SelfAskingManager::IsInitialized());
}

TEST_F(SingletonTest, SetInstanceReplacesTheInstance) {
    EXPECT_EQ(SavedRecord::Instance().level, 1);
    SavedRecord::Install(5);
    EXPECT_EQ(SavedRecord::Instance().level, 5);
}

} // namespace
} // namespace bridgehold
