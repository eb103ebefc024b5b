/*
 * Checks the order in which an event calls its handlers and how long a handler stays attached.
 * Each test subscribes lambdas that append to a local list, raises the event and compares the
 * list. The Subscription objects decide the lifetimes, so where they are assigned, moved or
 * destroyed is what is being tested.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    const Subscription a = event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    const Subscription b = event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, CancellingDuringARaiseIsSafe) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription self;
    Subscription later;
    std::vector<Subscription> added;
    // The lambda captures `self` by reference because Subscribe returns the subscription only
    // after the lambda has been made.
    self = event.Subscribe([&] {
        calls.push_back("self");
        self.Cancel();
    });
    const Subscription remover = event.Subscribe([&] {
        calls.push_back("remover");
        // Overwriting the subscription drops its handler before its turn in the raise that is
        // still running.
        later = Subscription();
    });
    later = event.Subscribe([&] { calls.push_back("later"); });
    const Subscription adder = event.Subscribe([&] { added.push_back(event.Subscribe([&] { calls.push_back("added"); })); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}))
        << "a handler removed mid-raise is skipped; one added mid-raise waits for the next raise";
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
    // The remover, the adder and one added handler from each of the two raises.
    EXPECT_EQ(event.Count(), 4u);
}

TEST(EventTest, ASubscriptionLetGoTakesItsHandlerOffAndOutlivesItsEvent) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    {
        const Subscription scoped = event->Subscribe([&](int n) { seen.push_back(n); });
        event->Invoke(1);
    }
    event->Invoke(2);
    // The factor tells the two handlers apart: 3 is recorded as 30, and the 2 raised between them
    // leaves no trace.
    Subscription moved = event->Subscribe([&](int n) { seen.push_back(10 * n); });
    Subscription taken = std::move(moved);
    EXPECT_FALSE(moved.IsActive());
    event->Invoke(3);
    EXPECT_TRUE(taken.IsActive());
    event.reset();
    EXPECT_FALSE(taken.IsActive()) << "an event that went first leaves its subscriptions empty";
    taken.Cancel();
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
}

} // namespace
} // namespace engine
