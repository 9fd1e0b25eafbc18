/*
 * Holds scene references for the level bar and the reward chest, and hands them out to the
 * services that move, fade and animate them. Setup takes the references as plain pointers in a
 * Parts bundle, and the component keeps them as scene handles, which the getters resolve on every
 * call. The window exposes its panel through IGetQuadrelInfoPanel, the interface
 * QuadrelInfoPanelService asks the open UI for. Getter results may be null, so test them before
 * use.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine::scene {
class SceneObject;
}
namespace Core::UI {
class UIPlayerLevelBar;
}

namespace Core::Quadrels::QuadrelRewards {

// Over the board: the run level's bar and the chest that counts the level-ups earned on this board.
class QuadrelInfoPanel final : public engine::scene::Component {
public:
    // Plain pointers for the Setup call only, all null by default, so a part left out shows up
    // later as a null getter result.
    struct Parts {
        UI::UIPlayerLevelBar* PlayerLevelBar = nullptr;
        engine::ui::CanvasGroup* PlayerLevelBarCanvasGroup = nullptr;
        engine::scene::SceneObject* ChestGO = nullptr;
        engine::scene::Transform* ChestPoint = nullptr;
        engine::ui::CanvasGroup* ChestCanvasGroup = nullptr;
        engine::ui::Text* ChestCounterText = nullptr;
        engine::scene::Transform* ScreenBellowChestPoint = nullptr;
        // May be absent.
        engine::animation::Animator* ChestAnimator = nullptr;
    };
    void Setup(const Parts& parts);

    [[nodiscard]] UI::UIPlayerLevelBar* PlayerLevelBar() const { return _playerLevelBar.Get(); }
    [[nodiscard]] engine::ui::CanvasGroup* PlayerLevelBarCanvasGroup() const { return _playerLevelBarCanvasGroup.Get(); }
    [[nodiscard]] engine::scene::SceneObject* ChestGO() const { return _chestGO.Get(); }
    [[nodiscard]] engine::scene::Transform* ChestPoint() const { return _chestPoint.Get(); }
    [[nodiscard]] engine::ui::CanvasGroup* ChestCanvasGroup() const { return _chestCanvasGroup.Get(); }
    [[nodiscard]] engine::ui::Text* ChestCounterText() const { return _chestCounterText.Get(); }
    // Target of the chest's move when rewards are handed out. Its screen position is read once,
    // when the service first finds the panel, so moving this point later has no effect on that
    // service.
    [[nodiscard]] engine::scene::Transform* ScreenBellowChestPoint() const { return _screenBellowChestPoint.Get(); }
    [[nodiscard]] engine::animation::Animator* ChestAnimator() const { return _chestAnimator.Get(); }
    [[nodiscard]] const std::string& ChestIdleTriggerName() const { return _chestIdleTriggerName; }
    [[nodiscard]] const std::string& ChestOpenTriggerName() const { return _chestOpenTriggerName; }
    // Seconds the reward coroutine waits between the chest's open trigger and the level-up window.
    [[nodiscard]] float ChestAnimDelay() const { return _chestAnimDelay; }

    // Sets that trigger of the chest and resets the others; nothing without an animator.
    void PlayChestAnimation(const std::string& chestTriggerName);

private:
    engine::scene::Handle<UI::UIPlayerLevelBar> _playerLevelBar;
    engine::scene::Handle<engine::ui::CanvasGroup> _playerLevelBarCanvasGroup;
    engine::scene::ObjectHandle _chestGO;
    engine::scene::Handle<engine::scene::Transform> _chestPoint;
    engine::scene::Handle<engine::ui::CanvasGroup> _chestCanvasGroup;
    engine::scene::Handle<engine::ui::Text> _chestCounterText;
    engine::scene::Handle<engine::scene::Transform> _screenBellowChestPoint;
    engine::scene::Handle<engine::animation::Animator> _chestAnimator;
    // Set once the last level-up window has closed, to bring the chest back from its opened pose.
    std::string _chestIdleTriggerName = "Idle";
    // Set once for each pending level-up. Both names must match trigger parameters of the chest's
    // animator controller.
    std::string _chestOpenTriggerName = "Open";
    float _chestAnimDelay = 1;
};

class IGetQuadrelInfoPanel {
public:
    virtual ~IGetQuadrelInfoPanel() = default;
    // May return null while the window is open but its panel is not built; the service then asks
    // again on its next late tick.
    [[nodiscard]] virtual QuadrelInfoPanel* GetQuadrelInfoPanel() const = 0;
};

// The panel under the window's root, its bar and chest hidden until the board begins.
QuadrelInfoPanel& BuildQuadrelInfoPanel(engine::scene::SceneObject& root);

} // namespace Core::Quadrels::QuadrelRewards
