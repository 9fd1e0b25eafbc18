/*
 * Checks how a signal treats handlers that are connected, disconnected or destroyed, including
 * from inside a running Emit. The handlers write to locals captured by reference, and the tests
 * compare those locals after each raise. A Connection that a handler has to reach is declared
 * before that handler and assigned once Connect returns.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::core::Connection;
using engine::core::ScopedConnection;
using engine::core::Signal;

TEST(Signal, HandlersRunInConnectOrderWithArguments) {
    Signal<int> signal;
    std::vector<int> heard;
    const Connection a = signal.Connect([&](int v) { heard.push_back(v); });
    const Connection b = signal.Connect([&](int v) { heard.push_back(v * 10); });
    signal.Emit(3);
    EXPECT_EQ(heard, (std::vector<int>{3, 30}));
    EXPECT_EQ(signal.Count(), 2u);
}

TEST(Signal, ScopedConnectionEndsWithItsOwner) {
    Signal<> signal;
    int calls = 0;
    {
        const ScopedConnection scoped = signal.Connect([&] { ++calls; });
        signal.Emit();
    }
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.Count(), 0u);
}

TEST(Signal, ChangesDuringARaiseTakeEffectAsPromised) {
    Signal<> signal;
    std::vector<int> order;
    Connection second;
    Connection added;
    const Connection first = signal.Connect([&] {
        order.push_back(1);
        second.Disconnect();                                  // not called this raise
        added = signal.Connect([&] { order.push_back(3); });  // called from the next raise
    });
    second = signal.Connect([&] { order.push_back(2); });
    signal.Emit();
    EXPECT_EQ(order, (std::vector<int>{1}));
    order.clear();
    // Drops the handler that the first raise connected, or the second raise would push 3 as well.
    // The second raise connects a new one, which again has to wait, so the list is {1} once more.
    added.Disconnect();
    signal.Emit();
    EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST(Signal, HandlerMayDisconnectItselfAndConnectionsOutliveTheSignal) {
    Connection self;
    ScopedConnection late;
    int calls = 0;
    {
        Signal<> signal;
        self = signal.Connect([&] {
            ++calls;
            self.Disconnect();
        });
        late = signal.Connect([] {});
        signal.Emit();
        signal.Emit();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(late.Connected());
    }
    EXPECT_FALSE(late.Connected());
    late.Disconnect(); // the signal is gone: nothing to do
    self.Disconnect();
}

TEST(Signal, HandlerMayDestroyTheSignalItRunsOn) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    const Connection a = signal->Connect([&] {
        ++calls;
        // Destroys the signal while its own Emit is still on the stack. It is the last statement
        // of the handler, so no capture is read after it.
        signal.reset();
    });
    const Connection b = signal->Connect([&] { ++calls; });
    signal->Emit();
    EXPECT_EQ(calls, 1); // the second was disconnected with the signal
}

} // namespace
