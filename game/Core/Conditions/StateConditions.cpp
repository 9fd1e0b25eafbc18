/*
 * Answers tests about the player's lasting progress from the save record, or from the inventory
 * service for item stacks. The check data is ignored, so these conditions also work with no entity
 * at hand. The container passed to each call decides which services are seen, and nothing is
 * cached between calls.
 */
#include "Core/Conditions/StateConditions.h"

#include "Common/Purchases/PurchaseConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/di/Container.h"

#include <algorithm>

namespace Core::Conditions {

namespace {

// The pointer refers to the provider's own record, so callers must not delete it. It is non-const
// because the level lookup may add an entry.
Common::Save::GameState* SaveRecordOf(engine::di::Container& container) {
    auto* provider = container.TryResolve<Common::Save::GameStateProvider>();
    return provider == nullptr ? nullptr : &provider->State();
}

} // namespace

bool CompletedBattlesInLevel::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    // Tested before the lookup, since the level's Id is read from Config and a state would be
    // created under it.
    if (!Config) return false;
    auto* state = SaveRecordOf(container);
    if (state == nullptr) return false;
    // The bound is inclusive: with Count 3, a best of 3 passes and 2 does not.
    return state->LevelsState.LevelStates.GetOrCreateState(Config->Id).MaxCompletedBattles >= Count;
}

bool EndCoreSessionCount::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    const auto* state = SaveRecordOf(container);
    return state != nullptr && state->StatisticState.EndCoreSessionCount >= Count;
}

bool HasAnyEquipItem::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    const auto* state = SaveRecordOf(container);
    if (state == nullptr) return false;
    const auto& equipments = state->EquipmentsState;
    switch (_placeType) {
    case PlaceType::Inventory: return !equipments.InventoryEquipItemStates.empty();
    case PlaceType::Equipment: {
        const auto& slots = equipments.EquipSlotStates.States();
        // An entry for a slot does not mean something is worn; its item pointer decides.
        return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.second->EquipItemState != nullptr; });
    }
    }
    // Reached when the stored number is neither 0 nor 1.
    return false;
}

bool HasInventoryItems::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    const auto* inventory = container.TryResolve<Inventories::InventoryService>();
    return inventory != nullptr && inventory->HasEnough(Items);
}

bool TutorialSequenceCompleted::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    const auto* state = SaveRecordOf(container);
    if (state == nullptr) return false;
    const auto& tutorials = state->TutorialState;
    using Common::Tutorials::TutorialSequenceType;
    // Each sequence has its own saved flag, so a new enum value needs a case here or its condition
    // stays false.
    switch (SequenceType) {
    case TutorialSequenceType::FirstBuyTalent: return tutorials.FirstBuyTalentTutorialCompleted;
    case TutorialSequenceType::FirstEquip: return tutorials.FirstEquipTutorialCompleted;
    case TutorialSequenceType::FirstOpenShopChest: return tutorials.FirstOpenShopChestTutorialCompleted;
    case TutorialSequenceType::FirstPlaceFigureToField: return tutorials.FirstPlaceFigureToFieldTutorialCompleted;
    case TutorialSequenceType::Unknown: return false;
    }
    return false;
}

bool PurchaseCompleted::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    if (!_purchaseConfig) return false;
    const auto* state = SaveRecordOf(container);
    if (state == nullptr) return false;
    const auto& ids = state->PurchasesState.GeneralCompletePurchases;
    // Purchases are matched by InGameId, not by config object, so the saved list needs nothing but
    // ids. Repeated ids do not change the answer.
    return std::find(ids.begin(), ids.end(), _purchaseConfig->InGameId) != ids.end();
}

} // namespace Core::Conditions
