/*
 * Joins the run's window parts to the small interfaces through which services reach them. A
 * builder fills Parts with raw pointers, Setup stores them as scene handles, and each getter asks
 * its handle for the part at the moment of the call. A service thus depends on one interface and
 * not on the whole window: PlaceFigureTutorialService, for example, asks the window host for
 * IPlaceFigureTutorialHolder and gets the hand from it. The handles start empty, so Setup has to
 * run before Construct or the getters can give anything.
 */
#pragma once
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Core/Pauses/OpenLevelPauseWindowButton.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedServices.h"
#include "Core/Quadrels/Blasts/BlastPanel.h"
#include "Core/AutoBattles/UI/AutoBattleLabels.h"
#include "Core/Tutorials/PlaceFigureTutorial.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanel.h"
#include "Core/UI/CoreGameHolders.h"
#include "Core/UI/FlyTexts/UIFlyView.h"
#include "Core/UI/Quadrels/UIQuadrelTexts.h"
#include "UI/UIComponent.h"

#include "engine/scene/Handle.h"

namespace Core::UI {

// The run's main window: the buttons that move the run on, the counters, the flying texts, the
// item counter bar, the pause button, the board's hand and its bomb and rocket buttons. Each part is handed out through its
// holder interface; any part may be absent.
class CoreGame final : public ::UI::UIComponent,
                       public IGetStartBattleButton,
                       public IGetEndBattleButton,
                       public IGetEndQuadrelButton,
                       public IGetBattleCounter,
                       public IGetUIFlyView,
                       public IGetHitCounter,
                       public Common::InventoryCounters::IInventoryCountersHudHolder,
                       public IGetQuadrelTexts,
                       public IGetMoveFigureCounterCenterPoint,
                       public AutoBattles::BattleSpeeds::IBattleSpeedHudHolder,
                       public Pauses::IOpenLevelPauseWindowButtonHolder,
                       public Quadrels::SpecialFigures::IGetSpecialFiguresPanel,
                       public Tutorials::IPlaceFigureTutorialHolder,
                       public AutoBattles::UI::IAutoBattleLabelsHolder,
                       public Quadrels::QuadrelRewards::IGetQuadrelInfoPanel {
public:
    // Carries the pointers into Setup and owns none of them. The null defaults let a caller fill
    // in just some parts. A new part needs a field here, a handle, a line in Setup, a holder base
    // with its getter, and a line in the builder; if the line in Setup is forgotten the code still
    // compiles, but the getter returns null.
    struct Parts {
        UIStartBattleButton* StartBattleButton = nullptr;
        UIEndBattleButton* EndBattleButton = nullptr;
        UIEndQuadrelButton* EndQuadrelButton = nullptr;
        UIBattleCounter* BattleCounter = nullptr;
        // Needs the container after Setup, as SpecialFiguresPanel does; Construct passes it to
        // both.
        UIFlyView* FlyView = nullptr;
        UIHitCounter* HitCounter = nullptr;
        Common::InventoryCounters::InventoryCountersHud* InventoryCountersHud = nullptr;
        UIQuadrelTexts* QuadrelTexts = nullptr;
        Pauses::OpenLevelPauseWindowButton* OpenLevelPauseWindowButton = nullptr;
        Tutorials::PlaceFigureTutorial* PlaceFigureTutorial = nullptr;
        AutoBattles::BattleSpeeds::BattleSpeedHud* BattleSpeedHud = nullptr;
        // A bare position and not a widget: moving the object in the builder moves the point that
        // the flight bends towards.
        engine::scene::Transform* MoveFigureCounterCenterPoint = nullptr;
        Quadrels::SpecialFigures::SpecialFiguresPanel* SpecialFiguresPanel = nullptr;
        AutoBattles::UI::AutoBattleLabels* AutoBattleLabels = nullptr;
        Quadrels::QuadrelRewards::QuadrelInfoPanel* QuadrelInfoPanel = nullptr;
    };
    // The parts from the template.
    void Setup(const Parts& parts);
    // The fly view keeps the container for the texts it makes.
    void Construct(engine::di::Container& container) override;

    // This getter and those below may return null, so a caller tests the result on each use. One
    // that wants to keep the part wraps it in a handle of its own, as PlaceFigureTutorialService
    // does, and does not store the raw pointer.
    [[nodiscard]] UIStartBattleButton* GetStartBattleButton() const override { return _startBattleButton.Get(); }
    [[nodiscard]] UIEndBattleButton* GetEndBattleButton() const override { return _endBattleButton.Get(); }
    [[nodiscard]] UIEndQuadrelButton* GetEndQuadrelButton() const override { return _endQuadrelButton.Get(); }
    [[nodiscard]] UIBattleCounter* GetBattleCounter() const override { return _battleCounter.Get(); }
    // Not const, unlike most getters here, because an override has to match its interface;
    // GetInventoryCountersHud is the other one. Both need a window that is not const.
    [[nodiscard]] UIFlyView* GetUIFlyView() override { return _flyView.Get(); }
    [[nodiscard]] UIHitCounter* GetHitCounter() const override { return _hitCounter.Get(); }
    [[nodiscard]] Common::InventoryCounters::InventoryCountersHud* GetInventoryCountersHud() override {
        return _inventoryCountersHud.Get();
    }
    [[nodiscard]] UIQuadrelTexts* GetQuadrelTexts() const override { return _quadrelTexts.Get(); }
    [[nodiscard]] engine::scene::Transform* GetMoveFigureCounterCenterPoint() const override {
        return _moveFigureCounterCenterPoint.Get();
    }
    [[nodiscard]] Pauses::OpenLevelPauseWindowButton* GetOpenLevelPauseWindowButton() const override {
        return _openLevelPauseWindowButton.Get();
    }
    [[nodiscard]] AutoBattles::BattleSpeeds::BattleSpeedHud* GetBattleSpeedHud() const override {
        return _battleSpeedHud.Get();
    }
    [[nodiscard]] Quadrels::SpecialFigures::SpecialFiguresPanel* GetSpecialFiguresPanel() const override {
        return _specialFiguresPanel.Get();
    }
    // A null result is no error for PlaceFigureTutorialService: it leaves its search open and asks
    // again on the next tick.
    [[nodiscard]] Tutorials::PlaceFigureTutorial* GetPlaceFigureTutorial() const override {
        return _placeFigureTutorial.Get();
    }
    [[nodiscard]] AutoBattles::UI::AutoBattleLabels* GetAutoBattleLabels() const override {
        return _autoBattleLabels.Get();
    }
    [[nodiscard]] Quadrels::QuadrelRewards::QuadrelInfoPanel* GetQuadrelInfoPanel() const override {
        return _quadrelInfoPanel.Get();
    }

private:
    // The handles below refer to parts without owning them. Setup is the only method that assigns
    // them, and the getters only read them.
    engine::scene::Handle<UIStartBattleButton> _startBattleButton;
    engine::scene::Handle<UIEndBattleButton> _endBattleButton;
    engine::scene::Handle<UIEndQuadrelButton> _endQuadrelButton;
    engine::scene::Handle<UIBattleCounter> _battleCounter;
    // Read by Construct as well as by its getter, so it must be set before the container arrives;
    // the same holds for _specialFiguresPanel.
    engine::scene::Handle<UIFlyView> _flyView;
    engine::scene::Handle<UIHitCounter> _hitCounter;
    engine::scene::Handle<Common::InventoryCounters::InventoryCountersHud> _inventoryCountersHud;
    engine::scene::Handle<UIQuadrelTexts> _quadrelTexts;
    engine::scene::Handle<Pauses::OpenLevelPauseWindowButton> _openLevelPauseWindowButton;
    engine::scene::Handle<Tutorials::PlaceFigureTutorial> _placeFigureTutorial;
    engine::scene::Handle<AutoBattles::BattleSpeeds::BattleSpeedHud> _battleSpeedHud;
    engine::scene::Handle<engine::scene::Transform> _moveFigureCounterCenterPoint;
    engine::scene::Handle<Quadrels::SpecialFigures::SpecialFiguresPanel> _specialFiguresPanel;
    engine::scene::Handle<AutoBattles::UI::AutoBattleLabels> _autoBattleLabels;
    engine::scene::Handle<Quadrels::QuadrelRewards::QuadrelInfoPanel> _quadrelInfoPanel;
};

// Registers the window's template, built in code, on the run's window host.
void RegisterCoreGame(::UI::UIMain& uiMain);

} // namespace Core::UI
