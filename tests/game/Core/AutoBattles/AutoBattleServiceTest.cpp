/*
 * Drives the battle service through idle, running and idle again, and checks the order in which
 * its four signals fire by letting each handler append a word to one string.
 */
#include "Core/AutoBattles/AutoBattleService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each battle raises each event once; a start while running and an end while idle raise nothing.
TEST(AutoBattleService, EachBattleRaisesItsStartAndEndOnce) {
    Core::AutoBattles::AutoBattleService service;
    std::string events;
    // The handlers hold references to events; declared after it and after the service, the
    // connections are released before either is destroyed.
    engine::core::ScopedConnection a = service.OnBattleStarted.Connect([&] { events += "start "; });
    engine::core::ScopedConnection b = service.OnBattleEnded.Connect([&] { events += "end "; });
    engine::core::ScopedConnection c = service.SendStartBattleAnalytics.Connect([&] { events += "sendStart "; });
    engine::core::ScopedConnection d = service.SendEndBattleAnalytics.Connect([&](bool win) { events += win ? "won " : "lost "; });
    service.EndBattle(true);
    service.StartBattle();
    service.StartBattle();
    EXPECT_TRUE(service.IsBattleRunning());
    service.EndBattle(false);
    service.EndBattle(true);
    EXPECT_FALSE(service.IsBattleRunning());
    EXPECT_EQ(events, "sendStart start lost end ");
}

} // namespace
