/*
 * Holds the tutorial progress as plain flags plus one list of names, with no logic that orders or
 * checks them. A new state starts with each flag false and the list empty. Fields hands the
 * members to a visitor under string keys, and equality compares them member by member. A member
 * added here joins the comparison by itself but reaches visitors only through its own line in
 * Fields.
 */
#pragma once
#include <string>
#include <vector>

namespace Common::Tutorials {

// Which guided moments the player has already seen.
struct TutorialState {
    bool FirstLoadGameplay = false;
    // Unlocking and the end of its animation are separate flags, so a state can hold a tab that is
    // unlocked while its animation has not ended yet (true, false).
    bool TalentsTabUnlocked = false;
    bool TalentsTabUnlockAnimationEnded = false;
    bool FirstBuyTalentTutorialCompleted = false;
    bool ShopTabUnlocked = false;
    bool ShopTabUnlockAnimationEnded = false;
    bool FirstOpenShopChestTutorialCompleted = false;
    bool EquipmentTabUnlocked = false;
    bool EquipmentTabUnlockAnimationEnded = false;
    bool FirstEquipTutorialCompleted = false;
    bool FirstPlaceFigureToFieldTutorialCompleted = false;
    // Analytics names whose start event was sent, so it is sent once per record.
    std::vector<std::string> SendStartSequenceAnalyticsEvents;
    bool WasFirstStartAutoBattleButtonClicked = false;
    bool WasFirstEndAutoBattleButtonClicked = false;
    bool WasFirstEndQuadrelButtonClicked = false;
    bool WasShowAutoBattleIntroduction = false;

    // The list compares in order, so {"A", "B"} and {"B", "A"} make two states unequal.
    bool operator==(const TutorialState&) const = default;

    // Members go out as non-const references, so a visitor may fill them as well as read them.
    template <class V>
    void Fields(V& v) {
        v("FirstLoadGameplay", FirstLoadGameplay);
        v("TalentsTabUnlocked", TalentsTabUnlocked);
        v("TalentsTabUnlockAnimationEnded", TalentsTabUnlockAnimationEnded);
        v("FirstBuyTalentTutorialCompleted", FirstBuyTalentTutorialCompleted);
        v("ShopTabUnlocked", ShopTabUnlocked);
        v("ShopTabUnlockAnimationEnded", ShopTabUnlockAnimationEnded);
        v("FirstOpenShopChestTutorialCompleted", FirstOpenShopChestTutorialCompleted);
        v("EquipmentTabUnlocked", EquipmentTabUnlocked);
        v("EquipmentTabUnlockAnimationEnded", EquipmentTabUnlockAnimationEnded);
        v("FirstEquipTutorialCompleted", FirstEquipTutorialCompleted);
        v("FirstPlaceFigureToFieldTutorialCompleted", FirstPlaceFigureToFieldTutorialCompleted);
        v("SendStartSequenceAnalyticsEvents", SendStartSequenceAnalyticsEvents);
        v("WasFirstStartAutoBattleButtonClicked", WasFirstStartAutoBattleButtonClicked);
        v("WasFirstEndAutoBattleButtonClicked", WasFirstEndAutoBattleButtonClicked);
        v("WasFirstEndQuadrelButtonClicked", WasFirstEndQuadrelButtonClicked);
        v("WasShowAutoBattleIntroduction", WasShowAutoBattleIntroduction);
    }
};

} // namespace Common::Tutorials
