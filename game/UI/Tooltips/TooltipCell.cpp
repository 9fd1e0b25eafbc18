/*
 * Runs a tooltip's short life and registers the template it is made from. The template calls
 * Setup, the owner then calls Init and SetContent, and the end of the animation leads to
 * EndAnimation, which tells the owner and destroys the object.
 */
#include "UI/Tooltips/TooltipCell.h"

#include "Common/Tweens/TweenDescriptions.h"
#include "UI/UIMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

#include <memory>

namespace UI::Tooltips {

void TooltipCell::Setup(engine::ui::Text* text, std::shared_ptr<const Common::Tweens::TweenData> tweenData) {
    _text = engine::scene::Handle<engine::ui::Text>(text);
    _tweenData = std::move(tweenData);
}

void TooltipCell::SetContent(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
    if (!_tweenData) {
        EndAnimation();
        return;
    }
    // The animation lives in the cell because its end callback captures this; a second SetContent
    // replaces it.
    _tweenAnimation.emplace(_tweenData->CreateLogic(_tweens));
    _tweenAnimation->Play([this] { EndAnimation(); });
}

void TooltipCell::EndAnimation() {
    // Lets the end be reported only once, however often this is called.
    if (_ended) return;
    _ended = true;
    // The owner is told before Destroy, while the reference it receives is still valid.
    if (_onDestroyed) _onDestroyed(*this);
    GetObject().Destroy();
}

void TooltipCell::OnDestroy() {
    // Covers an object destroyed in mid-animation, whose end callback still refers to this cell.
    if (_tweenAnimation) _tweenAnimation->Clear();
}

void RegisterTooltipCell(UIMain& uiMain, engine::tween::TweenManager& tweens) {
    uiMain.Templates().Register(TooltipCellTemplate, [&tweens](engine::scene::SceneObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SizeDelta = {520, 80};
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        // A message, not a control: taps go through to what lies below.
        group.BlocksRaycasts = false;
        auto& text = root.AddComponent<engine::ui::Text>();
        auto rise = std::make_shared<Common::Tweens::AnchorMove>(&rect, glm::vec3(0, 120, 0), 1.0F);
        rise->SetFrom(glm::vec3(0));
        auto fade = std::make_shared<Common::Tweens::Fade>(&group, 0.0F, 0.4F);
        fade->SetFrom(1);
        fade->SetDelay(0.6F);
        auto animation = std::make_shared<Common::Tweens::Group>(Common::Tweens::GroupType::Parallel);
        // Both tweens start together; the fade's delay of 0.6 and length of 0.4 make it finish
        // with the rise at 1.0.
        animation->Add(std::move(rise)).Add(std::move(fade));
        root.AddComponent<TooltipCell>(tweens).Setup(&text, std::move(animation));
    });
}

} // namespace UI::Tooltips
