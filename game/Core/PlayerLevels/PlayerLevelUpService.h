#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

#include <cstdint>

namespace engine::di {
class Container;
}
namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}
namespace UI {
class UIMainService;
}
namespace Core::Conditions {
class IConditionService;
}
namespace Rewards {
class IRewardService;
}

namespace Core::PlayerLevels {

class ExpService;
class LevelRequirementService;
struct PlayerLevelsConfig;

// The run level, kept as the count of the level item, and the level-ups whose window is still due.
// Levels rise as soon as the experience allows; their windows open one at a time when asked.
class PlayerLevelUpService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    // The container gives the character's holder, which the battle binds.
    using Deps = engine::di::Deps<engine::di::Container, Infrastructure::AssetProvider, Inventories::InventoryService,
                                  ::UI::UIMainService, LevelRequirementService, Conditions::IConditionService, ExpService,
                                  Rewards::IRewardService>;
    PlayerLevelUpService(engine::di::Container& container, Infrastructure::AssetProvider& assetProvider,
                         Inventories::InventoryService& inventoryService, ::UI::UIMainService& uiMainService,
                         LevelRequirementService& levelRequirementService,
                         Conditions::IConditionService& conditionService, ExpService& expService,
                         Rewards::IRewardService& rewardService)
        : _container(container), _assetProvider(assetProvider), _inventoryService(inventoryService),
          _uiMainService(uiMainService), _levelRequirementService(levelRequirementService),
          _conditionService(conditionService), _expService(expService), _rewardService(rewardService) {}

    // Sets the level to 1, whatever an earlier run left.
    void Initialize() override;
    void Tick() override { TryFewLevelUps(); }

    // The level held, truncated.
    [[nodiscard]] std::int32_t GetLevel() const;
    [[nodiscard]] std::int32_t WasLevelUpLevel() const { return _wasLevelUpLevel; }
    [[nodiscard]] std::int32_t NeedLevelUpLevel() const { return _wasLevelUpLevel + 1; }
    // A level-up whose window is still due.
    [[nodiscard]] bool IsNeedLevelUp() const { return _wasLevelUpLevel < GetLevel(); }
    // Every level-up the experience allows, now.
    void TryFewLevelUps();
    // Grants the next due level's rewards and opens its perk offer; an empty offer counts as shown.
    // Nothing while a level-up window is open or without a living character.
    void TryShowLevelUpWindow();
    // The due level-up has been shown.
    void EndLevelUp() { ++_wasLevelUpLevel; }

    // After each single level-up.
    engine::core::Signal<> OnLevelUpdated;

private:
    [[nodiscard]] const PlayerLevelsConfig* Config() const;
    [[nodiscard]] bool TryLevelUp();

    engine::di::Container& _container;
    Infrastructure::AssetProvider& _assetProvider;
    Inventories::InventoryService& _inventoryService;
    ::UI::UIMainService& _uiMainService;
    LevelRequirementService& _levelRequirementService;
    Conditions::IConditionService& _conditionService;
    ExpService& _expService;
    Rewards::IRewardService& _rewardService;
    std::int32_t _wasLevelUpLevel = 0;
};

} // namespace Core::PlayerLevels
