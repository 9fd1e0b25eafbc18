#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::di {
class Container;
}
namespace engine::scene {
class SceneObject;
class Transform;
}
namespace engine::ui {
class ScrollRect;
}

namespace UI {

class UIMain;

// Base of every window: a scene object whose root carries it, opened, shown and hidden through its
// host. Window classes override the hooks and call the base ones.
class UIComponent : public engine::scene::Component {
public:
    // When set, this window's ShowAnimateTime replaces the host's show time.
    bool OverrideShowAnimateTime = false;
    float ShowAnimateTime = 0.5F;
    // When set, this window's HideAnimateTime replaces the host's hide time.
    bool OverrideHideAnimateTime = false;
    float HideAnimateTime = 0.5F;

    [[nodiscard]] engine::scene::Transform& Transform() const { return GetTransform(); }
    [[nodiscard]] engine::scene::SceneObject& GameObject() const { return GetObject(); }
    // What the pop-up animation scales: the dummy of a pop-up when it has one, else the root.
    [[nodiscard]] engine::scene::Transform& ScaleUpDummy() const;
    [[nodiscard]] bool IsVisible() const;

    // The optional child scaled instead of the root, and the scroll view held at its top while showing.
    void SetScaleUpDummy(engine::scene::Transform* dummy);
    void SetScrollRect(engine::ui::ScrollRect* scrollRect);

    void SetMain(UIMain& uiMain) { _uiMain = &uiMain; }
    [[nodiscard]] UIMain* GetMain() const { return _uiMain; }
    // Asks the host to show or hide this window; nothing before a host is set.
    void Show();
    void Hide();

    // True from the first Hide on; a hiding window is neither shown nor hidden again.
    [[nodiscard]] bool IsHiding() const { return _isHiding; }

    // The per-frame hook: keeps the scroll view at its top while the show runs.
    void Update() override;
    virtual void OnShowStarted() { _needUpdateScrollRect = true; }
    virtual void OnShowEnded() { _needUpdateScrollRect = false; }
    // Runs just before the window's scene object is destroyed.
    virtual void OnHide() {}
    virtual void Prepare() {}
    // A pop-up is made under the pop-up holder, animates its show and hide and counts as a pop-up.
    [[nodiscard]] virtual bool IsPopup() const { return false; }
    [[nodiscard]] virtual bool CanShowAdsBanner() const { return false; }
    [[nodiscard]] virtual bool IsAllowJoystick() const { return true; }
    // Lets the scene's container fill what the window takes from it, once, when it is made.
    virtual void Construct(engine::di::Container& container) { static_cast<void>(container); }

    // Leaves the open list of its host when destroyed by other means than its hide.
    void OnDestroy() override;

private:
    friend class UIMain;

    engine::scene::Handle<engine::scene::Transform> _scaleUpDummy;
    engine::scene::Handle<engine::ui::ScrollRect> _scrollRect;
    UIMain* _uiMain = nullptr;
    bool _needUpdateScrollRect = false;
    bool _isHiding = false;
};

} // namespace UI
