#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>
#include <string_view>

namespace Common::Animators {

// How a unit plays its named animation states; replaceable per template.
class AnimatorProvider : public engine::scene::Component {
public:
    virtual void PlayAnimation(std::string_view animationName) = 0;

protected:
    AnimatorProvider() = default;
    AnimatorProvider(const AnimatorProvider& other) = default;
};

// Plays the state of that name on its animator. A copy of a stored template plays the copy's own
// animator; a template copy without one logs an error.
class DefaultAnimatorProvider final : public AnimatorProvider, public engine::scene::ITemplateLinked {
public:
    DefaultAnimatorProvider() = default;
    explicit DefaultAnimatorProvider(engine::animation::Animator* animator) : _animator(animator) {}

    void PlayAnimation(std::string_view animationName) override {
        if (auto* animator = _animator.Get()) animator->Play(animationName);
    }
    void SetAnimator(engine::animation::Animator* animator) { _animator = engine::scene::Handle(animator); }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        // A copy never drives the template's animator; a template instance links it to its own.
        auto copy = std::make_unique<DefaultAnimatorProvider>();
        copy->_templateAnimator = _animator;
        return copy;
    }
    void LinkCopy(const engine::scene::TemplateCopy& copy) override;

private:
    engine::scene::Handle<engine::animation::Animator> _animator;
    engine::scene::Handle<engine::animation::Animator> _templateAnimator;
};

} // namespace Common::Animators
