#pragma once
#include "Rewards/RewardData.h"
#include "UI/UIComponent.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::animation {
class Animator;
}
namespace engine::ui {
class Button;
class Text;
}
namespace Infrastructure {
class ICoroutineRunner;
}
namespace Common::Ecs::Rewards::Hints::UI {
class RewardHintService;
}
namespace Rewards {
class RewardWindowShowLogic;
struct RewardsConfig;
class UIRewardsPanel;
}

namespace Core::RunEnds {

// The run's end pop-up: chapter, battles won in this run, the level's best and the run's items.
// The items appear a while after the show; the leave and perks buttons after them. The appearance
// routine ends with the window, so a scene left early leaves nothing running.
class UIEndGameWindow : public ::UI::UIComponent {
public:
    struct Views {
        engine::ui::Text* ChapterNumberText = nullptr;
        engine::ui::Text* CompletedBattlesText = nullptr;
        engine::ui::Text* MaxCompletedBattlesText = nullptr;
        Rewards::UIRewardsPanel* RewardsPanel = nullptr;
        engine::ui::Button* LeaveLevelButton = nullptr;
        engine::ui::Button* OpenCurrentPerksPanelButton = nullptr;
        engine::animation::Animator* ButtonsAnimator = nullptr;
        // Shown when the buttons appear.
        std::vector<engine::scene::SceneObject*> Buttons;
    };
    void Setup(const Views& views);

    void Construct(engine::di::Container& container) override;
    void Init(std::function<void()> onLeaveLevelButtonClicked, std::function<void()> onOpenCurrentPerksPanelButtonClicked,
              std::unique_ptr<Rewards::RewardWindowShowLogic> showLogic, std::shared_ptr<const Rewards::RewardsConfig> config,
              Common::Ecs::Rewards::Hints::UI::RewardHintService* rewardHintService);
    // The rewards wait for the appearance routine.
    void SetContent(int chapterNumber, int completedBattles, int maxCompletedBattles,
                    std::vector<Rewards::RewardViewData> rewardViewDatas);

    [[nodiscard]] Rewards::UIRewardsPanel* RewardsPanel() const { return _rewardsPanel.Get(); }
    [[nodiscard]] bool IsPopup() const override { return true; }
    void OnShowEnded() override;
    void Update() override;
    void OnDestroy() override;

    std::string ChapterNumberFormat = "Chapter {0}";
    std::string CompletedBattlesTextFormat = "{0} days";
    std::string MaxCompletedBattlesTextFormat = "Longest Journey: {0}d";
    float StartShowRewardsDelay = 2;
    std::string ButtonsAppearanceAnimationTriggerName = "Play";

protected:
    UIEndGameWindow() = default;

private:
    engine::core::Routine Appearance();

    engine::scene::Handle<engine::ui::Text> _chapterNumberText;
    engine::scene::Handle<engine::ui::Text> _completedBattlesText;
    engine::scene::Handle<engine::ui::Text> _maxCompletedBattlesText;
    engine::scene::Handle<Rewards::UIRewardsPanel> _rewardsPanel;
    engine::scene::Handle<engine::ui::Button> _leaveLevelButton;
    engine::scene::Handle<engine::ui::Button> _openCurrentPerksPanelButton;
    engine::scene::Handle<engine::animation::Animator> _buttonsAnimator;
    std::vector<engine::scene::ObjectHandle> _buttons;
    Infrastructure::ICoroutineRunner* _coroutineRunner = nullptr;
    engine::core::RoutineHandle _appearance{};
    bool _isAppearing = false;
    std::vector<Rewards::RewardViewData> _rewardViewDatas;
    std::function<void()> _onLeaveLevelButtonClicked;
    std::function<void()> _onOpenCurrentPerksPanelButtonClicked;
    engine::core::ScopedConnection _leaveClick;
    engine::core::ScopedConnection _perksClick;
};

// Shown when the level's last battle is won.
class UIWinGame final : public UIEndGameWindow {};
// Shown when the character dies.
class UILoseGame final : public UIEndGameWindow {};

} // namespace Core::RunEnds
