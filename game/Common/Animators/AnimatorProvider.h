#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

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

// Plays the state of that name on its animator.
class DefaultAnimatorProvider final : public AnimatorProvider {
public:
    DefaultAnimatorProvider() = default;
    explicit DefaultAnimatorProvider(engine::animation::Animator* animator) : _animator(animator) {}

    void PlayAnimation(std::string_view animationName) override {
        if (auto* animator = _animator.Get()) animator->Play(animationName);
    }
    void SetAnimator(engine::animation::Animator* animator) { _animator = engine::scene::Handle(animator); }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        // A copy of a template points at nothing of the copy yet; the template's builder sets it.
        return std::make_unique<DefaultAnimatorProvider>();
    }

private:
    engine::scene::Handle<engine::animation::Animator> _animator;
};

} // namespace Common::Animators
