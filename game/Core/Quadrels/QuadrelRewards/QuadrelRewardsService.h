/*
 * Declares the service that pays out bonuses during a board and level-ups after it. CollectBonus
 * completes within the call apart from the animations it requests, while GiveRewards only starts a
 * coroutine and returns. The coroutine's host and handle are kept so that a new run or the
 * destructor can stop it.
 */
#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Rewards/RewardData.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"

namespace engine::scene {
class RoutineHost;
}
namespace Rewards {
class IRewardService;
}
namespace UI {
class UIMainService;
}
namespace Infrastructure {
class AssetProvider;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Common::FlightItems {
class FlightItemsService;
}
namespace Core::PlayerLevels {
class PlayerLevelUpService;
}
namespace Core::CoreStateMachines {
class CoreStateMachineService;
}

namespace Core::Quadrels::QuadrelRewards {

class QuadrelInfoPanelService;

// Pays a cleared bonus with its flights, and hands out the board's level-ups when the board ends.
class QuadrelRewardsService {
public:
    // Used twice by the closing sequence, after the chest starts moving and after it starts
    // fading. Keep it no shorter than QuadrelInfoPanelService::FadeTime, also 0.5, or the next
    // step begins while those tweens still run.
    static constexpr float ChestMoveWait = 0.5F;

    using Deps = engine::di::Deps<QuadrelInfoPanelService, ::Rewards::IRewardService, engine::core::RoutineRunner,
                                  PlayerLevels::PlayerLevelUpService, Common::Ecs::Shared::SharedDataProvider,
                                  Infrastructure::AssetProvider, CoreStateMachines::CoreStateMachineService,
                                  Common::FlightItems::FlightItemsService, ::UI::UIMainService>;
    // Stores references only and starts nothing, so every dependency must outlive this object. The
    // parameters are in the same order as the Deps list.
    QuadrelRewardsService(QuadrelInfoPanelService& quadrelInfoPanelService, ::Rewards::IRewardService& rewardService,
                          engine::core::RoutineRunner& routines, PlayerLevels::PlayerLevelUpService& playerLevelUpService,
                          Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                          Infrastructure::AssetProvider& assetProvider,
                          CoreStateMachines::CoreStateMachineService& coreStateMachineService,
                          Common::FlightItems::FlightItemsService& flightItemsService, ::UI::UIMainService& uiMainService)
        : _quadrelInfoPanelService(quadrelInfoPanelService), _rewardService(rewardService), _routines(routines),
          _playerLevelUpService(playerLevelUpService), _sharedDataProvider(sharedDataProvider),
          _assetProvider(assetProvider), _coreStateMachineService(coreStateMachineService),
          _flightItemsService(flightItemsService), _uiMainService(uiMainService) {}
    // Not copyable: a copy would hold the same routine handle, and destroying either object would
    // stop the run of the other.
    QuadrelRewardsService(const QuadrelRewardsService&) = delete;
    QuadrelRewardsService& operator=(const QuadrelRewardsService&) = delete;
    // Stops a closing sequence still in progress, in which case its final state change does not
    // happen.
    ~QuadrelRewardsService();

    // Grants the bonus's rewards; its items fly to their counters, its board experience to the bar.
    void CollectBonus(const Common::Ecs::PackedEntityPtr& bonusEntity, const ::Rewards::RewardContext* rewardContext);
    // The end of the board: pending level-ups one window at a time, then the character's run-in.
    // Runs on the gameplay scene, so leaving the run stops it.
    void GiveRewards();

private:
    // Expects to be started through GiveRewards, which stops the previous run first and keeps the
    // handle.
    engine::core::Routine GiveRewardsCoroutine();
    // Null when the shared data or its scene data is absent; GiveRewards turns that into an
    // exception.
    [[nodiscard]] engine::scene::RoutineHost* SceneHost();

    QuadrelInfoPanelService& _quadrelInfoPanelService;
    ::Rewards::IRewardService& _rewardService;
    // Needed only to create a routine host when the scene object has none.
    engine::core::RoutineRunner& _routines;
    PlayerLevels::PlayerLevelUpService& _playerLevelUpService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    Infrastructure::AssetProvider& _assetProvider;
    CoreStateMachines::CoreStateMachineService& _coreStateMachineService;
    Common::FlightItems::FlightItemsService& _flightItemsService;
    ::UI::UIMainService& _uiMainService;
    // Cached result of SceneHost. As a handle it is tested on each use, because the host belongs
    // to the scene and not to this service.
    engine::scene::Handle<engine::scene::RoutineHost> _host;
    // The latest closing sequence. It is meaningful only together with _host, the host it was
    // started on.
    engine::core::RoutineHandle _giveRewards;
};

} // namespace Core::Quadrels::QuadrelRewards
