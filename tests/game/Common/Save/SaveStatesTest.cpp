/*
 * Treats SaveStates as a map from ids to states that remembers the order of storing. The tests
 * hold references while other entries come and go, look up ids that are not there, and change a
 * copy to see that its source stays as it was. Counter is a minimal state to store, and Ids()
 * gives the stored order as a plain list.
 */
#include "Common/Save/SaveStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::Save::SaveStates;

struct Counter {
    int Value = 0;
    // Lets whole containers be compared by the values they hold.
    bool operator==(const Counter&) const = default;
};

std::vector<std::string> Ids(const SaveStates<Counter>& states) {
    std::vector<std::string> ids;
    for (const auto& [id, state] : states.States()) ids.push_back(id);
    return ids;
}

TEST(SaveStates, GetOrCreateStoresOnceAndKeepsTheSameObject) {
    SaveStates<Counter> states;
    EXPECT_TRUE(states.IsEmpty());
    Counter& first = states.GetOrCreateState("chest");
    first.Value = 3;
    Counter& again = states.GetOrCreateState("chest");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(states.Count(), 1u);
    EXPECT_FALSE(states.IsEmpty());
    // Looking for an unknown id gives null and adds nothing, so the count stays at 1.
    EXPECT_EQ(states.FindState("other"), nullptr);
    EXPECT_EQ(states.Count(), 1u);
}

TEST(SaveStates, StatesStayInFirstStoredOrderAndInPlaceAcrossGrowthAndRemoval) {
    SaveStates<Counter> states;
    Counter& kept = states.GetOrCreateState("b");
    kept.Value = 7;
    // Eight more entries make the storage grow, which would move the kept state if states lay
    // directly in a growing array.
    for (const char* id : {"a", "c", "d", "e", "f", "g", "h", "i"}) states.GetOrCreateState(id);
    states.ClearById("a");
    states.ClearById("missing");
    EXPECT_EQ(Ids(states), (std::vector<std::string>{"b", "c", "d", "e", "f", "g", "h", "i"}));
    // Lookups still find every entry after the positions shifted.
    EXPECT_EQ(states.FindState("b"), &kept);
    ASSERT_NE(states.FindState("i"), nullptr);
    // An id that was removed and made again goes to the end and does not get its old place back.
    states.GetOrCreateState("a");
    EXPECT_EQ(Ids(states).back(), "a");
    states.Clear();
    EXPECT_TRUE(states.IsEmpty());
    EXPECT_EQ(states.FindState("b"), nullptr);
}

TEST(SaveStates, CopiesAreDeepAndCompareByIdsOrderAndValues) {
    SaveStates<Counter> states;
    states.GetOrCreateState("x").Value = 1;
    states.GetOrCreateState("y").Value = 2;
    SaveStates<Counter> copy = states;
    EXPECT_EQ(copy, states);
    copy.GetOrCreateState("x").Value = 5;
    EXPECT_EQ(states.FindState("x")->Value, 1);
    EXPECT_NE(copy, states);

    // Same ids and values, but y is stored before x: the order alone makes the two unequal.
    SaveStates<Counter> reordered;
    reordered.GetOrCreateState("y").Value = 2;
    reordered.GetOrCreateState("x").Value = 1;
    EXPECT_NE(reordered, states);
}

} // namespace
