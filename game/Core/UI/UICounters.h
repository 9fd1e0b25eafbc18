#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

namespace Core::UI::HealthBars {
class ProgressBarUI;
}

namespace Core::UI {

// Names the battle of the level being fought, or the one just won.
class UIBattleCounter final : public engine::scene::Component {
public:
    explicit UIBattleCounter(engine::ui::Text* text = nullptr) : _text(text) {}

    // Waiting and fighting show the next battle (completed + 1), after a win the battle just won;
    // never above the level's count.
    void UpdateView(int maxBattleCount, bool isEndBattle, int completedBattleCount);

    std::string BattlePrefix = "Battle: ";

private:
    engine::scene::Handle<engine::ui::Text> _text;
};

// The character's hits in the current round.
class UIHitCounter final : public engine::scene::Component {
public:
    explicit UIHitCounter(engine::ui::Text* text = nullptr) : _text(text) {}
    void UpdateView(int hitCount);

private:
    engine::scene::Handle<engine::ui::Text> _text;
};

// One stat's number.
class UIStatCell final : public engine::scene::Component {
public:
    explicit UIStatCell(engine::ui::Text* text = nullptr) : _text(text) {}
    void UpdateView(const std::string& text);

private:
    engine::scene::Handle<engine::ui::Text> _text;
};

// The character's attack, HP and defence during the battle, with its HP in percent and as a bar.
class UICharacterStats final : public engine::scene::Component {
public:
    struct Views {
        UIStatCell* FinalAttackCell = nullptr;
        UIStatCell* FinalHpCell = nullptr;
        engine::ui::Text* HpPercentText = nullptr;
        HealthBars::ProgressBarUI* HpProgressBar = nullptr;
        UIStatCell* FinalDefenseCell = nullptr;
    };
    // Any part may be absent.
    void Setup(const Views& views);

    void UpdateView(float currentHp, float finalHp, float finalDefense, float finalAttack);

    // The percent of HP left, rounded up; 0 without a maximum.
    [[nodiscard]] static int HpPercent(float currentHp, float finalHp);

private:
    engine::scene::Handle<UIStatCell> _finalAttackCell;
    engine::scene::Handle<UIStatCell> _finalHpCell;
    engine::scene::Handle<engine::ui::Text> _hpPercentText;
    engine::scene::Handle<HealthBars::ProgressBarUI> _hpProgressBar;
    engine::scene::Handle<UIStatCell> _finalDefenseCell;
    // What the panel shows, so a frame with the same stats formats nothing.
    std::optional<std::array<float, 4>> _shown;
};

} // namespace Core::UI
