#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine::scene {
class SceneObject;
}

namespace Core::UI {

// The board's texts over the grid: "Good!" after a line, "Perfect!" after more at once, "No moves!"
// when the board makes room by itself. Each text shows while its animator plays its named state.
class UIQuadrelTexts final : public engine::scene::Component {
public:
    struct Parts {
        engine::animation::Animator* GoodTextAnimator = nullptr;
        std::string GoodTextAnimationName;
        engine::animation::Animator* PerfectTextAnimator = nullptr;
        std::string PerfectTextAnimationName;
        engine::animation::Animator* NoMovesTextAnimator = nullptr;
        std::string NoMovesTextAnimationName;
    };
    void Setup(const Parts& parts);

    void AnimateGoodText() { Animate(_goodTextAnimator, _goodTextAnimationName); }
    void AnimatePerfectText() { Animate(_perfectTextAnimator, _perfectTextAnimationName); }
    void AnimateNoMovesText() { Animate(_noMovesTextAnimator, _noMovesTextAnimationName); }

    [[nodiscard]] engine::animation::Animator* GoodTextAnimator() const { return _goodTextAnimator.Get(); }
    [[nodiscard]] engine::animation::Animator* PerfectTextAnimator() const { return _perfectTextAnimator.Get(); }
    [[nodiscard]] engine::animation::Animator* NoMovesTextAnimator() const { return _noMovesTextAnimator.Get(); }
    [[nodiscard]] const std::string& GoodTextAnimationName() const { return _goodTextAnimationName; }
    [[nodiscard]] const std::string& PerfectTextAnimationName() const { return _perfectTextAnimationName; }
    [[nodiscard]] const std::string& NoMovesTextAnimationName() const { return _noMovesTextAnimationName; }

    // Each text's object is on only while its animation plays.
    void LateUpdate() override;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<UIQuadrelTexts>(*this);
    }

private:
    static void Animate(const engine::scene::Handle<engine::animation::Animator>& animator, const std::string& name);

    engine::scene::Handle<engine::animation::Animator> _goodTextAnimator;
    std::string _goodTextAnimationName;
    engine::scene::Handle<engine::animation::Animator> _perfectTextAnimator;
    std::string _perfectTextAnimationName;
    engine::scene::Handle<engine::animation::Animator> _noMovesTextAnimator;
    std::string _noMovesTextAnimationName;
};

class IGetQuadrelTexts {
public:
    virtual ~IGetQuadrelTexts() = default;
    [[nodiscard]] virtual UIQuadrelTexts* GetQuadrelTexts() const = 0;
};

// The three texts over the middle of the screen, hidden until played.
UIQuadrelTexts& BuildQuadrelTexts(engine::scene::SceneObject& parent);

} // namespace Core::UI
