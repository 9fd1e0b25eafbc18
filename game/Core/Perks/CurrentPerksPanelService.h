#pragma once
#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

namespace engine::di {
class Container;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace UI {
class UIMainService;
}

namespace Core::Perks {

// Fills the panel of a newly opened perks window once, with the perks taken during the run: the
// living character's, else those kept from the last character destroyed.
class CurrentPerksPanelService final : public engine::di::ITickable {
public:
    // The container gives the character's holder, which the battle binds.
    using Deps = engine::di::Deps<engine::di::Container, ::UI::UIMainService, ::Common::Ecs::Shared::SharedDataProvider>;
    CurrentPerksPanelService(engine::di::Container& container, ::UI::UIMainService& uiMainService,
                             ::Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _container(container), _uiMainService(uiMainService), _sharedDataProvider(sharedDataProvider) {}

    void Tick() override;

private:
    engine::di::Container& _container;
    ::UI::UIMainService& _uiMainService;
    ::Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

// Opens the perks window unless one is open.
class CurrentPerksWindowService {
public:
    using Deps = engine::di::Deps<::UI::UIMainService>;
    explicit CurrentPerksWindowService(::UI::UIMainService& uiMainService) : _uiMainService(uiMainService) {}

    void ShowWindow();

private:
    ::UI::UIMainService& _uiMainService;
};

} // namespace Core::Perks
