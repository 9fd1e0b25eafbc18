/*
 * Carries a window from show to destruction. Show and Hide finish at once or, for a pop-up with
 * AnimatePopup on, give StartAnimation a completion that Animate runs at its end. _animData holds
 * at most one animation per scene object, so a new one replaces the one running. A hiding window
 * leaves _openUI before its animation plays, and Forget clears both records for a window destroyed
 * in another way. The routines belong to the runner but use this host, so they are stopped before
 * it goes.
 */
#include "UI/UIMain.h"

#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/Utils/Helper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <utility>

namespace UI {

using engine::scene::Handle;
using engine::scene::Transform;

namespace {

Handle<Transform> HandleOf(Transform* transform) { return Handle<Transform>(transform); }

void SetUniformScale(Transform& target, float value) { target.SetLocalScale({value, value, value}); }

} // namespace

UIMain::UIMain(engine::core::RoutineRunner& routines) : _routines(routines) {}

UIMain::~UIMain() { StopAnimations(); }

// Replaces the whole set: a holder left null here clears the one set before.
void UIMain::SetHolders(const UIHolders& holders) {
    _uiHolder = HandleOf(holders.UIHolder);
    _uiHolderPopup = HandleOf(holders.UIHolderPopup);
    _tooltipsHolder = HandleOf(holders.TooltipsHolder);
    _healthBarHolder = HandleOf(holders.HealthBarHolder);
    _statusEffectsHolder = HandleOf(holders.StatusEffectsHolder);
    _flightItemsHolder = HandleOf(holders.FlightItemsHolder);
    _battlePowerNotificationsHolder = HandleOf(holders.BattlePowerNotificationsHolder);
    _statNotificationsHolder = HandleOf(holders.StatNotificationsHolder);
}

void UIMain::SetTutorialCanvasBlackout(Common::Tutorials::TutorialCanvasBlackout* blackout) {
    _tutorialCanvasBlackout = Handle<Common::Tutorials::TutorialCanvasBlackout>(blackout);
}

void UIMain::Show(UIComponent& window) {
    if (window._isHiding) return;
    if (AnimatePopup && window.IsPopup()) {
        window.OnShowStarted();
        const float time = window.OverrideShowAnimateTime ? window.ShowAnimateTime : ShowAnimateTimeDefault;
        // The window may be destroyed while the animation runs, so the completion keeps a handle
        // and checks it instead of holding a reference.
        const Handle<UIComponent> handle(window);
        StartAnimation(window, time, ShowFromScale, ShowToScale, [this, handle] {
            if (auto* shown = handle.Get()) shown->OnShowEnded();
            _onUIChange.Emit();
        });
    } else {
        window.OnShowStarted();
        window.OnShowEnded();
        _onUIChange.Emit();
    }
    // Announces the start on both paths, after the hooks. A window shown without animation
    // therefore raises the signal twice within this call.
    _onUIChange.Emit();
}

void UIMain::Hide(UIComponent& window) {
    if (window._isHiding) return;
    // The flag and the removal come before the animation, so a closing window can't be hidden
    // twice, and a search of the open list no longer finds it while it fades.
    window._isHiding = true;
    RemoveFromOpen(window);
    if (AnimatePopup && window.IsPopup()) {
        const float time = window.OverrideHideAnimateTime ? window.HideAnimateTime : HideAnimateTimeDefault;
        const Handle<UIComponent> handle(window);
        StartAnimation(window, time, HideFromScale, HideToScale, [this, handle] {
            auto* hidden = handle.Get();
            if (hidden != nullptr) hidden->OnHide();
            _onUIChange.Emit();
            if (hidden != nullptr) hidden->GetObject().Destroy();
        });
    } else {
        // Here the signal comes before OnHide, while the animated path raises it after; on both it
        // precedes Destroy.
        _onUIChange.Emit();
        window.OnHide();
        window.GetObject().Destroy();
    }
}

bool UIMain::IsAnimating(const UIComponent& window) const {
    const auto it = _animData.find(&window.GetObject());
    return it != _animData.end() && _routines.IsRunning(it->second.Routine);
}

void UIMain::StartAnimation(UIComponent& window, float time, float from, float to, std::function<void()> completion) {
    const engine::scene::SceneObject* object = &window.GetObject();
    bool addedGroup = false;
    if (const auto it = _animData.find(object); it != _animData.end()) {
        // The new animation goes on from where the stopped one left the window.
        if (const auto* group = object->GetComponent<engine::ui::CanvasGroup>()) {
            // A show from 0 to 1 stopped by a hide at alpha 0.4 gives a hide from 0.4 to 0, still
            // over the full hide time.
            from = group->Alpha;
        } else {
            from = window.GetTransform().GetLocalScale().x;
        }
        // The group put on by the stopped animation is still there, so the check below would take
        // it for the window's own. Carrying the flag over lets the new animation remove it.
        addedGroup = it->second.AddedGroup;
        _routines.Stop(it->second.Routine);
        _animData.erase(it);
    }
    if (object->GetComponent<engine::ui::CanvasGroup>() == nullptr) {
        window.GetObject().AddComponent<engine::ui::CanvasGroup>();
        addedGroup = true;
    }
    // Registered before the start: a zero-time animation still runs its first step at once.
    _animData[object] = Animation{{}, addedGroup};
    const auto routine = _routines.Start(Animate(Handle<UIComponent>(window), time, from, to, std::move(completion)));
    // Looked up again instead of indexed, so that an entry removed while Start ran is not created
    // anew.
    if (const auto it = _animData.find(object); it != _animData.end()) it->second.Routine = routine;
}

engine::core::Routine UIMain::Animate(Handle<UIComponent> window, float time, float from, float to,
                                      std::function<void()> completion) {
    auto* group = window->GetObject().GetComponent<engine::ui::CanvasGroup>();
    const Handle<engine::ui::CanvasGroup> groupHandle(group);
    const Handle<Transform> target(window->ScaleUpDummy());
    const auto apply = [this, groupHandle, target](float value) {
        if (AnimateAlpha) {
            if (auto* g = groupHandle.Get()) g->Alpha = value;
        }
        if (AnimateScale) {
            if (auto* t = target.Get()) SetUniformScale(*t, value);
        }
    };
    // Sets the first value before any waiting, so the window does not appear at full size first.
    apply(from);
    co_await Common::Utils::Helper::UnscaledTimeCoroutine(time, [&apply, from, to](float t) {
        // With from 0.4 and to 0, t = 0.5 gives 0.2; the clamp makes t = 1.2 end exactly at 0.
        apply(from + std::clamp(t, 0.0F, 1.0F) * (to - from));
    });
    // Even a zero-time animation waits a frame here before its completion runs.
    co_await engine::core::NextFrame{};

    auto* animated = window.Get();
    // A window destroyed during the wait gets no completion: no hook, no signal.
    if (animated == nullptr) co_return;
    const engine::scene::SceneObject* object = &animated->GetObject();
    // Taken before the completion, so a Forget reached from it finds no entry and does not stop
    // the routine it is running in.
    const bool addedGroup = TakeAddedGroup(object);
    completion();
    // A group the window had of its own stays; only the one the animation put on goes.
    if (addedGroup) {
        if (auto* g = groupHandle.Get(); g != nullptr && !animated->GetObject().IsPendingDestroy()) {
            animated->GetObject().RemoveComponent(*g);
        }
    }
}

bool UIMain::TakeAddedGroup(const engine::scene::SceneObject* object) {
    const auto it = _animData.find(object);
    if (it == _animData.end()) return false;
    const bool added = it->second.AddedGroup;
    _animData.erase(it);
    return added;
}

void UIMain::Forget(const UIComponent& window) {
    RemoveFromOpen(window);
    if (const auto it = _animData.find(&window.GetObject()); it != _animData.end()) {
        _routines.Stop(it->second.Routine);
        _animData.erase(it);
    }
}

// Keeps the order of the remaining windows, on which first-match lookups depend; does nothing for
// a window not on the list.
void UIMain::RemoveFromOpen(const UIComponent& window) {
    _openUI.erase(std::remove(_openUI.begin(), _openUI.end(), &window), _openUI.end());
}

void UIMain::StopAnimations() {
    for (const auto& [object, animation] : _animData) _routines.Stop(animation.Routine);
    _animData.clear();
}

void UIMain::OnDestroy() {
    StopAnimations();
    // The windows go with the scene: they must not reach back into a host that is gone.
    for (UIComponent* window : _openUI) window->_uiMain = nullptr;
    _openUI.clear();
}

} // namespace UI
