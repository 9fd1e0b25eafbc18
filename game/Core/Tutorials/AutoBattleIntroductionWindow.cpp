#include "Core/Tutorials/AutoBattleIntroductionWindow.h"

#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <utility>

namespace Core::Tutorials {

namespace {

constexpr int IntroductionSortingOrder = 20;

// Characters, not bytes: a UTF-8 continuation byte adds none.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
    }
    return count;
}

} // namespace

void AutoBattleIntroductionWindow::Setup(engine::ui::Text* animationText, engine::ui::Button* closeButton,
                                         engine::scene::Transform* panelDummy, engine::scene::SceneObject* exitView,
                                         float textTypingSpeed) {
    _animationText = engine::scene::Handle(animationText);
    _closeButton = engine::scene::Handle(closeButton);
    _panelDummy = engine::scene::Handle(panelDummy);
    _exitView = engine::scene::ObjectHandle(exitView);
    _textTypingSpeed = textTypingSpeed;
}

void AutoBattleIntroductionWindow::Init(std::function<void()> onCloseButtonClicked) {
    _onCloseButtonClicked = std::move(onCloseButtonClicked);
}

void AutoBattleIntroductionWindow::Construct(engine::di::Container& container) {
    _tweens = &container.Resolve<engine::tween::TweenManager>();
}

void AutoBattleIntroductionWindow::Awake() {
    if (auto* button = _closeButton.Get()) {
        // The callback hides this window: run a copy.
        _closeClick = button->OnClick.Connect([this] {
            if (auto callback = _onCloseButtonClicked) callback();
        });
    }
    SetExitViewActive(false);
    if (auto* text = _animationText.Get()) {
        _fullText = text->GetText();
        text->SetText({});
    }
}

void AutoBattleIntroductionWindow::OnShowStarted() {
    ::UI::UIComponent::OnShowStarted();
    SetExitViewActive(false);
}

void AutoBattleIntroductionWindow::OnShowEnded() {
    ::UI::UIComponent::OnShowEnded();
    _textTypingTween.Kill();
    auto* text = _animationText.Get();
    if (text == nullptr) return;
    text->SetText({});
    if (_tweens == nullptr) {
        // Made outside a scene's container: nothing types, the text stands whole.
        text->SetText(_fullText);
        SetExitViewActive(true);
        return;
    }
    _textTypingTween = engine::ui::TypeText(*_tweens, *text, _fullText, TypingTime());
    _textTypingTween.SetEase(engine::tween::Ease::Linear);
    _textTypingTween.OnComplete([this] { SetExitViewActive(true); });
}

float AutoBattleIntroductionWindow::TypingTime() const {
    return _textTypingSpeed * static_cast<float>(CharacterCount(_fullText));
}

void AutoBattleIntroductionWindow::SetPanelScreenPoint(const glm::vec3& point) {
    auto* panel = _panelDummy.Get();
    auto* rect = panel != nullptr ? panel->GetObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rect != nullptr) rect->SetPosition({point.x, point.y});
}

void AutoBattleIntroductionWindow::OnDestroy() {
    _closeClick.Disconnect();
    _textTypingTween.Kill();
    ::UI::UIComponent::OnDestroy();
}

void AutoBattleIntroductionWindow::SetExitViewActive(bool active) {
    if (auto* exitView = _exitView.Get()) exitView->SetActive(active);
}

void RegisterAutoBattleIntroductionWindow(::UI::UIMain& uiMain) {
    using namespace ::UI::WindowParts;
    uiMain.AddPrefab<AutoBattleIntroductionWindow>("AutoBattleIntroductionWindow", [](engine::scene::SceneObject& root) {
        // Over the run window, under the pop-ups.
        root.AddComponent<engine::ui::Canvas>().SortingOrder = IntroductionSortingOrder;
        // The panel's pointer follows the character; the bubble sits below its feet and to its right,
        // on screen also beside a character at the edge, and leaves the battle panel above uncovered.
        auto& panel = root.CreateChild("Panel");
        Rect(panel, {560, 300});
        panel.GetComponent<engine::ui::RectTransform>()->Pivot = {0, 1.2F};
        // Taps pass the panel: the run's buttons below stay reachable while it is open.
        Frame(panel, "panel", PanelColor);
        auto& text = Label(panel, "Text", {520, 220}, {0, 20}, 32,
                           "Your hero fights each battle alone. After a win, fill lines on the puzzle board to grow "
                           "stronger for the next battle.");
        auto& exitView = panel.CreateChild("ExitView");
        Rect(exitView, {520, 50}, {0, -120});
        exitView.AddComponent<engine::ui::Text>().SetText("Ready when you are!");
        // Path the scripts tap: AutoBattleIntroductionWindow/CloseButton; under the bubble, where the
        // run's buttons wait (none shows while the window is open).
        auto& close = PictureButton(root, "CloseButton", "button_ok", {320, 96}, {0, -440}, "Let's go");
        root.AddComponent<AutoBattleIntroductionWindow>().Setup(&text, &close, &panel.GetTransform(), &exitView);
    });
}

} // namespace Core::Tutorials
