#pragma once
#include "Common/ConfigRecords.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"
#include "Core/Conditions/Condition.h"

#include "engine/storage/AssetRef.h"
#include "engine/storage/ReadContext.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::Perks {

enum class RarityType : int {
    Unknown = 0,
    Common = 1,
    Rare = 2,
    Legendary = 3,
    Mythic = 4,
};

// A bundle of battle effects a unit keeps for the rest of the run. Perks are told apart by the
// identity of their config asset, never by id.
class PerkConfig final : public ::Common::IId {
public:
    std::string Id;
    std::string Title;
    std::string Description;
    std::string Icon;
    RarityType Rarity = RarityType::Unknown;
    // False: once owned, never offered again.
    bool CanDuplicate = false;
    // Absent: always offered.
    std::shared_ptr<Conditions::Condition> UnlockCondition;
    // The battle effects the perk applies to its owner.
    AutoBattles::BattleEffects::BattleEffectList Effects;

    [[nodiscard]] std::string GetId() const override { return Id; }
    void SetId(std::string id) override { Id = std::move(id); }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("Description", Description);
        v("Icon", Icon);
        v("Rarity", Rarity);
        v("CanDuplicate", CanDuplicate);
        v("UnlockCondition", UnlockCondition);
        v("Effects", Effects);
    }

    // Throws DataError naming the file and key of an effect no battle can play.
    void CheckValues(const std::string& fileLabel) const {
        engine::storage::ReadContext ctx(fileLabel);
        const engine::storage::KeyScope effects(ctx, "Effects");
        AutoBattles::BattleEffects::CheckEffectList(Effects, ctx);
    }
};

using PerkConfigRef = engine::storage::AssetRef<PerkConfig>;
using PerkConfigPtr = std::shared_ptr<const PerkConfig>;

// One owned perk: taken during the run (IsBattle) or a unit's start perk.
struct PerkData {
    PerkConfigPtr Config;
    bool IsBattle = false;
};

using PerkList = std::vector<PerkData>;

// The perks of a unit's entity in the order taken. The list is shared so it can outlive the entity.
struct Perks {
    std::shared_ptr<PerkList> Value;
};

// The list of the last character entity destroyed: the same list object, not a copy.
struct LastCharacterPerks {
    std::shared_ptr<PerkList> Value;
};

// The resolved configs of a list of references; missing ones are left out.
[[nodiscard]] inline std::vector<PerkConfigPtr> ResolvedPerks(const std::vector<PerkConfigRef>& refs) {
    std::vector<PerkConfigPtr> configs;
    configs.reserve(refs.size());
    for (const auto& ref : refs) {
        if (ref) configs.push_back(ref.Get());
    }
    return configs;
}

} // namespace Core::Perks
