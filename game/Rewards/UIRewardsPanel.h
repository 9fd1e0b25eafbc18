/*
 * Pairs a reward cell with the panel that lists such cells; both keep their scene objects as
 * handles and look them up again at each use. Setup supplies those objects, and the panel also
 * needs Init before SetContent, which works with whatever logic and config are present at that
 * moment. The panel owns its show logic alone, shares the config and only borrows the hint
 * service.
 */
#pragma once
#include "Rewards/RewardData.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::scene {
class SceneObject;
class Transform;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}
namespace Common::Ecs::Rewards::Hints::UI {
class RewardHintService;
}

namespace Rewards {

struct RewardsConfig;
class RewardWindowShowLogic;

inline constexpr const char* UIRewardCellTemplate = "UIRewardCell";

// One reward cell. A new cell shows its appearance view and ignores hint taps until a show logic
// switches that view off.
class UIRewardCell final : public engine::scene::Component {
public:
    using HintHandler = std::function<void(const RewardViewData&, glm::vec2)>;

    // Setup copies these pointers into handles, so the struct itself may be a temporary. A null
    // ShowHintButton leaves the cell without a click connection.
    struct Views {
        engine::ui::Text* Text = nullptr;
        engine::ui::Image* MainIcon = nullptr;
        engine::ui::Button* ShowHintButton = nullptr;
        engine::ui::Image* EquipSlotIcon = nullptr;
        engine::scene::SceneObject* EquipSlotView = nullptr;
        engine::scene::SceneObject* DefaultView = nullptr;
        engine::scene::SceneObject* AppearanceView = nullptr;
    };
    void Setup(const Views& views);

    void SetContent(const RewardViewData& data, HintHandler onShowHintClicked);
    void SetActiveAppearanceView(bool isActive);
    // Nothing without an animator (cells built in code have none).
    void PlayAppearanceAnimation() {}
    [[nodiscard]] bool AppearanceViewIsActive() const { return _appearanceViewIsActive; }
    // Null until the first SetContent. The pointer leads into the cell itself, so a later
    // SetContent changes what it shows, and it must not be kept longer than the cell.
    [[nodiscard]] const RewardViewData* ViewData() const { return _hasView ? &_rewardViewData : nullptr; }

private:
    void OnShowHintClicked();

    engine::scene::Handle<engine::ui::Text> _text;
    engine::scene::Handle<engine::ui::Image> _mainIcon;
    engine::scene::Handle<engine::ui::Button> _showHintButton;
    engine::scene::Handle<engine::ui::Image> _equipSlotIcon;
    engine::scene::Handle<engine::scene::SceneObject> _equipSlotView;
    engine::scene::Handle<engine::scene::SceneObject> _defaultView;
    engine::scene::Handle<engine::scene::SceneObject> _appearanceView;
    std::string _appearanceAnimationTriggerName = "Play";
    RewardViewData _rewardViewData;
    // Tells real content from the default-built _rewardViewData; both the tap handler and ViewData
    // test it.
    bool _hasView = false;
    HintHandler _onShowHintClicked;
    // SetContent does not touch this, so a cell that is filled again keeps the state it last got
    // from SetActiveAppearanceView.
    bool _appearanceViewIsActive = true;
    // As the last member it is destroyed first, before the handler and the view data that its
    // callback reads.
    engine::core::ScopedConnection _hintClick;
};

// Builds reward cells from views under its holder and lets a show logic reveal them.
class UIRewardsPanel final : public engine::scene::Component {
public:
    UIRewardsPanel();
    ~UIRewardsPanel() override;

    void Setup(engine::scene::Transform* cellsHolder, engine::scene::SceneObject* exitView,
               engine::ui::CanvasGroup* exitButtonCanvasGroup);
    // rewardHintService may be null: cells then explain nothing.
    void Init(std::unique_ptr<RewardWindowShowLogic> showLogic, std::shared_ptr<const RewardsConfig> config,
              Common::Ecs::Rewards::Hints::UI::RewardHintService* rewardHintService);
    // Replaces every cell, then starts the logic.
    void SetContent(const std::vector<RewardViewData>& views);
    void DoUpdate(float deltaTime);
    // Gives 0 without a show logic, so a caller that waits this long does not wait at all.
    [[nodiscard]] float ShowAppearanceAnimationDuration() const;
    void SetActiveExitView(bool isActive);

    [[nodiscard]] engine::ui::CanvasGroup* ExitButtonCanvasGroup() const { return _exitButtonCanvasGroup.Get(); }
    // SetContent empties and refills this list, so iterators and element references must not be
    // held across it.
    [[nodiscard]] const std::vector<engine::scene::Handle<UIRewardCell>>& Cells() const { return _cells; }
    // Still owned by the panel: another Init destroys the logic this points to.
    [[nodiscard]] RewardWindowShowLogic* ShowLogic() const { return _showLogic.get(); }

private:
    void OnShowHint(const RewardViewData& view, glm::vec2 position);

    engine::scene::Handle<engine::scene::Transform> _cellsHolder;
    engine::scene::Handle<engine::scene::SceneObject> _exitView;
    engine::scene::Handle<engine::ui::CanvasGroup> _exitButtonCanvasGroup;
    std::unique_ptr<RewardWindowShowLogic> _showLogic;
    std::shared_ptr<const RewardsConfig> _config;
    // Not owned. It has to stay alive as long as cells can be tapped, because OnShowHint calls
    // straight into it.
    Common::Ecs::Rewards::Hints::UI::RewardHintService* _rewardHintService = nullptr;
    std::vector<RewardViewData> _rewardViewDatas;
    std::vector<engine::scene::Handle<UIRewardCell>> _cells;
};

} // namespace Rewards
