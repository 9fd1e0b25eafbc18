#pragma once
#include "Common/ConfigRecords.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"

#include "engine/storage/ReadContext.h"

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

// A lasting condition on a unit, made of stacks, each with its own turns left.
class BattleStatusEffectConfig final : public ::Common::IId {
public:
    // Two configs with one id count as one status on a unit.
    std::string Id;
    BattleStatusActivationType ActivationType = BattleStatusActivationType::Unknown;
    // Stacks kept at most; surplus stacks are trimmed at once.
    int MaxStackCount = 0;
    // Sprite name of the unit's status icon; empty: the status shows no icon.
    std::string Icon;
    // Add: applied per gained stack and cancelled per lost stack, on the unit that has the status.
    BattleEffects::BattleEffectList Effects;
    // Tick: the action queued at each turn start of the unit that has the status, played by the
    // status's first creator against that unit.
    std::shared_ptr<BattleActions::BattleActionHolderData> BattleActionHolderData;

    [[nodiscard]] std::string GetId() const override { return Id; }
    void SetId(std::string id) override { Id = std::move(id); }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("ActivationType", ActivationType);
        v("MaxStackCount", MaxStackCount);
        v("Icon", Icon);
        v("Effects", Effects);
        v("BattleActionHolderData", BattleActionHolderData);
    }

    // A tick status without its action would queue nothing a battle can play.
    void CheckValues(const std::string& fileLabel) const {
        engine::storage::ReadContext ctx(fileLabel);
        {
            const engine::storage::KeyScope effects(ctx, "Effects");
            for (std::size_t i = 0; i < Effects.size(); ++i) {
                const engine::storage::KeyScope index(ctx, i);
                if (!Effects[i]) ctx.Fail("an effect entry is empty");
                Effects[i]->CheckValues(ctx);
            }
        }
        if (ActivationType == BattleStatusActivationType::Tick && !BattleActionHolderData) {
            const engine::storage::KeyScope holder(ctx, "BattleActionHolderData");
            ctx.Fail("a Tick status needs the action it queues");
        }
    }
};

using BattleStatusEffectConfigPtr = std::shared_ptr<const BattleStatusEffectConfig>;

} // namespace Core::AutoBattles::BattleStatusEffects
