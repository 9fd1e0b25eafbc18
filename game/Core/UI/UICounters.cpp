/*
 * Formats battle numbers, hits and character stats into the text parts and the bar of the views.
 * Parts are held through handles and tested before use, so a template may leave some out. The
 * stats view remembers the last four values it drew and skips the work when they repeat, as its
 * system calls it every pass.
 */
#include "Core/UI/UICounters.h"

#include "Common/Formats/StatFormatUtils.h"
#include "Core/UI/HealthBars/ProgressBarUI.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Core::UI {

using Common::Formats::StatFormatUtils;

void UIBattleCounter::UpdateView(int maxBattleCount, bool isEndBattle, int completedBattleCount) {
    // With 2 of 5 battles completed, the one being fought is number 3; once won, the count is 3
    // and is shown as it is. The cap stops 5 completed battles from giving "6/5".
    const int number = std::min(isEndBattle ? completedBattleCount : completedBattleCount + 1, maxBattleCount);
    if (auto* text = _text.Get()) {
        text->SetText(BattlePrefix + std::to_string(number) + "/" + std::to_string(maxBattleCount));
    }
}

void UIHitCounter::UpdateView(int hitCount) {
    if (auto* text = _text.Get()) text->SetText(std::to_string(hitCount));
}

void UIStatCell::UpdateView(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
}

void UICharacterStats::Setup(const Views& views) {
    // Forgetting the drawn values makes the next UpdateView fill the new parts even if the stats
    // have not changed.
    _shown.reset();
    _finalAttackCell = engine::scene::Handle(views.FinalAttackCell);
    _finalHpCell = engine::scene::Handle(views.FinalHpCell);
    _hpPercentText = engine::scene::Handle(views.HpPercentText);
    _hpProgressBar = engine::scene::Handle(views.HpProgressBar);
    _finalDefenseCell = engine::scene::Handle(views.FinalDefenseCell);
}

int UICharacterStats::HpPercent(float currentHp, float finalHp) {
    // Written as a negation so that NaN also returns 0, along with zero and negative maximums.
    if (!(finalHp > 0)) return 0;
    // In double: 30 of 100 is 30.000002 in float and would round up to 31.
    return static_cast<int>(std::ceil(static_cast<double>(currentHp) * 100.0 / static_cast<double>(finalHp)));
}

void UICharacterStats::UpdateView(float currentHp, float finalHp, float finalDefense, float finalAttack) {
    const std::array<float, 4> stats{currentHp, finalHp, finalDefense, finalAttack};
    // An empty _shown never equals the array, so the first call always draws.
    if (_shown == stats) return;
    _shown = stats;
    const auto form = [](float value) { return StatFormatUtils::GetStringFromDouble(value, false); };
    if (auto* cell = _finalAttackCell.Get()) cell->UpdateView(form(finalAttack));
    if (auto* cell = _finalDefenseCell.Get()) cell->UpdateView(form(finalDefense));
    if (auto* cell = _finalHpCell.Get()) cell->UpdateView(form(currentHp) + "/" + form(finalHp));
    if (auto* text = _hpPercentText.Get()) text->SetText(std::to_string(HpPercent(currentHp, finalHp)) + "%");
    if (auto* bar = _hpProgressBar.Get()) bar->SetValue(currentHp, finalHp);
}

} // namespace Core::UI
