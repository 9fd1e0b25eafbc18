#pragma once
#include "Core/UI/FlyTexts/UIFlyView.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"

#include <glm/vec3.hpp>

#include <string>

namespace Core::UI::FlyTexts {

// Lets the battle's services show flying texts without holding the run window: each call goes to
// the fly view of the open window that carries one, and does nothing while none is open.
class UIFlyViewService {
public:
    using Deps = engine::di::Deps<::UI::UIMainService>;
    explicit UIFlyViewService(::UI::UIMainService& uiMainService) : _uiMainService(uiMainService) {}

    void ShowFlyText(const glm::vec3& worldPosition, const std::string& text);
    void ShowDamage(const glm::vec3& worldPosition, const std::string& text);
    // "+" and the value cut to a whole number.
    void ShowHeal(const glm::vec3& worldPosition, float value);
    void ShowInstantKill(const glm::vec3& worldPosition);
    void ShowDodge(const glm::vec3& worldPosition);
    void ShowCanNotChangeSpeedHint(const glm::vec3& screenPosition);

private:
    [[nodiscard]] UIFlyView* FindView() const;

    ::UI::UIMainService& _uiMainService;
};

} // namespace Core::UI::FlyTexts
