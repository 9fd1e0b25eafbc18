#pragma once
#include "Common/Tutorials/TutorialSequenceData.h"
#include "Core/Conditions/Condition.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Common::Tutorials {

// The lobby's navigation tabs; tuning stores the number.
enum class NavigationPanelType { Unknown = 0, Shop = 1, Equipment = 2, Adventure = 3, Talents = 4, Chests = 5 };

// Tuning of the guided first actions, stored in the resources as "TutorialSettings". Every sequence
// and unlock condition may be absent.
struct TutorialSettings {
    // Writes the sequences' step lines to the log.
    bool IsDebugging = false;
    // A highlighted element sorts here, above the blackout.
    int TutorialCanvasSortingOrder = 2;
    float ShowAutoBattleButtonTutorialViewDelay = 3;
    NavigationPanelType TalentTabUnlockNavigationPanelType = NavigationPanelType::Adventure;
    NavigationPanelType ShopTabUnlockNavigationPanelType = NavigationPanelType::Adventure;
    NavigationPanelType EquipmentTabUnlockNavigationPanelType = NavigationPanelType::Adventure;
    std::shared_ptr<Core::Conditions::Condition> TalentTabUnlockCondition;
    std::shared_ptr<Core::Conditions::Condition> ShopTabUnlockCondition;
    std::shared_ptr<Core::Conditions::Condition> EquipmentTabUnlockCondition;
    std::shared_ptr<TutorialSequenceData> FirstBuyTalentTutorialSequenceData;
    std::shared_ptr<TutorialSequenceData> FirstOpenShopChestTutorialSequenceData;
    std::shared_ptr<TutorialSequenceData> FirstEquipTutorialSequenceData;
    std::shared_ptr<TutorialSequenceData> FirstPlaceFigureToFieldTutorialSequenceData;
    // Template of the board's figure while the place-figure tutorial runs; empty: none.
    std::string FigurePrefab;
    // Board cells filled for the place-figure tutorial.
    std::vector<glm::ivec2> StartCompletedCells;

    template <class V>
    void Fields(V& v) {
        v("IsDebugging", IsDebugging);
        v("TutorialCanvasSortingOrder", TutorialCanvasSortingOrder);
        v("ShowAutoBattleButtonTutorialViewDelay", ShowAutoBattleButtonTutorialViewDelay);
        v("TalentTabUnlockNavigationPanelType", TalentTabUnlockNavigationPanelType);
        v("ShopTabUnlockNavigationPanelType", ShopTabUnlockNavigationPanelType);
        v("EquipmentTabUnlockNavigationPanelType", EquipmentTabUnlockNavigationPanelType);
        v("TalentTabUnlockCondition", TalentTabUnlockCondition);
        v("ShopTabUnlockCondition", ShopTabUnlockCondition);
        v("EquipmentTabUnlockCondition", EquipmentTabUnlockCondition);
        v("FirstBuyTalentTutorialSequenceData", FirstBuyTalentTutorialSequenceData);
        v("FirstOpenShopChestTutorialSequenceData", FirstOpenShopChestTutorialSequenceData);
        v("FirstEquipTutorialSequenceData", FirstEquipTutorialSequenceData);
        v("FirstPlaceFigureToFieldTutorialSequenceData", FirstPlaceFigureToFieldTutorialSequenceData);
        v("FigurePrefab", FigurePrefab);
        v("StartCompletedCells", StartCompletedCells);
    }
};

} // namespace Common::Tutorials
