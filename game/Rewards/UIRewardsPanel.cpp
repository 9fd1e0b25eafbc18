/*
 * Fills a holder with reward cells built from views and leaves their reveal to a show logic. Setup
 * and Init come first; SetContent then drops the old cells, instantiates new ones and starts the
 * logic, which DoUpdate drives. A tap on a hint button goes from the cell through its stored
 * handler to the panel, and on to the hint service with the view and the cell's centre.
 */
#include "Rewards/UIRewardsPanel.h"

#include "Common/Ecs/Rewards/Hints/RewardHintServices.h"
#include "Common/Utils/Helper.h"
#include "Rewards/RewardsConfig.h"
#include "UI/UIMain.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace Rewards {

using Common::Utils::Helper;
using engine::scene::Handle;

void UIRewardCell::Setup(const Views& views) {
    _text = Handle<engine::ui::Text>(views.Text);
    _mainIcon = Handle<engine::ui::Image>(views.MainIcon);
    _showHintButton = Handle<engine::ui::Button>(views.ShowHintButton);
    _equipSlotIcon = Handle<engine::ui::Image>(views.EquipSlotIcon);
    _equipSlotView = Handle<engine::scene::SceneObject>(views.EquipSlotView);
    _defaultView = Handle<engine::scene::SceneObject>(views.DefaultView);
    _appearanceView = Handle<engine::scene::SceneObject>(views.AppearanceView);
    // The callback captures this cell, so the connection is kept in a member that ends with the
    // cell.
    if (views.ShowHintButton != nullptr) _hintClick = views.ShowHintButton->OnClick.Connect([this] { OnShowHintClicked(); });
}

void UIRewardCell::SetContent(const RewardViewData& data, HintHandler onShowHintClicked) {
    _rewardViewData = data;
    _hasView = true;
    _onShowHintClicked = std::move(onShowHintClicked);
    if (auto* text = _text.Get()) text->SetText(data.Text);
    if (auto* icon = _mainIcon.Get()) icon->SpriteName = data.Sprite;
    if (auto* slotIcon = _equipSlotIcon.Get()) slotIcon->SpriteName = data.EquipSlotSprite;
    // An empty slot sprite hides the whole slot view, so no blank icon is left on the cell.
    Helper::SafeSetActive(_equipSlotView.Get(), !data.EquipSlotSprite.empty());
}

// The two views exclude each other: false hides the appearance view and shows the default one. The
// flag is stored whether or not the views exist, since hint taps depend on the flag alone.
void UIRewardCell::SetActiveAppearanceView(bool isActive) {
    _appearanceViewIsActive = isActive;
    Helper::SafeSetActive(_appearanceView.Get(), isActive);
    Helper::SafeSetActive(_defaultView.Get(), !isActive);
}

void UIRewardCell::OnShowHintClicked() {
    // While the cell still plays its appearance it explains nothing.
    if (!_hasView || _appearanceViewIsActive || !_onShowHintClicked) return;
    const auto* rect = GetObject().GetComponent<engine::ui::RectTransform>();
    _onShowHintClicked(_rewardViewData, rect != nullptr ? rect->GetWorldRect().Center() : glm::vec2(0));
}

// Constructor and destructor are defined here, where the show logic is a complete type, because
// the unique_ptr member must be able to delete it.
UIRewardsPanel::UIRewardsPanel() = default;
UIRewardsPanel::~UIRewardsPanel() = default;

void UIRewardsPanel::Setup(engine::scene::Transform* cellsHolder, engine::scene::SceneObject* exitView,
                           engine::ui::CanvasGroup* exitButtonCanvasGroup) {
    _cellsHolder = Handle<engine::scene::Transform>(cellsHolder);
    _exitView = Handle<engine::scene::SceneObject>(exitView);
    _exitButtonCanvasGroup = Handle<engine::ui::CanvasGroup>(exitButtonCanvasGroup);
}

void UIRewardsPanel::Init(std::unique_ptr<RewardWindowShowLogic> showLogic, std::shared_ptr<const RewardsConfig> config,
                          Common::Ecs::Rewards::Hints::UI::RewardHintService* rewardHintService) {
    _showLogic = std::move(showLogic);
    _config = std::move(config);
    _rewardHintService = rewardHintService;
}

void UIRewardsPanel::SetContent(const std::vector<RewardViewData>& views) {
    _rewardViewDatas = views;
    _cells.clear();
    auto* holder = _cellsHolder.Get();
    auto* uiMain = Helper::GetComponentInParentRecursive<::UI::UIMain>(GetObject());
    if (holder != nullptr && uiMain != nullptr) {
        Helper::Clear(*holder);
        for (const RewardViewData& view : _rewardViewDatas) {
            // The view's own prefab wins, then the config's default, then the built-in name: an
            // empty CellPrefab with no config gives "UIRewardCell". The last branch makes a
            // temporary, so the whole conditional yields one, and the const reference keeps it
            // alive for this iteration.
            const std::string& name = !view.CellPrefab.empty() ? view.CellPrefab
                                      : _config ? _config->DefaultRewardCellPrefab
                                                : std::string(UIRewardCellTemplate);
            auto& object = uiMain->Templates().Instantiate(name, holder);
            auto* cell = object.GetComponent<UIRewardCell>();
            // A template without the component costs only its own entry, so _cells can be shorter
            // than the views and an index into one need not fit the other.
            if (cell == nullptr) {
                engine::core::Log::Error("Reward cell template " + name + " has no UIRewardCell");
                continue;
            }
            cell->SetContent(view, [this](const RewardViewData& data, glm::vec2 position) { OnShowHint(data, position); });
            _cells.emplace_back(cell);
        }
    }
    // Runs after the loop so that Cells() is complete when the logic begins, and also when no cell
    // could be built.
    if (_showLogic) _showLogic->Start();
}

void UIRewardsPanel::DoUpdate(float deltaTime) {
    if (_showLogic) _showLogic->DoUpdate(deltaTime);
}

float UIRewardsPanel::ShowAppearanceAnimationDuration() const {
    return _showLogic ? _showLogic->AppearanceAnimationDuration() : 0;
}

void UIRewardsPanel::SetActiveExitView(bool isActive) { Helper::SafeSetActive(_exitView.Get(), isActive); }

void UIRewardsPanel::OnShowHint(const RewardViewData& view, glm::vec2 position) {
    if (_rewardHintService != nullptr) _rewardHintService->ShowHint(view, position);
}

} // namespace Rewards
