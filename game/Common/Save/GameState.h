#pragma once
#include "Common/Purchases/PurchasesState.h"
#include "Common/Save/GeneralState.h"
#include "Common/Save/SaveStates.h"
#include "Common/Save/StatisticState.h"
#include "Common/Tutorials/TutorialState.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedState.h"
#include "Core/Levels/LevelsState.h"
#include "Inventories/InventoryState.h"
#include "Lobbies/ChapterRewards/ChapterRewardsState.h"
#include "Lobbies/Chests/ChestState.h"
#include "Lobbies/Equipments/EquipmentsState.h"
#include "Lobbies/Talents/TalentsState.h"
#include "Lobbies/UserWidgets/UserWidgetState.h"

namespace Common::Save {

// Everything the game keeps between launches. A new record is complete: every part at its defaults.
// Each subsystem changes its own part in place; the whole record is written at once.
struct GameState {
    Save::GeneralState GeneralState;
    Save::StatisticState StatisticState;
    Purchases::PurchasesState PurchasesState;
    Tutorials::TutorialState TutorialState;
    Inventories::InventoryState InventoryState;
    Core::Levels::LevelsState LevelsState;
    Lobbies::Talents::TalentsState TalentsState;
    Lobbies::ChapterRewards::ChapterRewardsState ChapterRewardsState;
    Lobbies::Equipments::EquipmentsState EquipmentsState;
    // Keyed by the chest's id.
    SaveStates<Lobbies::Chests::ChestState> ChestStates;
    Core::AutoBattles::BattleSpeeds::BattleSpeedState BattleSpeedState;
    Lobbies::UserWidgets::UserWidgetState UserWidgetState;

    bool operator==(const GameState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("GeneralState", GeneralState);
        v("StatisticState", StatisticState);
        v("PurchasesState", PurchasesState);
        v("TutorialState", TutorialState);
        v("InventoryState", InventoryState);
        v("LevelsState", LevelsState);
        v("TalentsState", TalentsState);
        v("ChapterRewardsState", ChapterRewardsState);
        v("EquipmentsState", EquipmentsState);
        v("ChestStates", ChestStates);
        v("BattleSpeedState", BattleSpeedState);
        v("UserWidgetState", UserWidgetState);
    }
};

} // namespace Common::Save
