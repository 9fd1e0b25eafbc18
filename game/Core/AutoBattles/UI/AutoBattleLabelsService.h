#pragma once
#include "engine/di/Deps.h"

namespace UI {
class UIMainService;
}

namespace Core::AutoBattles::UI {

// Plays the battle's banners on the open window that carries them; nothing while none is open.
class AutoBattleLabelsService {
public:
    using Deps = engine::di::Deps<::UI::UIMainService>;
    explicit AutoBattleLabelsService(::UI::UIMainService& uiMainService) : _uiMainService(uiMainService) {}

    void TryShowFightLabel();
    void TryShowBossFightLabel();

private:
    ::UI::UIMainService& _uiMainService;
};

} // namespace Core::AutoBattles::UI
