/*
 * Builds the run's main window in code and connects its parts to CoreGame. RegisterCoreGame gives
 * the window host a builder, which creates the parts under the root, gathers their pointers in
 * Parts and passes them to Setup. Setup turns the pointers into handles, and Construct uses two of
 * those handles to pass the container on, so it has an effect only after Setup.
 */
#include "Core/UI/CoreGame.h"

#include "Core/UI/UIBattleButtons.h"
#include "Core/UI/UICounters.h"
#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core::UI {

// Only the fly view and the special figures panel receive the container here; another part that
// needs services from it has to be added to this method.
void CoreGame::Construct(engine::di::Container& container) {
    if (auto* flyView = _flyView.Get()) flyView->Construct(container);
    if (auto* specialFigures = _specialFiguresPanel.Get()) specialFigures->Construct(container);
}

// Overwrites every handle, so a pointer left null in parts makes that part absent even if an
// earlier call had set it.
void CoreGame::Setup(const Parts& parts) {
    _startBattleButton = engine::scene::Handle(parts.StartBattleButton);
    _endBattleButton = engine::scene::Handle(parts.EndBattleButton);
    _endQuadrelButton = engine::scene::Handle(parts.EndQuadrelButton);
    _battleCounter = engine::scene::Handle(parts.BattleCounter);
    _flyView = engine::scene::Handle(parts.FlyView);
    _hitCounter = engine::scene::Handle(parts.HitCounter);
    _inventoryCountersHud = engine::scene::Handle(parts.InventoryCountersHud);
    _quadrelTexts = engine::scene::Handle(parts.QuadrelTexts);
    _openLevelPauseWindowButton = engine::scene::Handle(parts.OpenLevelPauseWindowButton);
    _placeFigureTutorial = engine::scene::Handle(parts.PlaceFigureTutorial);
    _battleSpeedHud = engine::scene::Handle(parts.BattleSpeedHud);
    _moveFigureCounterCenterPoint = engine::scene::Handle(parts.MoveFigureCounterCenterPoint);
    _specialFiguresPanel = engine::scene::Handle(parts.SpecialFiguresPanel);
    _autoBattleLabels = engine::scene::Handle(parts.AutoBattleLabels);
    _quadrelInfoPanel = engine::scene::Handle(parts.QuadrelInfoPanel);
}

namespace {

using engine::scene::SceneObject;
using namespace ::UI::WindowParts;

// Where the run's buttons wait, over the bottom of the battlefield; one shows at a time.
constexpr glm::vec2 ButtonPosition{0, -470};

// A hidden button with its tutorial hand pointing at it from below.
template <class TButton>
TButton& RunButton(SceneObject& root, const char* name, const char* sprite, const char* caption) {
    // Every run button gets the same size and place, so showing two at once would stack them on
    // each other.
    auto& button = PictureButton(root, name, sprite, {340, 110}, ButtonPosition, caption);
    auto& object = button.GetObject();
    // A child of the button's object, so its offset is relative to the button and it goes out of
    // sight when the button is deactivated.
    auto& hand = object.CreateChild("TutorialHand");
    Rect(hand, {90, 90}, {130, -70});
    Picture(hand, "tutorial_hand");
    auto& view = object.AddComponent<TButton>();
    view.Setup(&button, &hand);
    // Deactivated last, once the view has its button and hand; the view can still be reached
    // through the window's getter and shown later.
    object.SetActive(false);
    return view;
}

// Makes a hidden text line with a counter on it. The text is added first because the counter takes
// its pointer in the constructor.
template <class TCounter>
TCounter& Counter(SceneObject& root, const char* name, glm::vec2 position, float fontSize) {
    auto& object = root.CreateChild(name);
    Rect(object, {400, 60}, position);
    auto& text = object.AddComponent<engine::ui::Text>();
    text.FontSize = fontSize;
    auto& counter = object.AddComponent<TCounter>(&text);
    object.SetActive(false);
    return counter;
}

Pauses::OpenLevelPauseWindowButton& PauseButton(SceneObject& root) {
    auto& object = root.CreateChild("PauseButton");
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // Anchored to the top left corner, where x is 0 and y is 1; the offset below then goes 24
    // units right and 24 down, into the screen. Unlike the run buttons and counters, this object
    // is left active.
    rect.SetAnchor({0, 1});
    rect.SizeDelta = {96, 96};
    rect.AnchoredPosition = {24, -24};
    Frame(object, "button_round", CellColor, true);
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& icon = object.CreateChild("Icon");
    Rect(icon, {64, 64});
    Picture(icon, "button_pause");
    auto& pause = object.AddComponent<Pauses::OpenLevelPauseWindowButton>();
    pause.Setup(&button);
    return pause;
}

} // namespace

void RegisterCoreGame(::UI::UIMain& uiMain) {
    // The builder captures nothing, so it relies only on the root it is given and can be run after
    // this function has returned.
    uiMain.AddPrefab<CoreGame>("CoreGame", [](SceneObject& root) {
        root.AddComponent<engine::ui::Canvas>();
        auto& window = root.AddComponent<CoreGame>();
        CoreGame::Parts parts;
        // Parts created later are drawn over earlier ones, so moving a line in this list can
        // change what covers what.
        parts.StartBattleButton = &RunButton<UIStartBattleButton>(root, "StartBattleButton", "perk_attack", "Fight");
        parts.EndBattleButton = &RunButton<UIEndBattleButton>(root, "EndBattleButton", "block", "To the board");
        parts.EndQuadrelButton = &RunButton<UIEndQuadrelButton>(root, "EndQuadrelButton", "button_ok", "Done");
        // Under the battle panel at the top of the screen.
        parts.BattleCounter = &Counter<UIBattleCounter>(root, "BattleCounter", {0, 220}, 40);
        // Placed 55 units below the battle counter (220 - 165).
        parts.HitCounter = &Counter<UIHitCounter>(root, "HitCounter", {0, 165}, 34);
        parts.OpenLevelPauseWindowButton = &PauseButton(root);
        parts.InventoryCountersHud = &Common::InventoryCounters::BuildInventoryCountersHud(root);
        // The block counter's flight bends towards the middle of the screen.
        auto& centre = root.CreateChild("MoveFigureCounterCenterPoint");
        Rect(centre, {10, 10}, {0, 0});
        // Only the transform is handed over; the object has no picture and so shows nothing.
        parts.MoveFigureCounterCenterPoint = &centre.GetTransform();
        parts.BattleSpeedHud = &AutoBattles::BattleSpeeds::BuildBattleSpeedHud(root);
        parts.PlaceFigureTutorial = &Tutorials::BuildPlaceFigureTutorial(root);
        parts.SpecialFiguresPanel = &Quadrels::SpecialFigures::BuildSpecialFiguresPanel(root);
        parts.AutoBattleLabels = &AutoBattles::UI::BuildAutoBattleLabels(root);
        parts.QuadrelInfoPanel = &Quadrels::QuadrelRewards::BuildQuadrelInfoPanel(root);
        parts.QuadrelTexts = &BuildQuadrelTexts(root);
        // Last: the texts fly over every other part.
        parts.FlyView = &FlyTexts::BuildFlyView(root);
        // Called after every part is built, since Setup reads the pointers at once. The Parts
        // value is a local that goes when the builder returns; the objects it points to stay under
        // the root.
        window.Setup(parts);
    });
}

} // namespace Core::UI
