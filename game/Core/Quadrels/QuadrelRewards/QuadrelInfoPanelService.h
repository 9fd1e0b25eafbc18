/*
 * Declares the service that owns the on-screen behaviour of the level bar and chest during a
 * board. Its state falls into three groups: where the widgets belong, which level the bar is
 * showing, and which routine, tween and timers are running. Other services call the show, hide,
 * fade and move methods, while late ticks and two signal connections keep the widgets current in
 * between.
 */
#pragma once
#include "Common/FlightItems/Point.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/ILateTickable.h"
#include "engine/scene/Handle.h"
#include "engine/tween/SequenceHandle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine::tween {
class TweenManager;
}
namespace engine::scene {
class RoutineHost;
}
namespace UI {
class UIMainService;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::PlayerLevels {
class ExpService;
class PlayerLevelUpService;
class LevelRequirementService;
}

namespace Core::Quadrels::QuadrelRewards {

class QuadrelInfoPanel;

// The board's level bar, which follows its point over the grid and fills with every gain, and the
// chest that counts the level-ups earned on the board and not yet handed out.
class QuadrelInfoPanelService final : public engine::di::ILateTickable, public engine::di::IDisposable {
public:
    // Shared by the alpha fades and by the chest's move and growth.
    static constexpr float FadeTime = 0.5F;
    // Length of each fill stage, not of the whole animation: passing two levels takes three fills,
    // 1.5 seconds, plus the two level-up effects.
    static constexpr float FillTime = 0.5F;
    // Equal to FillTime, so the pulse comes due about when the first fill stage ends.
    static constexpr float PulseDelay = 0.5F;

    using Deps = engine::di::Deps<::UI::UIMainService, Common::Ecs::Shared::SharedDataProvider, PlayerLevels::ExpService,
                                  PlayerLevels::PlayerLevelUpService, PlayerLevels::LevelRequirementService,
                                  engine::tween::TweenManager, engine::core::RoutineRunner>;
    // The parameters follow the order of the Deps list above; change both together.
    QuadrelInfoPanelService(::UI::UIMainService& uiMainService, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                            PlayerLevels::ExpService& expService, PlayerLevels::PlayerLevelUpService& playerLevelUpService,
                            PlayerLevels::LevelRequirementService& levelRequirementService,
                            engine::tween::TweenManager& tweens, engine::core::RoutineRunner& routines);
    // Not copyable: the signal connections capture this object's address.
    QuadrelInfoPanelService(const QuadrelInfoPanelService&) = delete;
    QuadrelInfoPanelService& operator=(const QuadrelInfoPanelService&) = delete;
    ~QuadrelInfoPanelService() override;

    void LateTick() override;
    void Dispose() override;

    void ShowPlayerLevelBar();
    void ForceUpdatePlayerLevelBar();
    void HidePlayerLevelBar();
    void ShowChest();
    void HideChest();
    void SetExpCounterAlpha(float alpha);
    void SetChestAlpha(float alpha);
    // Where experience flies: the bar as it stands on screen.
    [[nodiscard]] Common::FlightItems::Point GetPlayerLevelBarPoint() const;
    void UpdateChestCounter();
    // Animates the bar from what it shows to the experience held, through every level passed.
    void UpdatePlayerLevelBar();
    void MoveChestToBottomPoint();
    void MoveChestToQuadrelPoint();

    // Null until the run's window is open.
    [[nodiscard]] QuadrelInfoPanel* Panel() const { return _quadrelInfoPanel.Get(); }
    [[nodiscard]] bool IsPlayerLevelBarShown() const { return _isPlayerLevelBarShown; }
    // The level the bar shows, which trails the real level while the fill animation is still
    // passing levels.
    [[nodiscard]] int LocalPlayerLevel() const { return _localPlayerLevel; }
    // Bar pulses played so far.
    [[nodiscard]] int PulseCount() const { return _pulseCount; }

private:
    void TryInit();
    void UpdateQuadrelPosition();
    void TryScaleUpPlayerLevelBar();
    engine::core::Routine UpdatePlayerLevelBarCoroutine(int newLevel, float endCurrentExp, float endMaxExp);
    void StopBarRoutine();

    ::UI::UIMainService& _uiMainService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    PlayerLevels::ExpService& _expService;
    PlayerLevels::PlayerLevelUpService& _playerLevelUpService;
    PlayerLevels::LevelRequirementService& _levelRequirementService;
    engine::tween::TweenManager& _tweens;
    engine::core::RoutineRunner& _routines;
    engine::scene::Handle<QuadrelInfoPanel> _quadrelInfoPanel;
    // Gates UpdatePlayerLevelBar: signals start no animation while this is false.
    bool _isPlayerLevelBarShown = false;
    // World position read once from the scene and projected through the main camera every late
    // tick, so the bar follows camera movement. Valid only when _hasPlayerLevelBarPoint is true.
    glm::vec3 _worldPlayerLevelBarPosition{0.0F};
    bool _hasPlayerLevelBarPoint = false;
    glm::vec3 _screenBelowChestPosition{0.0F};
    // True from MoveChestToBottomPoint until MoveChestToQuadrelPoint; suspends the per-frame
    // placement of the chest.
    bool _isChestRewardPosition = false;
    // Set at once by ForceUpdatePlayerLevelBar and raised one by one by the fill coroutine; the
    // chest counter is computed from it.
    int _localPlayerLevel = 0;
    // The host that _barRoutine runs on, kept as a handle because it is a component of the bar's
    // object.
    engine::scene::Handle<engine::scene::RoutineHost> _barRoutines;
    engine::core::RoutineHandle _barRoutine;
    engine::tween::SequenceHandle _scaleUpPlayerLevelBarSequence;
    // Remaining seconds of each queued pulse, in no required order; entries are removed on
    // reaching zero.
    std::vector<float> _untilScaleUpBatTimers;
    int _pulseCount = 0;
    engine::core::Connection _onExpUpdated;
    engine::core::Connection _onLevelUpdated;
};

} // namespace Core::Quadrels::QuadrelRewards
