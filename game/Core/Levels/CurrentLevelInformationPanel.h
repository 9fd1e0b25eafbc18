#pragma once
#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine::ui {
class Text;
}
namespace UI {
class UIMainService;
}

namespace Core::Levels {

class LevelUtils;

// The lobby's line about the current chapter: its title and the most battles won in one run.
class CurrentLevelInformationPanel final : public engine::scene::Component {
public:
    void Setup(engine::ui::Text* levelTitleText, engine::ui::Text* maxCompletedBattlesText);
    void SetContent(const std::string& levelTitle, int maxCompletedBattles);
    void Init() { _wasInit = true; }
    [[nodiscard]] bool WasInit() const { return _wasInit; }

    std::string MaxCompletedBattlesTextFormat = "Battles Finished: {0}";

private:
    engine::scene::Handle<engine::ui::Text> _levelTitleText;
    engine::scene::Handle<engine::ui::Text> _maxCompletedBattlesText;
    bool _wasInit = false;
};

// A window that carries the panel.
class ICurrentLevelInformationPanelHolder {
public:
    virtual ~ICurrentLevelInformationPanelHolder() = default;
    // Null when the window has none (or it is gone).
    [[nodiscard]] virtual CurrentLevelInformationPanel* GetCurrentLevelInformationPanel() const = 0;
};

// Fills each new panel once, as soon as an open window shows one.
class CurrentLevelInformationPanelService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, LevelUtils>;
    CurrentLevelInformationPanelService(::UI::UIMainService& uiMainService, LevelUtils& levelUtils)
        : _uiMainService(uiMainService), _levelUtils(levelUtils) {}

    void Tick() override;

private:
    ::UI::UIMainService& _uiMainService;
    LevelUtils& _levelUtils;
};

} // namespace Core::Levels
