/*
 * Turns held experience into levels, and due levels into rewards and a perk choice. The two halves
 * run separately: TryLevelUp spends experience and raises the level item, while
 * TryShowLevelUpWindow later handles one due level per call, granting its rewards and then opening
 * the window. Experience, level and next requirement live in other services, which TryLevelUp must
 * update in a fixed order.
 */
#include "Core/PlayerLevels/PlayerLevelUpService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Perks/ICharacterEntityHolder.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/LevelRequirementService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/PlayerLevels/ProxyPlayerLevel.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardService.h"
#include "UI/UIMainService.h"

#include "engine/di/Container.h"

#include <cmath>
#include <stdexcept>

namespace Core::PlayerLevels {

const PlayerLevelsConfig* PlayerLevelUpService::Config() const {
    const auto& config = _assetProvider.Settings().PlayerLevelsConfig;
    return config && config->LevelConfig ? config.Get().get() : nullptr;
}

void PlayerLevelUpService::Initialize() {
    if (const auto* config = Config()) {
        const std::string& id = config->LevelConfig->Id;
        // Taking out the whole count before adding 1 starts every run at level 1, so a leftover 4
        // does not become 5.
        _inventoryService.Withdraw(id, _inventoryService.GetItemCount(id));
        _inventoryService.AddToItem(id, 1);
    }
    _wasLevelUpLevel = GetLevel();
}

std::int32_t PlayerLevelUpService::GetLevel() const {
    const auto* config = Config();
    if (config == nullptr) return 1;
    return static_cast<std::int32_t>(std::trunc(_inventoryService.GetItemCount(config->LevelConfig->Id)));
}

bool PlayerLevelUpService::TryLevelUp() {
    const auto* config = Config();
    const PlayerLevelData* next = _levelRequirementService.NextLevelRequirement();
    if (config == nullptr || next == nullptr) return false;
    // The exact count is compared, and any surplus carries over: 25.5 held against a requirement
    // of 10 leaves 15.5.
    if (_expService.GetExactExp() < next->RequireExp) return false;
    // Refused when the table is read; met here it would level up for ever.
    if (!(next->RequireExp > 0)) throw std::logic_error("PlayerLevelsConfig: a reachable RequireExp is not above 0");
    _expService.WithdrawExp(next->RequireExp);
    _inventoryService.AddToItem(config->LevelConfig->Id, 1);
    // Has to come before the signal and the next TryLevelUp, which would otherwise see the
    // requirement of the level just reached.
    _levelRequirementService.UpdateNextLevelData();
    OnLevelUpdated.Emit();
    return true;
}

void PlayerLevelUpService::TryFewLevelUps() {
    // With 25 experience and requirements of 10, 12 and 20, two passes succeed and the third stops
    // with 3 left.
    while (TryLevelUp()) {
    }
}

void PlayerLevelUpService::TryShowLevelUpWindow() {
    if (!IsNeedLevelUp() || _uiMainService.IsOpen<UILevelUp>()) return;
    const auto* holder = _container.TryResolve<Perks::ICharacterEntityHolder>();
    const auto character = holder != nullptr ? holder->GetCharacterEntity() : std::nullopt;
    // The character died: nothing is granted and the levels stay due.
    if (!character || !::Common::Ecs::EcsFactory::IsValid(*character)) return;
    const int level = NeedLevelUpLevel();
    const PlayerLevelData* data = _levelRequirementService.GetPlayerLevelData(level);
    if (data == nullptr) return;
    // Rewards come before the offer is drawn, so a level with no perks to choose still grants
    // them.
    _rewardService.GiveRewards(data->Rewards, nullptr);

    std::vector<Perks::PerkConfigPtr> offer;
    if (const auto& select = data->SelectPerksConfig) {
        // The obligatory perk takes one of the places: with MaxPerks at 3, two are requested from
        // the draw and it is added last.
        const bool obligatory = static_cast<bool>(select->ObligatoryOption);
        offer = ProxyPlayerLevel::GetPerkConfigsForLevelUp(select->CanSelectPerks, *character, select->RarityWeightDatas,
                                                           obligatory ? select->MaxPerks - 1 : select->MaxPerks,
                                                           _conditionService, nullptr);
        if (obligatory) offer.push_back(select->ObligatoryOption.Get());
    }
    if (offer.empty()) {
        // With nothing to pick, the level is ended here instead of opening a window without cards.
        EndLevelUp();
        return;
    }
    auto& window = _uiMainService.Get<UILevelUp>();
    window.SetContent(*character, offer, level);
    window.Show();
}

} // namespace Core::PlayerLevels
