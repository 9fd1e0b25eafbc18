#pragma once
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/RarityWeightData.h"
#include "Inventories/ItemConfig.h"
#include "Rewards/RewardData.h"

#include "engine/storage/AssetRef.h"

#include <string>
#include <vector>

namespace Rewards {
bool RegisterRewardTypes();
}

namespace Core::PlayerLevels {

// The perk offer of a level-up.
struct SelectPerksConfig {
    // Size of the offer, the obligatory option included.
    int MaxPerks = 0;
    // Set: always offered, last.
    Perks::PerkConfigRef ObligatoryOption;
    std::vector<Perks::PerkConfigRef> CanSelectPerks;
    std::vector<RarityWeightData> RarityWeightDatas;

    template <class V>
    void Fields(V& v) {
        v("MaxPerks", MaxPerks);
        v("ObligatoryOption", ObligatoryOption);
        v("CanSelectPerks", CanSelectPerks);
        v("RarityWeightDatas", RarityWeightDatas);
    }
};

// Entry i describes reaching level i + 1: the experience it takes from the level below, its offer
// and its rewards. Entry 0 is level 1, where every run starts.
struct PlayerLevelData {
    float RequireExp = 0;
    engine::storage::AssetRef<PlayerLevels::SelectPerksConfig> SelectPerksConfig;
    ::Rewards::RewardDatas Rewards;

    template <class V>
    void Fields(V& v);
};

// The run's experience and level items, what the board pays, and the level table. Beyond the end
// of the table its last entry applies to every further level.
struct PlayerLevelsConfig {
    engine::storage::AssetRef<Inventories::ItemConfig> ExpConfig;
    engine::storage::AssetRef<Inventories::ItemConfig> LevelConfig;
    float CollectLineExp = 1;
    float PlaceFigureExp = 1;
    float PlaceSpecialFigureExp = 1;
    float CollectBySpecialFigureCellExp = 1;
    std::vector<PlayerLevelData> PlayerLevelDatas;
    // Offered by the SelectPerksAsLevelUp reward.
    std::vector<Perks::PerkConfigRef> PossiblePerksForLevelUp;

    // The entry whose RequireExp the level after `level` needs. Requires a non-empty table.
    [[nodiscard]] const PlayerLevelData& GetNextOrLastLevelData(int level) const;
    // The entry that describes reaching `level`. Requires a non-empty table.
    [[nodiscard]] const PlayerLevelData& GetCurrentOrLastLevelData(int level) const;

    // Throws DataError naming fileLabel and the key of a table no run can play with: no entry, a
    // missing item, or a requirement a run can reach that is not above 0 (it would level up for ever).
    void CheckValues(std::string fileLabel) const;

    template <class V>
    void Fields(V& v) {
        v("ExpConfig", ExpConfig);
        v("LevelConfig", LevelConfig);
        v("CollectLineExp", CollectLineExp);
        v("PlaceFigureExp", PlaceFigureExp);
        v("PlaceSpecialFigureExp", PlaceSpecialFigureExp);
        v("CollectBySpecialFigureCellExp", CollectBySpecialFigureCellExp);
        v("PlayerLevelDatas", PlayerLevelDatas);
        v("PossiblePerksForLevelUp", PossiblePerksForLevelUp);
    }
};

} // namespace Core::PlayerLevels

namespace Core::PlayerLevels {

template <class V>
void PlayerLevelData::Fields(V& v) {
    // Reward kinds are read by name: make sure they are known before the first table is read.
    [[maybe_unused]] static const bool registered = ::Rewards::RegisterRewardTypes();
    v("RequireExp", RequireExp);
    v("SelectPerksConfig", SelectPerksConfig);
    v("Rewards", Rewards);
}

} // namespace Core::PlayerLevels
