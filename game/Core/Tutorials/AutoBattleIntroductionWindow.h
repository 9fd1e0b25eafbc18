#pragma once
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class Button;
class Text;
}

namespace Core::Tutorials {

// The first run's introduction beside the character: its text types itself out, then the exit view
// shows; the close button works from the start and is the only way on.
class AutoBattleIntroductionWindow final : public ::UI::UIComponent {
public:
    static constexpr float DefaultTextTypingSpeed = 0.05F;

    // The window's parts, from its template; any may be absent. The text's content is the text typed.
    void Setup(engine::ui::Text* animationText, engine::ui::Button* closeButton, engine::scene::Transform* panelDummy,
               engine::scene::SceneObject* exitView, float textTypingSpeed = DefaultTextTypingSpeed);
    void Init(std::function<void()> onCloseButtonClicked);
    // Moves the panel's pointer to the screen point.
    void SetPanelScreenPoint(const glm::vec3& point);

    void Construct(engine::di::Container& container) override;
    void Awake() override;
    void OnShowStarted() override;
    void OnShowEnded() override;
    void OnDestroy() override;

    [[nodiscard]] const std::string& FullText() const { return _fullText; }
    // Seconds the full text takes to type: the typing speed for each character.
    [[nodiscard]] float TypingTime() const;

private:
    void SetExitViewActive(bool active);

    engine::scene::Handle<engine::ui::Text> _animationText;
    float _textTypingSpeed = DefaultTextTypingSpeed;
    engine::scene::Handle<engine::ui::Button> _closeButton;
    engine::scene::Handle<engine::scene::Transform> _panelDummy;
    engine::scene::ObjectHandle _exitView;
    std::string _fullText;
    engine::tween::TweenHandle _textTypingTween;
    std::function<void()> _onCloseButtonClicked;
    engine::core::ScopedConnection _closeClick;
    engine::tween::TweenManager* _tweens = nullptr;
};

// The introduction window's template on the run scene's host: a speech panel with about 120
// characters on how battles and boards take turns, and AutoBattleIntroductionWindow/CloseButton.
void RegisterAutoBattleIntroductionWindow(::UI::UIMain& uiMain);

} // namespace Core::Tutorials
