/*
 * Plays one of three board texts on request and switches each text's object off again once its
 * animation is over. An Animate call wakes the text's object and starts its named state; from then
 * on LateUpdate alone decides from the animator whether the object stays on. BuildQuadrelTexts
 * makes the objects and hands their animators to Setup, which must run before a text can play.
 */
#include "Core/UI/Quadrels/UIQuadrelTexts.h"

#include "UI/WindowParts.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Core::UI {

void UIQuadrelTexts::Setup(const Parts& parts) {
    _goodTextAnimator = engine::scene::Handle(parts.GoodTextAnimator);
    _goodTextAnimationName = parts.GoodTextAnimationName;
    _perfectTextAnimator = engine::scene::Handle(parts.PerfectTextAnimator);
    _perfectTextAnimationName = parts.PerfectTextAnimationName;
    _noMovesTextAnimator = engine::scene::Handle(parts.NoMovesTextAnimator);
    _noMovesTextAnimationName = parts.NoMovesTextAnimationName;
}

void UIQuadrelTexts::Animate(const engine::scene::Handle<engine::animation::Animator>& animator, const std::string& name) {
    auto* target = animator.Get();
    if (target == nullptr) return;
    // The text's object wakes first so its animator runs.
    target->GetObject().SetActive(true);
    target->Play(name);
}

void UIQuadrelTexts::LateUpdate() {
    const auto show = [](const engine::scene::Handle<engine::animation::Animator>& animator, const std::string& name) {
        auto* target = animator.Get();
        if (target == nullptr) return;
        // Both tests are needed: a text counts as over when its animator has left the state, and
        // also when it is still there at time 1 or later. At 0.5 the object stays on, at 1.0 it
        // goes off.
        const bool playing = target->IsInState(name) && target->GetNormalizedTime() < 1;
        if (target->GetObject().IsActiveSelf() != playing) target->GetObject().SetActive(playing);
    };
    show(_goodTextAnimator, _goodTextAnimationName);
    show(_perfectTextAnimator, _perfectTextAnimationName);
    show(_noMovesTextAnimator, _noMovesTextAnimationName);
}

namespace {

constexpr const char* ShowStateName = "Show";

// One controller is built on the first call and shared by the three animators; it is const because
// a change would reach them all.
std::shared_ptr<const engine::animation::AnimatorController> TextController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::animation::AnimatorController>();
        made->States.push_back({"Idle", 1, true, 1, {}});
        made->States.push_back({ShowStateName, 1.2F, false, 1, {}});
        // Leads back to the resting state, in which LateUpdate keeps the object off.
        made->Transitions.push_back({ShowStateName, "Idle", ""});
        made->DefaultState = "Idle";
        return made;
    }();
    return controller;
}

engine::animation::Animator& AnimatedText(engine::scene::SceneObject& parent, const char* name, const char* text,
                                          glm::vec2 position) {
    auto& label = ::UI::WindowParts::Label(parent, name, {600, 90}, position, 64, text);
    auto& animator = label.GetObject().AddComponent<engine::animation::Animator>(TextController());
    // Off from the start, so the text does not appear before Animate wakes it.
    label.GetObject().SetActive(false);
    return animator;
}

} // namespace

UIQuadrelTexts& BuildQuadrelTexts(engine::scene::SceneObject& parent) {
    auto& object = parent.CreateChild("QuadrelTexts");
    auto& texts = object.AddComponent<UIQuadrelTexts>();
    UIQuadrelTexts::Parts parts;
    parts.GoodTextAnimator = &AnimatedText(object, "GoodText", "Good!", {0, 120});
    // Must equal a state name in TextController, since LateUpdate compares the animator's state
    // with it.
    parts.GoodTextAnimationName = ShowStateName;
    parts.PerfectTextAnimator = &AnimatedText(object, "PerfectText", "Perfect!", {0, 120});
    parts.PerfectTextAnimationName = ShowStateName;
    parts.NoMovesTextAnimator = &AnimatedText(object, "NoMovesText", "No moves!", {0, 120});
    parts.NoMovesTextAnimationName = ShowStateName;
    texts.Setup(parts);
    return texts;
}

} // namespace Core::UI
