#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/ecs/Filter.h"

namespace Common::Ecs::Shared {
class SharedDataProvider;
}

namespace Core::AutoBattles {

// The switch that marks a battle as running. Each battle raises each of its events once: a second
// start while running and an end while not running do nothing.
class AutoBattleService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider>;
    explicit AutoBattleService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(&sharedDataProvider) {}
    // Without a world: the side queries are not available.
    AutoBattleService() = default;

    void StartBattle();
    // win: the character's side won.
    void EndBattle(bool win);
    [[nodiscard]] bool IsBattleRunning() const { return _isBattle; }
    // Battles settled in this scene, and whether the last one was won.
    [[nodiscard]] int EndedBattleCount() const { return _endedBattleCount; }
    [[nodiscard]] bool LastBattleWon() const { return _lastBattleWon; }

    // Units of a side without IsDie.
    [[nodiscard]] engine::ecs::Filter& GetAliveCharacterFilter() const;
    [[nodiscard]] engine::ecs::Filter& GetAliveEnemyFilter() const;
    [[nodiscard]] bool IsDieCharacterSide() const { return GetAliveCharacterFilter().GetEntitiesCount() == 0; }
    [[nodiscard]] bool IsDieEnemySide() const { return GetAliveEnemyFilter().GetEntitiesCount() == 0; }
    [[nodiscard]] bool IsDieAnyUnitSide() const { return IsDieCharacterSide() || IsDieEnemySide(); }

    engine::core::Signal<> OnBattleStarted;
    engine::core::Signal<> OnBattleEnded;
    engine::core::Signal<> SendStartBattleAnalytics;
    engine::core::Signal<bool> SendEndBattleAnalytics;

private:
    Common::Ecs::Shared::SharedDataProvider* _sharedDataProvider = nullptr;
    bool _isBattle = false;
    int _endedBattleCount = 0;
    bool _lastBattleWon = false;
};

} // namespace Core::AutoBattles
