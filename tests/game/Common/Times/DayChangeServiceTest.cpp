/*
 * Drives DayChangeService with a fake clock and counts the events it sends. Start() plays a
 * process start over a record with a given last day, connecting the counter before the service is
 * initialized. The tests then set the clock and call Tick(), where a new day is noticed and stored
 * as the last one seen.
 */
#include "Common/Times/DayChangeService.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/Times/TimeManager.h"

#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

using Common::Save::GameState;
using Common::Save::GameStateProvider;
using Common::Times::DayChangeService;

// Gives UTC milliseconds since 1970; a date alone means its midnight. The text must be well
// formed, as the parsed value is used directly.
std::int64_t At(const char* iso) { return *engine::core::ParseIso8601Utc(iso); }

struct DayChangeServiceTest : testing::Test {
    engine::core::FakeUtcClock clock{At("2026-12-30T10:00:00Z")};
    // Members are built in order, so the clock exists before it is installed and is destroyed only
    // after it has been taken out again.
    engine::core::ScopedUtcClock scoped{clock};
    GameStateProvider provider;
    std::unique_ptr<DayChangeService> service;
    int events = 0;

    // A process start over a record whose last day seen is lastDay.
    void Start(std::optional<std::int64_t> lastDay) {
        auto state = std::make_unique<GameState>();
        state->GeneralState.LastSaveDay = lastDay;
        provider.SetState(std::move(state));
        service = std::make_unique<DayChangeService>(provider);
        (void)service->OnDayChanged.Connect([this] { ++events; });
        // The counter is already connected, so an event sent during start-up would show.
        service->Initialize();
    }
    [[nodiscard]] std::optional<std::int64_t> LastSaveDay() const {
        return provider.State().GeneralState.LastSaveDay;
    }
};

TEST_F(DayChangeServiceTest, FirstStartStoresTodayWithoutAnEvent) {
    Start(std::nullopt);
    EXPECT_EQ(LastSaveDay(), At("2026-12-30"));
    service->Tick();
    EXPECT_EQ(events, 0);
}

TEST_F(DayChangeServiceTest, DaysMissedWhileClosedGiveOneEventAtTheFirstTick) {
    struct Case {
        const char* Name;
        const char* LastDay;
        int Events;
    };
    const Case cases[] = {
        {"same day", "2026-12-30", 0},
        {"one day missed", "2026-12-29", 1},
        {"three days missed", "2026-12-27", 1},
        {"clock set back a day", "2026-12-31", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        events = 0;
        Start(At(c.LastDay));
        EXPECT_EQ(events, 0); // never during start-up
        service->Tick();
        // The second tick would count again if the first had not stored the new day. Three missed
        // days still give 1 event.
        service->Tick();
        EXPECT_EQ(events, c.Events);
        // With the clock set back, the later stored day stays. Pulling 2026-12-31 back to
        // 2026-12-30 would make the same day count twice.
        EXPECT_EQ(LastSaveDay(), c.Events > 0 ? At("2026-12-30") : At(c.LastDay));
    }
}

TEST_F(DayChangeServiceTest, MidnightWhileRunningGivesOneEventInTheFirstFrameOfTheDay) {
    clock.Set(At("2026-12-30T23:59:59.990Z"));
    Start(std::nullopt);
    service->Tick();
    EXPECT_EQ(events, 0);
    clock.Set(At("2026-12-31T00:00:00.000Z"));
    service->Tick();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(LastSaveDay(), At("2026-12-31"));
    service->Tick();
    EXPECT_EQ(events, 1);
}

TEST_F(DayChangeServiceTest, AClockSetBackWaitsForADayLaterThanTheLastSeen) {
    Start(At("2026-12-31"));
    // The clock has caught up with the stored day, but that day was already seen, so the event
    // waits for 2027-01-01.
    clock.Set(At("2026-12-31T23:00:00Z"));
    service->Tick();
    EXPECT_EQ(events, 0);
    clock.Set(At("2027-01-01T00:00:01Z"));
    service->Tick();
    EXPECT_EQ(events, 1);
}

} // namespace
