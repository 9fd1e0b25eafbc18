#pragma once
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/ecs/IEcsSystem.h"

namespace UI {

// Opens and shows the scene's main window TWindow when the scene's systems start.
template <class TWindow>
class UIInitSystem final : public engine::ecs::IEcsInitSystem {
public:
    using Deps = engine::di::Deps<UIMainService>;
    explicit UIInitSystem(UIMainService& uiMainService) : _uiMainService(uiMainService) {}

    void Init(engine::ecs::Systems& /*systems*/) override { _uiMainService.Get<TWindow>().Show(); }

private:
    UIMainService& _uiMainService;
};

} // namespace UI
