#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, UnsubscribingDuringARaiseIsSafe) {
    Event<> event;
    std::vector<std::string> calls;
    Event<>::Id self = 0;
    Event<>::Id later = 0;
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);
    });
    event.Subscribe([&] {
        calls.push_back("remover");
        event.Unsubscribe(later);
    });
    later = event.Subscribe([&] { calls.push_back("later"); });
    event.Subscribe([&] { event.Subscribe([&] { calls.push_back("added"); }); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}))
        << "a handler removed mid-raise is skipped; one added mid-raise waits for the next raise";
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
    EXPECT_EQ(event.Count(), 4u);
}

} // namespace
} // namespace engine
