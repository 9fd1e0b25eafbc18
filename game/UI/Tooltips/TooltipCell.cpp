#include "UI/Tooltips/TooltipCell.h"

#include "engine/scene/SceneObject.h"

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
    _tweenAnimation.emplace(_tweenData->CreateLogic(_tweens));
    _tweenAnimation->Play([this] { EndAnimation(); });
}

void TooltipCell::EndAnimation() {
    if (_ended) return;
    _ended = true;
    if (_onDestroyed) _onDestroyed(*this);
    GetObject().Destroy();
}

void TooltipCell::OnDestroy() {
    if (_tweenAnimation) _tweenAnimation->Clear();
}

} // namespace UI::Tooltips
