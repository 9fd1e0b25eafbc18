/*
 * Exercises a bus that keeps events as components in a world of its own. Events are created,
 * counted and destroyed per type, so clearing one type leaves the others alone. A singleton event
 * stays one instance until its type is destroyed, and the tests look into the bus's world to
 * confirm what the bus reports.
 */
#include "engine/ecs/EventsBus.h"

#include <gtest/gtest.h>

namespace engine::ecs {
namespace {

struct TileMatched {
    int Count = 0;
};
struct RoundEnded {
    int Round = 0;
};

TEST(EventsBusTest, EventsComeAndGoPerType) {
    EventsBus bus(16, 4);
    EXPECT_FALSE(bus.HasEvents<TileMatched>());
    bus.NewEvent<TileMatched>().Count = 3;
    bus.NewEvent<TileMatched>().Count = 4;
    bus.NewEvent<RoundEnded>();
    EXPECT_TRUE(bus.HasEvents<TileMatched>());
    EXPECT_EQ(bus.GetEventsWorld().GetPool<TileMatched>().GetCount(), 2);

    bus.DestroyEvents<TileMatched>();
    EXPECT_FALSE(bus.HasEvents<TileMatched>());
    EXPECT_TRUE(bus.HasEvents<RoundEnded>());
    EXPECT_EQ(bus.GetEventsWorld().Filter<TileMatched>().End().GetEntitiesCount(), 0);
}

TEST(EventsBusTest, SingletonIsOneEntityReusedUntilDestroyed) {
    EventsBus bus(16, 4);
    RoundEnded& first = bus.NewEventSingleton<RoundEnded>();
    first.Round = 2;
    RoundEnded& again = bus.NewEventSingleton<RoundEnded>();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Round, 2);
    EXPECT_EQ(bus.GetEventsWorld().GetPool<RoundEnded>().GetCount(), 1);

    bus.DestroyEvents<RoundEnded>();
    EXPECT_FALSE(bus.HasEvents<RoundEnded>());
    // If the bus went by the old singleton's id alone, it would now find a TileMatched entity
    // there, so the next request has to create a new one.
    bus.NewEvent<TileMatched>();  // takes the freed id
    EXPECT_EQ(bus.NewEventSingleton<RoundEnded>().Round, 0) << "a fresh singleton after destroy";
    EXPECT_EQ(bus.GetEventsWorld().GetPool<RoundEnded>().GetCount(), 1);
}

TEST(EventsBusTest, DestroyEndsTheBus) {
    EventsBus bus(4, 1);
    bus.NewEvent<TileMatched>();
    EXPECT_FALSE(bus.IsDestroyed());
    bus.Destroy();
    // A repeated Destroy must be harmless, and HasEvents must still be callable afterwards.
    bus.Destroy();
    EXPECT_TRUE(bus.IsDestroyed());
    EXPECT_FALSE(bus.HasEvents<TileMatched>());
}

} // namespace
} // namespace engine::ecs
