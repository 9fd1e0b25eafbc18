#pragma once
#include "Common/ConfigRecords.h"

#include <memory>
#include <string>

namespace Core::AutoBattles::BattleStatusEffects {

enum class BattleStatusActivationType : int {
    Unknown = 0,
    // Applies its effects per gained stack and cancels them per lost stack.
    Add = 1,
    // Queues its action at each turn start of the unit that has it.
    Tick = 2,
};

// A lasting condition on a unit, made of stacks. The effects and the tick action join with the
// battle's effects and actions.
class BattleStatusEffectConfig final : public ::Common::IId {
public:
    // Two configs with one id count as one status on a unit.
    std::string Id;
    BattleStatusActivationType ActivationType = BattleStatusActivationType::Unknown;
    // Stacks kept at most; surplus stacks are trimmed at once.
    int MaxStackCount = 0;
    // Sprite name of the unit's status icon; empty: the status shows no icon.
    std::string Icon;

    [[nodiscard]] std::string GetId() const override { return Id; }
    void SetId(std::string id) override { Id = std::move(id); }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("ActivationType", ActivationType);
        v("MaxStackCount", MaxStackCount);
        v("Icon", Icon);
    }
};

using BattleStatusEffectConfigPtr = std::shared_ptr<const BattleStatusEffectConfig>;

} // namespace Core::AutoBattles::BattleStatusEffects
