/*
 * Forwards each request to the fly view of whichever open window offers one. The view is looked up
 * again on every call and not kept, so a window closed or reopened between calls leaves no stale
 * pointer here.
 */
#include "Core/UI/FlyTexts/UIFlyViewService.h"

namespace Core::UI::FlyTexts {

// Null has two sources, no open window of this kind or a window that returns no view, and the
// callers treat both alike.
UIFlyView* UIFlyViewService::FindView() const {
    IGetUIFlyView* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return nullptr;
    return holder->GetUIFlyView();
}

// Ends in ShowText, so it uses the damage template.
void UIFlyViewService::ShowFlyText(const glm::vec3& worldPosition, const std::string& text) {
    if (auto* view = FindView()) view->ShowText(worldPosition, text);
}

void UIFlyViewService::ShowDamage(const glm::vec3& worldPosition, const std::string& text) {
    if (auto* view = FindView()) view->ShowDamage(worldPosition, text);
}

void UIFlyViewService::ShowHeal(const glm::vec3& worldPosition, float value) {
    if (auto* view = FindView()) view->ShowHeal(worldPosition, value);
}

void UIFlyViewService::ShowInstantKill(const glm::vec3& worldPosition) {
    if (auto* view = FindView()) view->ShowInstantKill(worldPosition);
}

void UIFlyViewService::ShowDodge(const glm::vec3& worldPosition) {
    if (auto* view = FindView()) view->ShowDodge(worldPosition);
}

void UIFlyViewService::ShowCanNotChangeSpeedHint(const glm::vec3& screenPosition) {
    if (auto* view = FindView()) view->ShowCanNotChangeSpeedHint(screenPosition);
}

} // namespace Core::UI::FlyTexts
