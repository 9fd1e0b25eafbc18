/*
 * Looks for the open window with banners afresh at each call and forwards to its labels, so no
 * window is remembered between calls.
 */
#include "Core/AutoBattles/UI/AutoBattleLabelsService.h"

#include "Core/AutoBattles/UI/AutoBattleLabels.h"
#include "UI/UIMainService.h"

namespace Core::AutoBattles::UI {

namespace {

AutoBattleLabels* FindLabels(const ::UI::UIMainService& uiMainService) {
    IAutoBattleLabelsHolder* holder = nullptr;
    if (!uiMainService.TryGetOpen(holder)) return nullptr;
    // This may be null for a window without banners; both callers test for it.
    return holder->GetAutoBattleLabels();
}

} // namespace

void AutoBattleLabelsService::TryShowFightLabel() {
    if (auto* labels = FindLabels(_uiMainService)) labels->TryShowFightLabel();
}

void AutoBattleLabelsService::TryShowBossFightLabel() {
    if (auto* labels = FindLabels(_uiMainService)) labels->TryShowBossFightLabel();
}

} // namespace Core::AutoBattles::UI
