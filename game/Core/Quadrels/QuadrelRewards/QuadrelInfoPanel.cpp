/*
 * Builds the reward panel in code: a player level bar and a chest with a counter, both hidden at
 * first. BuildQuadrelInfoPanel creates the objects, gathers pointers to them in Parts and passes
 * these to Setup, which keeps them as handles. PlayChestAnimation then drives the chest through
 * the animator wired there.
 */
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanel.h"

#include "Common/Animators/ProxyAnimator.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "UI/WindowParts.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Core::Quadrels::QuadrelRewards {

using engine::scene::SceneObject;
using namespace ::UI::WindowParts;

// Must run before the panel is used. Raw pointers become handles here, so Parts itself can be
// dropped afterwards.
void QuadrelInfoPanel::Setup(const Parts& parts) {
    _playerLevelBar = engine::scene::Handle(parts.PlayerLevelBar);
    _playerLevelBarCanvasGroup = engine::scene::Handle(parts.PlayerLevelBarCanvasGroup);
    _chestGO = engine::scene::ObjectHandle(parts.ChestGO);
    _chestPoint = engine::scene::Handle(parts.ChestPoint);
    _chestCanvasGroup = engine::scene::Handle(parts.ChestCanvasGroup);
    _chestCounterText = engine::scene::Handle(parts.ChestCounterText);
    _screenBellowChestPoint = engine::scene::Handle(parts.ScreenBellowChestPoint);
    _chestAnimator = engine::scene::Handle(parts.ChestAnimator);
}

// The name must be one of the chest controller's triggers, "Idle" or "Open". Resetting the others
// keeps an earlier trigger from firing after this one. Does nothing when the animator is gone.
void QuadrelInfoPanel::PlayChestAnimation(const std::string& chestTriggerName) {
    if (auto* animator = _chestAnimator.Get()) {
        Common::Animators::ProxyAnimator::SetTriggerAndResetOtherTriggers(*animator, chestTriggerName);
    }
}

namespace {

// The chest rests, or opens once and settles back.
std::shared_ptr<const engine::animation::AnimatorController> ChestAnimatorController() {
    // Built on the first call and shared by each chest after that, hence the pointer to const.
    static const auto controller = [] {
        auto made = std::make_shared<engine::animation::AnimatorController>();
        made->Parameters.push_back({"Idle", engine::animation::AnimatorParameterType::Trigger, 0});
        made->Parameters.push_back({"Open", engine::animation::AnimatorParameterType::Trigger, 0});
        made->States.push_back({"Idle", 1, true, 1, {}});
        made->States.push_back({"Open", 0.5F, false, 1, {}});
        made->Transitions.push_back({"", "Idle", "Idle"});
        made->Transitions.push_back({"", "Open", "Open"});
        return made;
    }();
    return controller;
}

} // namespace

// Each call adds another panel under the root, so call it once per window.
QuadrelInfoPanel& BuildQuadrelInfoPanel(SceneObject& root) {
    auto& object = root.CreateChild("QuadrelInfoPanel");
    Rect(object, {10, 10});
    QuadrelInfoPanel::Parts parts;

    auto& barObject = object.CreateChild("PlayerLevelBar");
    constexpr glm::vec2 barSize{520, 40};
    Rect(barObject, barSize);
    parts.PlayerLevelBarCanvasGroup = &barObject.AddComponent<engine::ui::CanvasGroup>();
    Frame(barObject, "cell_frame", CellColor);
    auto& fillObject = barObject.CreateChild("Fill");
    // 8 less each way, 512 x 32 inside 520 x 40, which leaves the frame visible round the fill.
    Rect(fillObject, barSize - glm::vec2(8, 8));
    auto& fill = Frame(fillObject, "panel", {0.95F, 0.75F, 0.2F, 1});
    auto& text = Label(barObject, "Text", barSize, {0, 0}, 28);
    auto& bar = barObject.AddComponent<UI::UIPlayerLevelBar>();
    bar.Setup(&fill, &text);
    auto& levelUp = Label(barObject, "LevelUpText", {200, 40}, {0, 40}, 30, "Level up!");
    bar.SetLevelUpTextGO(&levelUp.GetObject());
    parts.PlayerLevelBar = &bar;

    // The chest rests at the bar's right end and drops to the lower screen while level-ups are handed out.
    auto& chestPoint = object.CreateChild("ChestPoint");
    // The bar reaches 260 to the right of its centre and the chest is 90 wide, so a centre at 310
    // puts the chest's left edge at 265, just clear of the bar.
    Rect(chestPoint, {10, 10}, {310, 0});
    parts.ChestPoint = &chestPoint.GetTransform();
    auto& below = object.CreateChild("ScreenBellowChestPoint");
    Rect(below, {10, 10}, {0, -300});
    parts.ScreenBellowChestPoint = &below.GetTransform();
    auto& chest = object.CreateChild("Chest");
    // Same position as ChestPoint, so the chest starts at its resting place; change the two
    // together.
    Rect(chest, {90, 90}, {310, 0});
    parts.ChestCanvasGroup = &chest.AddComponent<engine::ui::CanvasGroup>();
    Picture(chest, "gift");
    parts.ChestAnimator = &chest.AddComponent<engine::animation::Animator>(ChestAnimatorController());
    auto& counter = Label(chest, "Counter", {60, 40}, {30, -30}, 30);
    parts.ChestCounterText = &counter;
    parts.ChestGO = &chest;

    auto& panel = object.AddComponent<QuadrelInfoPanel>();
    panel.Setup(parts);
    // Hidden only after everything is wired; whoever shows the panel must activate the bar and the
    // chest.
    barObject.SetActive(false);
    chest.SetActive(false);
    return panel;
}

} // namespace Core::Quadrels::QuadrelRewards
