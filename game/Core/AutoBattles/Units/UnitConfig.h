#pragma once
#include "Core/AutoBattles/Stats/StatsData.h"
#include "Core/Perks/PerkConfig.h"

#include "engine/storage/AssetRef.h"

#include <string>
#include <vector>

namespace Core::AutoBattles::Units {

// One kind of fighter.
struct UnitData {
    // Name of the view's template; its root carries a MonoUnit.
    std::string Prefab;
    std::vector<Stats::StatData> Stats;
    // The character's start perks that equipment may replace.
    std::vector<Perks::PerkConfigRef> CanReplacedByWeaponStartPerks;
    std::vector<Perks::PerkConfigRef> StartPerks;

    template <class V>
    void Fields(V& v) {
        v("Prefab", Prefab);
        v("Stats", Stats);
        v("CanReplacedByWeaponStartPerks", CanReplacedByWeaponStartPerks);
        v("StartPerks", StartPerks);
    }
};

class UnitConfig {
public:
    Units::UnitData UnitData;

    // Throws DataError naming the file and key of a stat entry that names no stat.
    void CheckValues(const std::string& fileLabel) const {
        engine::storage::ReadContext ctx(fileLabel);
        const engine::storage::KeyScope data(ctx, "UnitData");
        const engine::storage::KeyScope stats(ctx, "Stats");
        Stats::CheckStatList(UnitData.Stats, ctx);
    }

    template <class V>
    void Fields(V& v) {
        v("UnitData", UnitData);
    }
};

using UnitConfigRef = engine::storage::AssetRef<UnitConfig>;

// The units of one wave, in slot order.
struct UnitsSet {
    std::vector<UnitConfigRef> UnitConfigs;

    template <class V>
    void Fields(V& v) {
        v("UnitConfigs", UnitConfigs);
    }
};

} // namespace Core::AutoBattles::Units
