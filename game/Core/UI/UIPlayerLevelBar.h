#pragma once
#include "Core/UI/HealthBars/ProgressBarUI.h"

#include "engine/core/Routine.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine::scene {
class SceneObject;
}

namespace Core::UI {

// The run level's bar: experience against the next level's requirement, with the level as text and
// a label shown a moment on each level-up.
class UIPlayerLevelBar final : public HealthBars::ProgressBarUI {
public:
    float LevelUpTextShowTime = 0.5F;
    std::string LevelFormatString = "lvl.{0}";

    // The label may be absent.
    void SetLevelUpTextGO(engine::scene::SceneObject* levelUpText) { _levelUpTextGO = engine::scene::Handle(levelUpText); }
    [[nodiscard]] engine::scene::SceneObject* LevelUpTextGO() const { return _levelUpTextGO.Get(); }
    // current / max of the last value shown, not clamped; 0 without a maximum.
    [[nodiscard]] float ValuePercent() const { return _valuePercent; }

    void SetLevelText(int level);
    void OnValueUpdated(float current, float max) override;

    // Shows the label for LevelUpTextShowTime seconds of game time.
    engine::core::Routine LevelUpCoroutine();
    // Shows fromExp at once, then fills to toExp over time seconds of game time.
    engine::core::Routine UpdateProgressBarCoroutine(float fromExp, float toExp, float maxExp, float time);

    void Start() override;

private:
    engine::scene::Handle<engine::scene::SceneObject> _levelUpTextGO;
    float _valuePercent = 0;
};

} // namespace Core::UI
