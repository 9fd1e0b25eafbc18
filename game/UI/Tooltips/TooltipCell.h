#pragma once
#include "Common/Tweens/TweenAnimation.h"
#include "Common/Tweens/TweenData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::tween {
class TweenManager;
}

namespace UI {
class UIMain;
}

namespace UI::Tooltips {

// The template name of the lobby's tooltip, as the tooltips config names it.
inline constexpr const char* TooltipCellTemplate = "TooltipCell";

// One tooltip: a label that plays its animation once and then removes itself.
class TooltipCell final : public engine::scene::Component {
public:
    using DestroyedCallback = std::function<void(TooltipCell&)>;

    explicit TooltipCell(engine::tween::TweenManager& tweens) : _tweens(tweens) {}

    // The label and the animation description, set by the cell's template.
    void Setup(engine::ui::Text* text, std::shared_ptr<const Common::Tweens::TweenData> tweenData);
    // Stores what the cell tells when its animation has ended.
    void Init(DestroyedCallback onDestroyed) { _onDestroyed = std::move(onDestroyed); }
    // Sets the label and starts the animation; a cell without one ends at once.
    void SetContent(const std::string& text);
    // Tells the owner and destroys the cell's object.
    void EndAnimation();

    [[nodiscard]] engine::ui::Text* GetText() const { return _text.Get(); }
    void OnDestroy() override;

private:
    engine::tween::TweenManager& _tweens;
    engine::scene::Handle<engine::ui::Text> _text;
    std::shared_ptr<const Common::Tweens::TweenData> _tweenData;
    DestroyedCallback _onDestroyed;
    std::optional<Common::Tweens::TweenAnimation> _tweenAnimation;
    bool _ended = false;
};

// The lobby's tooltip: a label that rises and fades out, then removes itself.
void RegisterTooltipCell(UIMain& uiMain, engine::tween::TweenManager& tweens);

} // namespace UI::Tooltips
