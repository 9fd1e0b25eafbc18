#pragma once
#include "UI/UIComponent.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::scene {
class SceneObject;
class Transform;
}

namespace Common::Tutorials {
class TutorialCanvasBlackout;
}

namespace UI {

// One window template: the name its builder is registered under in the host, and a bare instance
// of its window class that answers "is it a T" and IsPopup without making the window.
struct UIPrefab {
    std::string Name;
    std::shared_ptr<const UIComponent> Sample;
};

// The holders the host makes windows and transient views under; all optional.
struct UIHolders {
    engine::scene::Transform* UIHolder = nullptr;
    engine::scene::Transform* UIHolderPopup = nullptr;
    engine::scene::Transform* TooltipsHolder = nullptr;
    engine::scene::Transform* HealthBarHolder = nullptr;
    engine::scene::Transform* StatusEffectsHolder = nullptr;
    engine::scene::Transform* FlightItemsHolder = nullptr;
    engine::scene::Transform* BattlePowerNotificationsHolder = nullptr;
    engine::scene::Transform* StatNotificationsHolder = nullptr;
};

// The scene's window host, on the root of its interface: holds the window templates, the open list
// and the parents of transient views, and plays the pop-up show and hide animation on real time.
class UIMain final : public engine::scene::Component {
public:
    // Pop-ups show and hide animated; when off every window shows and hides at once.
    bool AnimatePopup = true;
    bool AnimateScale = true;
    // Fades through a canvas group on the window's root.
    bool AnimateAlpha = true;
    float ShowAnimateTimeDefault = 0.5F;
    float HideAnimateTimeDefault = 0.1F;
    float ShowFromScale = 0;
    float ShowToScale = 1;
    float HideFromScale = 1;
    float HideToScale = 0;

    // The animations run on the runner and stop when the host goes.
    explicit UIMain(engine::core::RoutineRunner& routines);
    ~UIMain() override;

    void SetHolders(const UIHolders& holders);
    [[nodiscard]] engine::scene::Transform* UIHolder() const { return _uiHolder.Get(); }
    [[nodiscard]] engine::scene::Transform* UIHolderPopup() const { return _uiHolderPopup.Get(); }
    [[nodiscard]] engine::scene::Transform* TooltipsHolder() const { return _tooltipsHolder.Get(); }
    [[nodiscard]] engine::scene::Transform* HealthBarHolder() const { return _healthBarHolder.Get(); }
    [[nodiscard]] engine::scene::Transform* StatusEffectsHolder() const { return _statusEffectsHolder.Get(); }
    [[nodiscard]] engine::scene::Transform* FlightItemsHolder() const { return _flightItemsHolder.Get(); }
    [[nodiscard]] engine::scene::Transform* BattlePowerNotificationsHolder() const {
        return _battlePowerNotificationsHolder.Get();
    }
    [[nodiscard]] engine::scene::Transform* StatNotificationsHolder() const { return _statNotificationsHolder.Get(); }
    // The dim behind a highlighted tutorial element; null in a scene that has none.
    [[nodiscard]] Common::Tutorials::TutorialCanvasBlackout* TutorialCanvasBlackout() const {
        return _tutorialCanvasBlackout.Get();
    }
    void SetTutorialCanvasBlackout(Common::Tutorials::TutorialCanvasBlackout* blackout);

    // Adds a window template of class TWindow, built by builder under its name, after the others.
    template <class TWindow>
    void AddPrefab(std::string name, engine::scene::TemplateBuilder builder) {
        _templates.Register(name, std::move(builder));
        _allPrefabs.push_back({std::move(name), std::make_shared<TWindow>()});
    }
    [[nodiscard]] const std::vector<UIPrefab>& AllPrefabs() const { return _allPrefabs; }
    // Templates of the interface's transient views (tooltips, icons) and of the windows.
    [[nodiscard]] engine::scene::TemplateRegistry& Templates() { return _templates; }

    // The open windows in the order they were made.
    [[nodiscard]] std::vector<UIComponent*>& OpenUI() { return _openUI; }
    [[nodiscard]] const std::vector<UIComponent*>& OpenUI() const { return _openUI; }
    void SetOpenUI(std::vector<UIComponent*> openUI) { _openUI = std::move(openUI); }
    // Raised when a show starts, when a show ends and when a hide ends.
    [[nodiscard]] engine::core::Signal<>& OnUIChange() { return _onUIChange; }

    // Runs the window's show hooks, animated for a pop-up; a hiding window is not shown again.
    void Show(UIComponent& window);
    // Takes the window off the open list at once and destroys it when its hide ends; a second hide
    // of a hiding window is ignored.
    void Hide(UIComponent& window);
    // Whether a show or hide animation of the window runs.
    [[nodiscard]] bool IsAnimating(const UIComponent& window) const;
    // Drops a window that goes by other means than its hide from the open list and its animation.
    // Whether the animation of the object put its own canvas group on; forgets the animation.
    bool TakeAddedGroup(const engine::scene::SceneObject* object);
    void Forget(const UIComponent& window);

    void OnDestroy() override;

private:
    struct Animation {
        engine::core::RoutineHandle Routine;
        // Whether the animation put the canvas group on the window, so it alone takes it off again.
        bool AddedGroup = false;
    };

    void StartAnimation(UIComponent& window, float time, float from, float to, std::function<void()> completion);
    engine::core::Routine Animate(engine::scene::Handle<UIComponent> window, float time, float from, float to,
                                  std::function<void()> completion);
    void RemoveFromOpen(const UIComponent& window);
    void StopAnimations();

    engine::core::RoutineRunner& _routines;
    engine::scene::TemplateRegistry _templates;
    std::vector<UIPrefab> _allPrefabs;
    engine::scene::Handle<engine::scene::Transform> _uiHolder;
    engine::scene::Handle<engine::scene::Transform> _uiHolderPopup;
    engine::scene::Handle<engine::scene::Transform> _tooltipsHolder;
    engine::scene::Handle<engine::scene::Transform> _healthBarHolder;
    engine::scene::Handle<engine::scene::Transform> _statusEffectsHolder;
    engine::scene::Handle<engine::scene::Transform> _flightItemsHolder;
    engine::scene::Handle<engine::scene::Transform> _battlePowerNotificationsHolder;
    engine::scene::Handle<engine::scene::Transform> _statNotificationsHolder;
    engine::scene::Handle<Common::Tutorials::TutorialCanvasBlackout> _tutorialCanvasBlackout;
    std::map<const engine::scene::SceneObject*, Animation> _animData;
    std::vector<UIComponent*> _openUI;
    engine::core::Signal<> _onUIChange;
};

} // namespace UI
