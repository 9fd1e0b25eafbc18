#pragma once
#include "Common/Ecs/Rewards/Hints/RewardHintData.h"
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class Button;
class Text;
}
namespace UI {
class UIMain;
}

namespace Common::Ecs::Rewards::Hints::UI {

inline constexpr const char* RewardHintPanelTemplate = "RewardHintPanel";

// The hint's title and description.
class UIRewardHint final : public engine::scene::Component {
public:
    void Setup(engine::ui::Text* titleText, engine::ui::Text* descriptionText);
    // Without a colour the title keeps the one it has.
    void SetContent(const RewardHintData& data);

private:
    engine::scene::Handle<engine::ui::Text> _titleText;
    engine::scene::Handle<engine::ui::Text> _descriptionText;
};

// A small pop-up placed at the tapped cell; hidden (and so destroyed) by its close button.
class RewardHintPanel final : public ::UI::UIComponent {
public:
    void Setup(UIRewardHint* hintCell, engine::ui::Button* closeButton);
    // position: the tapped cell's screen point; the hint cell is moved there unchanged.
    void SetContent(const RewardHintData& hintData, glm::vec2 position);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    engine::scene::Handle<UIRewardHint> _hintCell;
    engine::scene::Handle<engine::ui::Button> _closeButton;
    engine::core::ScopedConnection _closeClick;
};

// The hint pop-up's template, built in code: a dimmed full-screen close button under a framed cell.
void RegisterRewardHintPanel(::UI::UIMain& uiMain);

} // namespace Common::Ecs::Rewards::Hints::UI
