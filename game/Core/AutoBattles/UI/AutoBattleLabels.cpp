/*
 * Plays the battle's banners through small animators with a hidden and a shown state.
 * BuildAutoBattleLabels makes one animator per banner, and AutoBattleLabels sets the trigger on
 * the wanted one. A UILabelBanner next to each animator reads the state in Update, switches the
 * banner object on or off and sets its alpha. The caller and the animator meet only through the
 * trigger's name, so both sides must use the same string.
 */
#include "Core/AutoBattles/UI/AutoBattleLabels.h"

#include "UI/WindowParts.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace Core::AutoBattles::UI {

using engine::scene::SceneObject;
using namespace ::UI::WindowParts;

void AutoBattleLabels::Setup(engine::animation::Animator* showFightAnimator,
                             engine::animation::Animator* showBossFightAnimator, std::string showFightTriggerName,
                             std::string showBossFightTriggerName) {
    _showFightAnimator = engine::scene::Handle(showFightAnimator);
    _showBossFightAnimator = engine::scene::Handle(showBossFightAnimator);
    _showFightLabelAnimationTriggerName = std::move(showFightTriggerName);
    _showBossFightLabelAnimationTriggerName = std::move(showBossFightTriggerName);
}

void AutoBattleLabels::TryShowFightLabel() { TryShow(_showFightLabelAnimationTriggerName, _showFightAnimator); }

void AutoBattleLabels::TryShowBossFightLabel() {
    TryShow(_showBossFightLabelAnimationTriggerName, _showBossFightAnimator);
}

void AutoBattleLabels::TryShow(const std::string& triggerName,
                               const engine::scene::Handle<engine::animation::Animator>& animator) {
    auto* target = animator.Get();
    if (triggerName.empty() || target == nullptr) return;
    target->SetTrigger(triggerName);
}

void UILabelBanner::Setup(engine::animation::Animator* animator, SceneObject* banner) {
    _animator = engine::scene::Handle(animator);
    // The object handle is made from a reference, so a null banner has to take the empty handle
    // instead.
    _banner = banner != nullptr ? engine::scene::ObjectHandle(*banner) : engine::scene::ObjectHandle();
}

void UILabelBanner::Update() {
    auto* banner = _banner.Get();
    if (banner == nullptr) return;
    const auto* animator = _animator.Get();
    // A missing animator counts as not shown, which hides the banner; past the return below,
    // animator is therefore not null.
    const bool shown = animator != nullptr && animator->IsInState(ShownStateName);
    if (banner->IsActiveSelf() != shown) banner->SetActive(shown);
    if (!shown) return;
    if (auto* group = banner->GetComponent<engine::ui::CanvasGroup>()) {
        const float t = animator->GetNormalizedTime();
        // The distance to the nearer end is divided by the fade share: t = 0.03 gives alpha 0.2, t
        // = 0.5 is held at 1 and t = 0.94 gives 0.4. Of the 1.5 seconds shown, each fade takes
        // 0.225. The clamp also stops a t above 1 from giving a negative alpha.
        group->Alpha = std::clamp(std::min(t, 1.0F - t) / FadeShare, 0.0F, 1.0F);
    }
}

namespace {

// Seconds a banner stays on screen.
constexpr float ShowTime = 1.5F;

// A hidden banner that its trigger plays once; returns its animator.
engine::animation::Animator& Banner(SceneObject& parent, const char* name, const char* trigger, const char* caption,
                                    glm::vec2 position, const glm::vec4& color) {
    auto controller = std::make_shared<engine::animation::AnimatorController>();
    controller->Parameters = {{trigger, engine::animation::AnimatorParameterType::Trigger, 0}};
    controller->States = {{UILabelBanner::HiddenStateName, 1, true, 1, {}},
                          {UILabelBanner::ShownStateName, ShowTime, false, 1, {}}};
    // A trigger while shown plays the banner again from its start.
    controller->Transitions = {{"", UILabelBanner::ShownStateName, trigger},
                               {UILabelBanner::ShownStateName, UILabelBanner::HiddenStateName, ""}};
    // Nothing plays until the first trigger arrives.
    controller->DefaultState = UILabelBanner::HiddenStateName;

    auto& root = parent.CreateChild(name);
    Rect(root, {560, 100}, position);
    // The animator and the UILabelBanner belong to the root and only the child is switched off, so
    // the parts that must notice the next trigger stay on an active object.
    auto& animator = root.AddComponent<engine::animation::Animator>(controller);
    auto& banner = root.CreateChild("Banner");
    Rect(banner, {560, 100});
    banner.AddComponent<engine::ui::CanvasGroup>().BlocksRaycasts = false;
    Frame(banner, "panel", color);
    Label(banner, "Text", {540, 90}, {0, 0}, 60, caption);
    // This agrees with the default state, so the banner is not visible before the first Update.
    banner.SetActive(false);
    root.AddComponent<UILabelBanner>().Setup(&animator, &banner);
    return animator;
}

} // namespace

AutoBattleLabels& BuildAutoBattleLabels(SceneObject& parent) {
    auto& object = parent.CreateChild("AutoBattleLabels");
    // Over the sky above the fighters, below the battle's counters.
    Rect(object, {560, 100}, {0, 100});
    auto& fight = Banner(object, "FightLabel", "Fight", "Fight!", {0, 0}, {0.85F, 0.55F, 0.1F, 0.9F});
    auto& boss = Banner(object, "BossFightLabel", "BossFight", "Boss fight!", {0, 0}, {0.75F, 0.1F, 0.1F, 0.9F});
    auto& labels = object.AddComponent<AutoBattleLabels>();
    // The trigger names are left to their defaults, the same "Fight" and "BossFight" given to the
    // animators above. Renaming one side alone would break the link.
    labels.Setup(&fight, &boss);
    return labels;
}

} // namespace Core::AutoBattles::UI
