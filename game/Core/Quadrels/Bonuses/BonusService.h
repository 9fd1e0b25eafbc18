#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/Bonuses/BonusConfig.h"
#include "Rewards/RewardData.h"

#include "engine/di/Deps.h"

#include <optional>
#include <vector>

namespace Core::AutoBattles::Units {
class CharacterService;
}
namespace Core::Quadrels::QuadrelRewards {
class QuadrelRewardsService;
}

namespace Core::Quadrels::Bonuses {

// Which bonus kinds may appear now, and the payout of every bonus the last clear freed.
class BonusService {
public:
    using Deps = engine::di::Deps<Levels::LevelService, Common::Ecs::Shared::SharedDataProvider,
                                  Quadrels::QuadrelRewards::QuadrelRewardsService, AutoBattles::Units::CharacterService>;
    BonusService(Levels::LevelService& levelService, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                 Quadrels::QuadrelRewards::QuadrelRewardsService& quadrelRewardsService,
                 AutoBattles::Units::CharacterService& characterService)
        : _levelService(levelService), _sharedDataProvider(sharedDataProvider),
          _quadrelRewardsService(quadrelRewardsService), _characterService(characterService) {}

    // The level's kinds, in list order, unlocked by the run's collected bonuses and under their cap.
    [[nodiscard]] std::vector<const BonusData*> GetPossibleBonuses() const;
    // Pays every bonus marked collectable, each marked paid.
    void CollectBonuses();
    // The character's board-reward stat as a multiplier of soft currency; none without a character
    // that has its current stats.
    [[nodiscard]] std::optional<::Rewards::RewardContext> CreateRewardContext() const;

private:
    Levels::LevelService& _levelService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    Quadrels::QuadrelRewards::QuadrelRewardsService& _quadrelRewardsService;
    AutoBattles::Units::CharacterService& _characterService;
};

} // namespace Core::Quadrels::Bonuses
