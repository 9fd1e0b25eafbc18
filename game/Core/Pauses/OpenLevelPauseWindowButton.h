#pragma once
#include "Core/Pauses/LevelPauseWindowService.h"
#include "UI/UIMainService.h"

#include "engine/core/Signal.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Core::Pauses {

// The run window's pause button: it only records the click; the opener service acts on it.
class OpenLevelPauseWindowButton final : public engine::scene::Component {
public:
    // Set by a click, cleared by the service.
    bool WasButtonClicked = false;

    // The button may be absent.
    void Setup(engine::ui::Button* button);

private:
    engine::scene::Handle<engine::ui::Button> _button;
    engine::core::ScopedConnection _clicked;
};

// A window that carries the pause button.
class IOpenLevelPauseWindowButtonHolder {
public:
    virtual ~IOpenLevelPauseWindowButtonHolder() = default;
    [[nodiscard]] virtual OpenLevelPauseWindowButton* GetOpenLevelPauseWindowButton() const = 0;
};

// Each tick: a recorded click on the first open holder's pause button opens the pause window;
// clicks while it is open are consumed and do nothing more.
class OpenLevelPauseWindowButtonService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, LevelPauseWindowService>;
    OpenLevelPauseWindowButtonService(::UI::UIMainService& uiMainService, LevelPauseWindowService& levelPauseWindowService)
        : _uiMainService(uiMainService), _levelPauseWindowService(levelPauseWindowService) {}

    void Tick() override;

private:
    ::UI::UIMainService& _uiMainService;
    LevelPauseWindowService& _levelPauseWindowService;
};

} // namespace Core::Pauses
