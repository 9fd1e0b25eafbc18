#pragma once
#include "Rewards/RewardKinds.h"
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine::scene {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}

namespace Rewards {

class IRewardService;

// Shows one entry of the random choice: its title and icon.
class UIRewardByRandomCell final : public engine::scene::Component {
public:
    void Setup(engine::ui::Text* titleText, engine::ui::Image* icon);
    void SetContent(const RewardWithWeightData& data);

private:
    engine::scene::Handle<engine::ui::Text> _titleText;
    engine::scene::Handle<engine::ui::Image> _icon;
};

// Every possible entry in the pre-placed cells, and the button that reveals the draw.
class UIPossibleRewardsByRandom final : public engine::scene::Component {
public:
    void Setup(std::vector<UIRewardByRandomCell*> cells, engine::ui::Button* randomButton);
    void SetContent(const std::vector<RewardWithWeightData>& datas, std::function<void()> onRandomButtonClicked);

private:
    std::vector<engine::scene::Handle<UIRewardByRandomCell>> _cells;
    engine::scene::Handle<engine::ui::Button> _randomButton;
    std::function<void()> _onRandomButtonClicked;
    engine::core::ScopedConnection _randomClick;
};

// The drawn entry and the button that closes the window.
class UISelectedRewardByRandom final : public engine::scene::Component {
public:
    void Setup(UIRewardByRandomCell* cell, engine::ui::Button* okButton);
    void SetContent(const RewardWithWeightData& data, std::function<void()> onOkButtonClicked);

private:
    engine::scene::Handle<UIRewardByRandomCell> _cell;
    engine::scene::Handle<engine::ui::Button> _okButton;
    std::function<void()> _onOkButtonClicked;
    engine::core::ScopedConnection _okClick;
};

// Reveals a draw that was granted before the window opened: it grants nothing itself.
class UISelectRewardByRandom final : public ::UI::UIComponent {
public:
    void Setup(UIPossibleRewardsByRandom* possible, UISelectedRewardByRandom* selected);
    void SetContent(const std::vector<RewardWithWeightData>& possibleRewards, const RewardWithWeightData& selectedReward);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    engine::scene::Handle<UIPossibleRewardsByRandom> _possibleRewardsByRandom;
    engine::scene::Handle<UISelectedRewardByRandom> _selectedRewardByRandom;
};

// One entry of the hand-picked choice, pressed to pick (in the list) or to confirm (selected).
class UISelectRewardManuallyCell final : public engine::scene::Component {
public:
    void Setup(engine::ui::Text* titleText, engine::ui::Image* icon, engine::ui::Button* button);
    void SetContent(const RewardWithViewData& data, std::function<void(const RewardWithViewData&)> onButtonClicked);

private:
    engine::scene::Handle<engine::ui::Text> _titleText;
    engine::scene::Handle<engine::ui::Image> _icon;
    engine::scene::Handle<engine::ui::Button> _button;
    RewardWithViewData _data;
    std::function<void(const RewardWithViewData&)> _onButtonClicked;
    engine::core::ScopedConnection _click;
};

// Lists the entries; the player picks one, sees it alone and confirms it, and only then is it
// granted, through the scene's reward service, once.
class UISelectRewardManually final : public ::UI::UIComponent {
public:
    void Setup(std::vector<UISelectRewardManuallyCell*> cells, UISelectRewardManuallyCell* selectedCell);
    void Construct(engine::di::Container& container) override;
    void SetContent(const std::vector<RewardWithViewData>& possibleRewards);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    void OnSelect(const RewardWithViewData& data);
    void OnConfirm(const RewardWithViewData& data);

    std::vector<engine::scene::Handle<UISelectRewardManuallyCell>> _cells;
    engine::scene::Handle<UISelectRewardManuallyCell> _selectedCell;
    IRewardService* _rewardService = nullptr;
    // A second tap on the confirm while the window hides must not grant again.
    bool _confirmed = false;
};

} // namespace Rewards
