/*
 * Grants the rewards of a collected bonus with matching flight animations, and runs the sequence
 * that ends a board. That sequence is a coroutine on the gameplay scene's object: it brings the
 * chest forward, opens it once per pending level-up, waits for each window to close, then tidies
 * the panel and changes state. It works on the panel through QuadrelInfoPanelService, while
 * PlayerLevelUpService decides how many rounds there are.
 */
#include "Core/Quadrels/QuadrelRewards/QuadrelRewardsService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/InventoryCounters/RewardAnimationRequests.h"
#include "Common/Utils/PositionUtils.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/Bonuses/MonoBonus.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanel.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"
#include "Infrastructure/AssetProvider.h"
#include "Rewards/RewardKinds.h"
#include "Rewards/RewardService.h"
#include "UI/UIMainService.h"

#include "engine/scene/RoutineHost.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Core::Quadrels::QuadrelRewards {

using Common::Ecs::EcsFactory;
using Common::FlightItems::Point;
using Common::FlightItems::PointSpaceType;

// The coroutine uses this object's members between waits, so it must not run on after the object
// is destroyed. The host may already be gone with its scene.
QuadrelRewardsService::~QuadrelRewardsService() {
    if (auto* host = _host.Get()) host->Stop(_giveRewards);
}

void QuadrelRewardsService::CollectBonus(const Common::Ecs::PackedEntityPtr& bonusEntity,
                                         const ::Rewards::RewardContext* rewardContext) {
    // A missing entity, one without rewards or a null reward list ends the call before anything is
    // granted or shown.
    if (bonusEntity == nullptr || !EcsFactory::Has<Bonuses::Rewards>(bonusEntity->Entity)) return;
    const auto* rewards = EcsFactory::Get<Bonuses::Rewards>(bonusEntity->Entity).Value;
    if (rewards == nullptr) return;
    // Granted before any flight starts, so the animations only show a gain already made and their
    // absence loses nothing.
    _rewardService.GiveRewards(*rewards, rewardContext);

    // Without a view the flights start from the world origin; the rewards are granted all the
    // same.
    glm::vec3 world{0.0F};
    if (EcsFactory::Has<Bonuses::MonoBonusHolder>(bonusEntity->Entity)) {
        if (const auto* view = EcsFactory::Get<Bonuses::MonoBonusHolder>(bonusEntity->Entity).Value.Get()) {
            world = view->GetObject().GetTransform().GetPosition();
        }
    }
    const auto* shared = _sharedDataProvider.GetSharedData();
    const auto* camera = shared != nullptr && shared->SceneData != nullptr ? shared->SceneData->MainCamera() : nullptr;
    const Point worldPoint(world, PointSpaceType::World);
    // The same start in two spaces: item animations take the screen point, experience takes the
    // world point. Without a camera the raw world coordinates stand in for the screen ones.
    const Point screenPoint(camera != nullptr ? Common::Utils::CameraUtils::WorldToScreenPosition(*camera, world) : world,
                            PointSpaceType::Screen);
    auto& ecsWorld = _sharedDataProvider.World();
    for (const auto& reward : *rewards) {
        // Only these two reward kinds have a flight. Other kinds in the list were granted above
        // and pass through without one.
        if (const auto* items = dynamic_cast<const ::Rewards::GiveItems*>(reward.get())) {
            for (const auto& item : items->ItemDatas) {
                Common::InventoryCounters::ProxyRewardAnimations::ShowGiveItems(item, screenPoint, ecsWorld);
            }
        } else if (const auto* exp = dynamic_cast<const ::Rewards::GiveExpToQuadrelCounter*>(reward.get())) {
            const auto& levels = _assetProvider.Settings().PlayerLevelsConfig;
            // The experience item's config supplies what flies; without it this reward is skipped
            // and the loop goes on with the next.
            if (!levels || !levels->ExpConfig) continue;
            _flightItemsService.ShowGiveItemsAnimation(Inventories::ItemData(levels->ExpConfig, exp->ExpCount), worldPoint,
                                                       _quadrelInfoPanelService.GetPlayerLevelBarPoint());
        }
    }
}

// Finds the routine host on the scene data's object, adds one if needed and caches it by handle.
// When the handle yields null, it is looked up again from the current scene data. Null means there
// is no scene data to run on.
engine::scene::RoutineHost* QuadrelRewardsService::SceneHost() {
    if (auto* host = _host.Get()) return host;
    auto* shared = _sharedDataProvider.GetSharedData();
    if (shared == nullptr || shared->SceneData == nullptr) return nullptr;
    auto& object = shared->SceneData->GetObject();
    auto* host = object.GetComponent<engine::scene::RoutineHost>();
    if (host == nullptr) host = &object.AddComponent<engine::scene::RoutineHost>(_routines);
    _host = engine::scene::Handle(host);
    return host;
}

void QuadrelRewardsService::GiveRewards() {
    auto* host = SceneHost();
    // Failing loudly here matters because the change to the next state happens only at the end of
    // the coroutine; a silent return would leave the board without an end.
    if (host == nullptr) throw std::logic_error("The board's end cannot run: the gameplay scene has no scene data");
    // A second call replaces the first run, so two sequences never open windows or change state
    // side by side.
    host->Stop(_giveRewards);
    _giveRewards = host->Start(GiveRewardsCoroutine());
}

// The chest moves forward only if a level-up is pending; otherwise it fades out with the bar. With
// two pending, the chest opens, a window shows and closes, and the same happens again before the
// state change.
engine::core::Routine QuadrelRewardsService::GiveRewardsCoroutine() {
    auto& panelService = _quadrelInfoPanelService;
    panelService.SetExpCounterAlpha(0);
    _playerLevelUpService.TryFewLevelUps();
    // Remembered now because the loop runs until IsNeedLevelUp is false, and the closing steps
    // still need to know whether the chest was brought forward.
    const bool hasLevelUp = _playerLevelUpService.IsNeedLevelUp();
    if (hasLevelUp) {
        panelService.MoveChestToBottomPoint();
    } else {
        panelService.SetChestAlpha(0);
    }
    // Lasts as long as the chest's move or the fades just started, so the first opening happens
    // with the chest in place.
    co_await engine::core::WaitForSeconds{ChestMoveWait};
    while (_playerLevelUpService.IsNeedLevelUp()) {
        const auto* panel = panelService.Panel();
        if (auto* shown = panelService.Panel()) shown->PlayChestAnimation(shown->ChestOpenTriggerName());
        panelService.UpdateChestCounter();
        // Gives the opening animation time to play before the window covers it; one second if
        // there is no panel.
        co_await engine::core::WaitForSeconds{panel != nullptr ? panel->ChestAnimDelay() : 1.0F};
        _playerLevelUpService.TryShowLevelUpWindow();
        // Holds the loop until no popup is open, which keeps the windows one at a time. Any popup
        // counts, not only the level-up window.
        co_await engine::core::WaitWhile{[this] { return _uiMainService.IsAnyPopups(); }};
    }
    if (hasLevelUp) {
        panelService.UpdateChestCounter();
        panelService.SetChestAlpha(0);
        if (auto* shown = panelService.Panel()) shown->PlayChestAnimation(shown->ChestIdleTriggerName());
        // Lets the chest's fade finish before the steps below reset its size and place, which
        // would otherwise be seen as a jump.
        co_await engine::core::WaitForSeconds{ChestMoveWait};
    }
    panelService.HidePlayerLevelBar();
    panelService.MoveChestToQuadrelPoint();
    panelService.HideChest();
    // Must stay last: the state change ends the board, and the panel has to be reset for the next
    // one by then.
    _coreStateMachineService.ChangeState<CoreStateMachines::QuadrelRewardsState, CoreStateMachines::CharacterRunState>();
}

} // namespace Core::Quadrels::QuadrelRewards
