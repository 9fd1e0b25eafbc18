#pragma once
#include "engine/core/Signal.h"

namespace Core::AutoBattles {

// The switch that marks a battle as running. Each battle raises each of its events once: a second
// start while running and an end while not running do nothing.
class AutoBattleService {
public:
    void StartBattle();
    // win: the character's side won.
    void EndBattle(bool win);
    [[nodiscard]] bool IsBattleRunning() const { return _isBattle; }

    engine::core::Signal<> OnBattleStarted;
    engine::core::Signal<> OnBattleEnded;
    engine::core::Signal<> SendStartBattleAnalytics;
    engine::core::Signal<bool> SendEndBattleAnalytics;

private:
    bool _isBattle = false;
};

} // namespace Core::AutoBattles
