#pragma once
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedConfig.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Interfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

#include <string>

namespace Infrastructure {
class AssetProvider;
}
namespace Common::Save {
class GameStateProvider;
}
namespace Common::Pauses {
class PauseService;
}
namespace UI {
class UIMainService;
}
namespace engine::scene {
class SceneObject;
}
namespace Core::UI::FlyTexts {
class UIFlyViewService;
}
namespace Core::AutoBattles {
class AutoBattleService;
}

namespace Core::AutoBattles::BattleSpeeds {

// The unlocked speed steps and the saved choice among them.
class BattleSpeedService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Common::Save::GameStateProvider, Conditions::IConditionService>;
    BattleSpeedService(Infrastructure::AssetProvider& assets, Common::Save::GameStateProvider& gameState,
                       Conditions::IConditionService& conditions)
        : _assetProvider(assets), _gameStateProvider(gameState), _conditionService(conditions) {}

    void Initialize() override { InitState(); }
    // The last step of the unlocked prefix; -1 when the first is locked or there is none.
    [[nodiscard]] int GetMaxSpeedIndex() const;
    // A saved step no longer unlocked falls back to the highest unlocked one.
    void InitState();
    // Step 0 (and -1) is x1 whatever its entry says.
    [[nodiscard]] int SpeedMultiplier() const;
    [[nodiscard]] float BaseBattleTimeScale() const { return Config().BaseTimeScale; }
    [[nodiscard]] float BattleTimeScale() const { return BaseBattleTimeScale() * static_cast<float>(SpeedMultiplier()); }
    // Cycles 0, 1, ..., max, 0; false with no higher step to go to (the step stays, the hint shows).
    bool TryChangeMultiplier();
    [[nodiscard]] int SpeedIndex() const;

private:
    [[nodiscard]] const BattleSpeedConfig& Config() const;
    [[nodiscard]] int& SavedIndex() const;

    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
    Conditions::IConditionService& _conditionService;
};

// The global time scale: 0 while paused, the battle's speed during a battle, else 1.
class BattleTimeScaleService final : public engine::di::ITickable, public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<BattleSpeedService, Common::Pauses::PauseService, AutoBattleService>;
    BattleTimeScaleService(BattleSpeedService& speeds, Common::Pauses::PauseService& pause, AutoBattleService& battles);

    void Tick() override { UpdateTimeScale(); }
    void Dispose() override;
    void UpdateTimeScale();
    void SetCanChangeTimeScale(bool canChange);
    [[nodiscard]] bool CanChange() const { return _canChange; }

private:
    BattleSpeedService& _battleSpeedService;
    Common::Pauses::PauseService& _pauseService;
    engine::core::ScopedConnection _started;
    engine::core::ScopedConnection _ended;
    bool _canChange = false;
};

// The speed button of the battle screen; it only records clicks.
class BattleSpeedHud final : public engine::scene::Component {
public:
    std::string SpeedMultiplierTextFormat = "x{0}";
    engine::scene::Handle<engine::ui::Text> SpeedMultiplierText;
    engine::scene::Handle<engine::ui::Button> ChangeSpeedButton;
    bool WasInit = false;
    bool WasChangeSpeedButtonClicked = false;

    void Init();
    void UpdateSpeedMultiplierText(int multiplier);
    // Where the can-not-change hint shows: the button, else the view.
    [[nodiscard]] glm::vec3 CanNotChangeSpeedHintPosition() const;

private:
    engine::core::ScopedConnection _clicked;
};

// A window that shows the speed button.
class IBattleSpeedHudHolder {
public:
    virtual ~IBattleSpeedHudHolder() = default;
    [[nodiscard]] virtual BattleSpeedHud* GetBattleSpeedHud() const = 0;
};

// Builds the speed button (its text and button) under parent; returns its view.
BattleSpeedHud& BuildBattleSpeedHud(engine::scene::SceneObject& parent);

// Each tick: the open window's speed view cycles the speed on a click, shows the multiplier and
// shows itself only during a battle.
class BattleSpeedHudService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, BattleSpeedService, BattleTimeScaleService,
                                  ::Core::UI::FlyTexts::UIFlyViewService>;
    BattleSpeedHudService(::UI::UIMainService& ui, BattleSpeedService& speeds, BattleTimeScaleService& timeScale,
                          ::Core::UI::FlyTexts::UIFlyViewService& flyTexts)
        : _uiMainService(ui), _battleSpeedService(speeds), _battleTimeScaleService(timeScale), _flyViewService(flyTexts) {}
    void Tick() override;

private:
    ::UI::UIMainService& _uiMainService;
    BattleSpeedService& _battleSpeedService;
    BattleTimeScaleService& _battleTimeScaleService;
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
};

} // namespace Core::AutoBattles::BattleSpeeds
