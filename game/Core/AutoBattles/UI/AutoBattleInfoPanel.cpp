/*
 * Builds the battle's information panel from scene objects and fades it as a whole through one
 * canvas group. BuildAutoBattleInfoPanel creates the frame, the stat cells and the bars, passes
 * the finished parts to Setup and leaves a handle in the scene data. ShowPanel and HidePanel only
 * restart the fade; Update then moves the alpha by each frame's time until the end value is
 * reached.
 */
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Core/UI/UICounters.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "UI/WindowParts.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Core::AutoBattles::UI {

using engine::scene::SceneObject;
using namespace ::UI::WindowParts;

void AutoBattleInfoPanel::Setup(engine::ui::CanvasGroup* canvasGroup, Core::UI::UICharacterStats* characterStats,
                                Core::UI::UIPlayerLevelBar* playerLevelBar) {
    _canvasGroup = engine::scene::Handle(canvasGroup);
    _characterStats = engine::scene::Handle(characterStats);
    _playerLevelBar = engine::scene::Handle(playerLevelBar);
}

void AutoBattleInfoPanel::ShowPanel() { StartFade(true); }

void AutoBattleInfoPanel::HidePanel() { StartFade(false); }

// The fade starts from its full end value, not from the current alpha: a HidePanel halfway through
// a show jumps from 0.5 to 1 and then falls to 0. The alpha is written at once, without waiting
// for the next Update.
void AutoBattleInfoPanel::StartFade(bool show) {
    _fading = true;
    _showing = show;
    _fadeTime = show ? ShowTime : HideTime;
    _fadeElapsed = 0;
    SetAlpha(show ? 0.0F : 1.0F);
}

void AutoBattleInfoPanel::Update() {
    if (!_fading) return;
    _fadeElapsed += engine::core::Time::DeltaTime();
    // With HideTime 0.5 and 0.1 seconds elapsed, t is 0.2 and a hiding panel has alpha 0.8. A
    // duration of zero gives 1 without dividing, so the first Update ends the fade.
    const float t = _fadeTime > 0 ? std::min(_fadeElapsed / _fadeTime, 1.0F) : 1.0F;
    SetAlpha(_showing ? t : 1.0F - t);
    // The cap makes t exactly 1 on the last step, so the end value has been written before Update
    // goes idle.
    if (t >= 1.0F) _fading = false;
}

void AutoBattleInfoPanel::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->Alpha = alpha;
}

namespace {

// Under the run's window, so its buttons stay on top.
constexpr int InfoPanelSortingOrder = -10;

Core::UI::UIStatCell& StatCell(SceneObject& parent, const char* name, const char* sprite, glm::vec2 position) {
    auto& object = parent.CreateChild(name);
    Rect(object, {200, 64}, position);
    Frame(object, "cell_frame", CellColor);
    auto& icon = object.CreateChild("Icon");
    Rect(icon, {48, 48}, {-70, 0});
    Picture(icon, sprite);
    auto& text = Label(object, "Text", {130, 60}, {30, 0}, 30);
    return object.AddComponent<Core::UI::UIStatCell>(&text);
}

// A frame with a fill inside and a text over both.
template <class TBar>
TBar& Bar(SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position, const glm::vec4& fillColor,
          engine::ui::Text*& text) {
    auto& object = parent.CreateChild(name);
    Rect(object, size, position);
    Frame(object, "cell_frame", CellColor);
    auto& fillObject = object.CreateChild("Fill");
    // The fill is 8 units smaller than its frame both ways: a bar of 620 by 40 gets a fill of 612
    // by 32.
    Rect(fillObject, size - glm::vec2(8, 8));
    auto& fill = Frame(fillObject, "panel", fillColor);
    // The label also goes back through the reference, because UICharacterStats takes the hit point
    // text apart from its bar.
    text = &Label(object, "Text", size, {0, 0}, 28);
    auto& bar = object.AddComponent<TBar>();
    // Any TBar needs a Setup that takes the fill image and the text in this order.
    bar.Setup(&fill, text);
    return bar;
}

} // namespace

AutoBattleInfoPanel& BuildAutoBattleInfoPanel(SceneObject& interfaceHost, Common::Ecs::Shared::CoreSceneData& sceneData) {
    auto& root = interfaceHost.CreateChild("AutoBattleInfoPanel");
    root.AddComponent<engine::ui::Canvas>().SortingOrder = InfoPanelSortingOrder;
    // The group sits on the root, above the frame, so a single alpha covers everything built
    // below.
    auto& group = root.AddComponent<engine::ui::CanvasGroup>();
    // Under the pause button, over the battlefield.
    auto& frame = root.CreateChild("Frame");
    auto& frameRect = frame.AddComponent<engine::ui::RectTransform>();
    // The anchor is the middle of the top edge, so the offset of -140 counts down from there
    // whatever the screen's height.
    frameRect.SetAnchor({0.5F, 1});
    frameRect.SizeDelta = {680, 220};
    frameRect.AnchoredPosition = {0, -140};
    Frame(frame, "panel_frame", PanelColor);

    auto& statsObject = frame.CreateChild("CharacterStats");
    Rect(statsObject, {660, 130}, {0, 35});
    Core::UI::UICharacterStats::Views views;
    // Cells 200 wide stand 220 apart, which leaves gaps of 20 and takes 640 of the 660 units of
    // width.
    views.FinalAttackCell = &StatCell(statsObject, "FinalAttackCell", "perk_attack", {-220, 30});
    views.FinalHpCell = &StatCell(statsObject, "FinalHpCell", "perk_hp", {0, 30});
    views.FinalDefenseCell = &StatCell(statsObject, "FinalDefenseCell", "perk_defence", {220, 30});
    engine::ui::Text* hpText = nullptr;
    views.HpProgressBar = &Bar<Core::UI::HealthBars::ProgressBarUI>(statsObject, "HpProgressBar", {520, 40}, {-60, -35},
                                                                    {0.8F, 0.2F, 0.25F, 1}, hpText);
    views.HpPercentText = hpText;
    auto& stats = statsObject.AddComponent<Core::UI::UICharacterStats>();
    stats.Setup(views);

    engine::ui::Text* levelText = nullptr;
    auto& levelBar = Bar<Core::UI::UIPlayerLevelBar>(frame, "PlayerLevelBar", {620, 40}, {0, -70},
                                                     {0.95F, 0.75F, 0.2F, 1}, levelText);
    auto& levelUp = Label(levelBar.GetObject(), "LevelUpText", {200, 40}, {0, 40}, 30, "Level up!");
    levelBar.SetLevelUpTextGO(&levelUp.GetObject());

    auto& panel = root.AddComponent<AutoBattleInfoPanel>();
    panel.Setup(&group, &stats, &levelBar);
    // The handle is stored last, when the panel's parts are set. AutoBattleInfoPanelService copies
    // it in Initialize, so the panel has to be built before that.
    sceneData.AutoBattleInfoPanelRef = engine::scene::Handle(&panel);
    return panel;
}

} // namespace Core::AutoBattles::UI
