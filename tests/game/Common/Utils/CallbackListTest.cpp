/*
 * Records the calls of a callback list in order, while callbacks are added and removed both
 * between raises and during one.
 */
#include "Common/Utils/CallbackList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::Utils::CallbackList;

TEST(CallbackList, CallsInSubscriptionOrderUntilUnsubscribed) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    const int a = list.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    (void)list.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_NE(a, 0);
    list.Invoke(1);
    list.Unsubscribe(a);
    // No subscription has this id, nor 999; removing an unknown id must leave the remaining
    // callback alone.
    list.Unsubscribe(0);
    list.Unsubscribe(999);
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(CallbackList, ChangesDuringARaiseApplyAsPromised) {
    CallbackList<> list;
    std::vector<std::string> calls;
    // Declared before the lambda that captures it by reference; the real id is filled in after
    // both subscriptions and before the raise.
    int second = 0;
    (void)list.Subscribe([&] {
        calls.push_back("first");
        list.Unsubscribe(second);
        (void)list.Subscribe([&] { calls.push_back("added"); });
    });
    second = list.Subscribe([&] { calls.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The callback added in the first raise is called now. This raise adds another one, which
    // waits in turn, so "added" appears once and not twice.
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

} // namespace
