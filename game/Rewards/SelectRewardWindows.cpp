/*
 * Runs the two reward-choice pop-ups, each in two stages inside one window. The random one lists
 * the possible entries, then swaps to a drawn entry that was passed in from the start. The manual
 * one lists entries, shows the picked one alone, and grants it on a second press. Cells and
 * buttons are wired once in Setup, while SetContent only replaces data and callbacks. The cells
 * know nothing of the stages: the callback they are given decides what a press does.
 */
#include "Rewards/SelectRewardWindows.h"

#include "Common/Utils/Helper.h"
#include "Rewards/RewardService.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Rewards {

using Common::Utils::Helper;

namespace {

// Shows a pre-placed cell exactly when an entry falls on it, and fills it.
template <class Cell, class Data, class Fill>
void FillCells(const std::vector<engine::scene::Handle<Cell>>& cells, const std::vector<Data>& datas, Fill&& fill) {
    // With three cells and two entries, cells 0 and 1 are shown and filled and cell 2 is hidden;
    // with four entries the last is not shown. A cell that no longer exists keeps its index, so
    // the entry that falls on it is skipped and the others do not shift.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cell* cell = cells[i].Get();
        if (cell == nullptr) continue;
        Helper::SafeSetActive(&cell->GetObject(), i < datas.size());
        if (i < datas.size()) fill(*cell, datas[i]);
    }
}

void SetTitleAndIcon(engine::ui::Text* title, engine::ui::Image* icon, const std::string& text, const std::string& sprite) {
    if (title != nullptr) title->SetText(text);
    if (icon != nullptr) icon->SpriteName = sprite;
}

} // namespace

void UIRewardByRandomCell::Setup(engine::ui::Text* titleText, engine::ui::Image* icon) {
    _titleText = engine::scene::Handle<engine::ui::Text>(titleText);
    _icon = engine::scene::Handle<engine::ui::Image>(icon);
}

void UIRewardByRandomCell::SetContent(const RewardWithWeightData& data) {
    SetTitleAndIcon(_titleText.Get(), _icon.Get(), data.Title, data.Icon);
}

void UIPossibleRewardsByRandom::Setup(std::vector<UIRewardByRandomCell*> cells, engine::ui::Button* randomButton) {
    _cells.clear();
    for (auto* cell : cells) _cells.emplace_back(cell);
    _randomButton = engine::scene::Handle<engine::ui::Button>(randomButton);
    if (randomButton != nullptr) {
        // The handler reads the stored callback at the moment of the click. SetContent can
        // therefore swap it without reconnecting, and a click before any content is set does
        // nothing.
        _randomClick = randomButton->OnClick.Connect([this] {
            if (_onRandomButtonClicked) _onRandomButtonClicked();
        });
    }
}

void UIPossibleRewardsByRandom::SetContent(const std::vector<RewardWithWeightData>& datas,
                                           std::function<void()> onRandomButtonClicked) {
    _onRandomButtonClicked = std::move(onRandomButtonClicked);
    FillCells(_cells, datas, [](UIRewardByRandomCell& cell, const RewardWithWeightData& data) { cell.SetContent(data); });
}

void UISelectedRewardByRandom::Setup(UIRewardByRandomCell* cell, engine::ui::Button* okButton) {
    _cell = engine::scene::Handle<UIRewardByRandomCell>(cell);
    _okButton = engine::scene::Handle<engine::ui::Button>(okButton);
    if (okButton != nullptr) {
        _okClick = okButton->OnClick.Connect([this] {
            if (_onOkButtonClicked) _onOkButtonClicked();
        });
    }
}

void UISelectedRewardByRandom::SetContent(const RewardWithWeightData& data, std::function<void()> onOkButtonClicked) {
    _onOkButtonClicked = std::move(onOkButtonClicked);
    if (auto* cell = _cell.Get()) cell->SetContent(data);
}

void UISelectRewardByRandom::Setup(UIPossibleRewardsByRandom* possible, UISelectedRewardByRandom* selected) {
    _possibleRewardsByRandom = engine::scene::Handle<UIPossibleRewardsByRandom>(possible);
    _selectedRewardByRandom = engine::scene::Handle<UISelectedRewardByRandom>(selected);
}

// Both stages are filled up front, so pressing Roll only switches objects and draws nothing. The
// result is fixed by the selectedReward argument.
void UISelectRewardByRandom::SetContent(const std::vector<RewardWithWeightData>& possibleRewards,
                                        const RewardWithWeightData& selectedReward) {
    auto* possible = _possibleRewardsByRandom.Get();
    auto* selected = _selectedRewardByRandom.Get();
    // The callbacks are stored in other components, so they hold a weak handle and look the window
    // up on each press instead of keeping a bare pointer.
    const engine::scene::Handle<UISelectRewardByRandom> self(*this);
    if (possible != nullptr) {
        possible->SetContent(possibleRewards, [self] {
            auto* window = self.Get();
            if (window == nullptr || window->IsHiding()) return;
            if (auto* list = window->_possibleRewardsByRandom.Get()) Helper::SafeSetActive(&list->GetObject(), false);
            if (auto* reveal = window->_selectedRewardByRandom.Get()) Helper::SafeSetActive(&reveal->GetObject(), true);
        });
    }
    if (selected != nullptr) {
        selected->SetContent(selectedReward, [self] {
            if (auto* window = self.Get()) window->Hide();
        });
    }
    // Sets the first stage explicitly, so filling the window again after a reveal returns it to
    // the list.
    if (possible != nullptr) Helper::SafeSetActive(&possible->GetObject(), true);
    if (selected != nullptr) Helper::SafeSetActive(&selected->GetObject(), false);
}

void UISelectRewardManuallyCell::Setup(engine::ui::Text* titleText, engine::ui::Image* icon, engine::ui::Button* button) {
    _titleText = engine::scene::Handle<engine::ui::Text>(titleText);
    _icon = engine::scene::Handle<engine::ui::Image>(icon);
    _button = engine::scene::Handle<engine::ui::Button>(button);
    if (button != nullptr) {
        _click = button->OnClick.Connect([this] {
            // Passes a reference to this cell's own member, so a receiver that might refill the
            // cell has to copy the entry first.
            if (_onButtonClicked) _onButtonClicked(_data);
        });
    }
}

void UISelectRewardManuallyCell::SetContent(const RewardWithViewData& data,
                                            std::function<void(const RewardWithViewData&)> onButtonClicked) {
    // The cell keeps its own copy, because a press can come long after the caller's list is gone.
    _data = data;
    _onButtonClicked = std::move(onButtonClicked);
    SetTitleAndIcon(_titleText.Get(), _icon.Get(), data.Title, data.Icon);
}

void UISelectRewardManually::Setup(std::vector<UISelectRewardManuallyCell*> cells, UISelectRewardManuallyCell* selectedCell) {
    _cells.clear();
    for (auto* cell : cells) _cells.emplace_back(cell);
    _selectedCell = engine::scene::Handle<UISelectRewardManuallyCell>(selectedCell);
}

void UISelectRewardManually::Construct(engine::di::Container& container) {
    ::UI::UIComponent::Construct(container);
    // The service may be absent; this is accepted here and dealt with at confirm time.
    _rewardService = container.TryResolve<IRewardService>();
}

void UISelectRewardManually::SetContent(const std::vector<RewardWithViewData>& possibleRewards) {
    FillCells(_cells, possibleRewards, [this](UISelectRewardManuallyCell& cell, const RewardWithViewData& data) {
        // The list cells and the selected cell are the same class. These lead to OnSelect, while
        // the selected cell is later given OnConfirm, and that is the only difference between
        // picking and confirming.
        cell.SetContent(data, [this](const RewardWithViewData& picked) { OnSelect(picked); });
    });
    if (auto* selected = _selectedCell.Get()) Helper::SafeSetActive(&selected->GetObject(), false);
}

// Picking grants nothing and leaves _confirmed unset. It hands the entry to the selected cell and
// hides the list, so the next press can only be on the entry to confirm.
void UISelectRewardManually::OnSelect(const RewardWithViewData& data) {
    if (_confirmed || IsHiding()) return;
    // Copied first: the list cell that holds data is refilled below only in content, never freed.
    const RewardWithViewData picked = data;
    if (auto* selected = _selectedCell.Get()) {
        selected->SetContent(picked, [this](const RewardWithViewData& chosen) { OnConfirm(chosen); });
        Helper::SafeSetActive(&selected->GetObject(), true);
    }
    for (const auto& cell : _cells) {
        if (auto* listCell = cell.Get()) Helper::SafeSetActive(&listCell->GetObject(), false);
    }
}

void UISelectRewardManually::OnConfirm(const RewardWithViewData& data) {
    if (_confirmed || IsHiding()) return;
    // Set before the grant, so a nested call that arrives while rewards are being given returns at
    // the check above.
    _confirmed = true;
    // The entry is copied before granting: a grant may reach this window again.
    const RewardDatas rewards = data.Rewards;
    if (_rewardService != nullptr) {
        _rewardService->GiveRewards(rewards, nullptr);
    } else {
        engine::core::Log::Error("UISelectRewardManually: no IRewardService in the scene; the choice is not granted");
    }
    // Reached with or without a service, so the window closes even when the choice could only be
    // logged as not granted.
    Hide();
}

} // namespace Rewards
