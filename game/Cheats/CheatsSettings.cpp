/*
 * Fills the type registry with the reward kinds a cheat's list may hold, each under its string
 * name. CheatItemData::Fields triggers this before it visits the list.
 */
#include "Cheats/CheatsSettings.h"

#include "Rewards/RewardKinds.h"

#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

namespace Cheats {

bool RegisterCheatRewardTypes() {
    using engine::storage::TypeRegistry;
    Rewards::RegisterRewardTypes();
    TypeRegistry::Register<ICheatReward, Rewards::GiveItems>("GiveItems");
    TypeRegistry::Register<ICheatReward, Rewards::GiveItemsByCondition>("GiveItemsByCondition");
    TypeRegistry::Register<ICheatReward, Rewards::SelectRewardByRandom>("SelectRewardByRandom");
    TypeRegistry::Register<ICheatReward, Rewards::SelectRewardManually>("SelectRewardManually");
    TypeRegistry::Register<ICheatReward, Rewards::CompleteCurrentLevel>("CompleteCurrentLevel");
    TypeRegistry::Register<ICheatReward, Rewards::CompleteTutorial>("CompleteTutorial");
    // The constant result lets Fields start a function-local static from this call, so each
    // visitor type registers once.
    return true;
}

} // namespace Cheats
