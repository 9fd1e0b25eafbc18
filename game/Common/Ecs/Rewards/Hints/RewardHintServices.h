#pragma once
#include "Common/Ecs/Rewards/Hints/RewardHintData.h"
#include "Rewards/RewardData.h"

#include "engine/di/Deps.h"

#include <glm/vec2.hpp>

namespace UI {
class UIMainService;
}

namespace Common::Ecs::Rewards::Hints::UI {

// Opens the hint pop-up, reusing the open one: its content and place change and it plays again.
class RewardHintPanelService {
public:
    using Deps = engine::di::Deps<::UI::UIMainService>;
    explicit RewardHintPanelService(::UI::UIMainService& uiMainService) : _uiMainService(uiMainService) {}

    // Nothing without a hint.
    void Show(const RewardHintData* hintData, glm::vec2 position);

private:
    ::UI::UIMainService& _uiMainService;
};

// What tapping a reward cell explains.
class RewardHintService {
public:
    using Deps = engine::di::Deps<RewardHintPanelService>;
    explicit RewardHintService(RewardHintPanelService& rewardHintPanelService)
        : _rewardHintPanelService(rewardHintPanelService) {}

    // An item view opens its hint; any other view (equipment joins with its window) does nothing.
    void ShowHint(const ::Rewards::RewardViewData& data, glm::vec2 position);

private:
    RewardHintPanelService& _rewardHintPanelService;
};

} // namespace Common::Ecs::Rewards::Hints::UI
