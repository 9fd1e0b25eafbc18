/*
 * Fills and places the reward hint pop-up and builds its template. RegisterRewardHintPanel hands
 * UIMain a builder that makes the objects and then wires them from the inside out: UIRewardHint
 * gets its two texts, and the panel gets that hint and the close button. Later
 * RewardHintPanel::SetContent moves the hint cell and passes the data on to UIRewardHint. The
 * texts and the hint cell are kept as handles and checked before use, so a missing one is skipped.
 */
#include "Common/Ecs/Rewards/Hints/RewardHintPanel.h"

#include "UI/UIMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Ecs::Rewards::Hints::UI {

namespace {

// Over the windows that open it, the rewards window included.
constexpr int HintSortingOrder = 120;

} // namespace

void UIRewardHint::Setup(engine::ui::Text* titleText, engine::ui::Text* descriptionText) {
    _titleText = engine::scene::Handle<engine::ui::Text>(titleText);
    _descriptionText = engine::scene::Handle<engine::ui::Text>(descriptionText);
}

void UIRewardHint::SetContent(const RewardHintData& data) {
    if (auto* title = _titleText.Get()) {
        title->SetText(data.Title);
        if (data.TitleColor) title->Color = *data.TitleColor;
    }
    if (auto* description = _descriptionText.Get()) description->SetText(data.Description);
}

void RewardHintPanel::Setup(UIRewardHint* hintCell, engine::ui::Button* closeButton) {
    _hintCell = engine::scene::Handle<UIRewardHint>(hintCell);
    _closeButton = engine::scene::Handle<engine::ui::Button>(closeButton);
    // The lambda captures this, so the connection sits in the scoped _closeClick member and ends
    // with the panel. Without a button nothing is connected.
    if (closeButton != nullptr) _closeClick = closeButton->OnClick.Connect([this] { Hide(); });
}

void RewardHintPanel::SetContent(const RewardHintData& hintData, glm::vec2 position) {
    auto* hint = _hintCell.Get();
    // Without a live hint cell the call changes nothing; a cell without a RectTransform still gets
    // its text, just not the position.
    if (hint == nullptr) return;
    if (auto* rect = hint->GetObject().GetComponent<engine::ui::RectTransform>()) rect->SetPosition(position);
    hint->SetContent(hintData);
}

void RegisterRewardHintPanel(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<RewardHintPanel>(RewardHintPanelTemplate, [](engine::scene::SceneObject& root) {
        root.AddComponent<engine::ui::Canvas>().SortingOrder = HintSortingOrder;
        auto& panel = root.AddComponent<RewardHintPanel>();
        // A tap anywhere outside the hint closes it.
        auto& close = root.CreateChild("CloseButton");
        close.AddComponent<engine::ui::RectTransform>().Stretch();
        auto& closeButton = close.AddComponent<engine::ui::Button>();

        auto& cell = root.CreateChild("Hint");
        auto& cellRect = cell.AddComponent<engine::ui::RectTransform>();
        cellRect.SizeDelta = {420, 200};
        auto& frame = cell.AddComponent<engine::ui::Image>();
        frame.SpriteName = "hint_frame";
        // A plain dark frame: the white description stays readable on it.
        frame.Color = {0.1F, 0.12F, 0.18F, 0.96F};
        // The frame takes no part in UI raycasts, so it does not catch taps itself.
        frame.RaycastTarget = false;
        auto& title = cell.CreateChild("Title");
        auto& titleRect = title.AddComponent<engine::ui::RectTransform>();
        titleRect.SizeDelta = {400, 60};
        // With centred pivots and anchors the title covers 30 to 90 and the description -90 to 30,
        // so they meet at 30 inside the frame's -100 to 100.
        titleRect.AnchoredPosition = {0, 60};
        auto& titleText = title.AddComponent<engine::ui::Text>();
        titleText.FontSize = 36;
        auto& description = cell.CreateChild("Description");
        auto& descriptionRect = description.AddComponent<engine::ui::RectTransform>();
        descriptionRect.SizeDelta = {400, 120};
        descriptionRect.AnchoredPosition = {0, -30};
        auto& descriptionText = description.AddComponent<engine::ui::Text>();
        descriptionText.FontSize = 28;
        auto& hint = cell.AddComponent<UIRewardHint>();
        hint.Setup(&titleText, &descriptionText);
        panel.Setup(&hint, &closeButton);
    });
}

} // namespace Common::Ecs::Rewards::Hints::UI
