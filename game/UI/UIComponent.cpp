/*
 * Passes a window's show, hide and destruction on to its UIMain and holds its scroll view at the
 * top between the show-started and show-ended hooks.
 */
#include "UI/UIComponent.h"

#include "UI/UIMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace UI {

engine::scene::Transform& UIComponent::ScaleUpDummy() const {
    if (IsPopup()) {
        if (auto* dummy = _scaleUpDummy.Get()) return *dummy;
    }
    return GetTransform();
}

bool UIComponent::IsVisible() const { return GetObject().IsActiveInHierarchy(); }

void UIComponent::SetScaleUpDummy(engine::scene::Transform* dummy) {
    _scaleUpDummy = engine::scene::Handle<engine::scene::Transform>(dummy);
}

void UIComponent::SetScrollRect(engine::ui::ScrollRect* scrollRect) {
    _scrollRect = engine::scene::Handle<engine::ui::ScrollRect>(scrollRect);
}

void UIComponent::Show() {
    if (_uiMain != nullptr) _uiMain->Show(*this);
}

void UIComponent::Hide() {
    if (_uiMain != nullptr) _uiMain->Hide(*this);
}

// A view that does not scroll vertically is left alone, as is a window without one.
void UIComponent::Update() {
    if (!_needUpdateScrollRect) return;
    auto* scroll = _scrollRect.Get();
    if (scroll != nullptr && scroll->Vertical) scroll->SetVerticalNormalizedPosition(1);
}

// After a finished hide the host has already dropped the window, so Forget finds nothing to
// remove.
void UIComponent::OnDestroy() {
    if (_uiMain != nullptr) _uiMain->Forget(*this);
}

} // namespace UI
