#pragma once
#include "Rewards/RewardData.h"

#include "engine/input/Key.h"

#include <memory>
#include <string>
#include <vector>

namespace Cheats {

// Makes the reward kinds readable as cheat entries by their names in "$type". Harmless to call again.
bool RegisterCheatRewardTypes();

// One cheat: a button that grants its entries, in order.
struct CheatItemData {
    std::string Name;
    std::vector<std::shared_ptr<ICheatReward>> Rewards;
    // Nothing reads it while the game runs.
    engine::input::Key KeyCode = engine::input::Key::Alpha1;

    template <class V>
    void Fields(V& v) {
        [[maybe_unused]] static const bool registered = RegisterCheatRewardTypes();
        v("Name", Name);
        v("Rewards", Rewards);
        v("KeyCode", KeyCode);
    }
};

// The developer overlay's cheats, in button order.
struct CheatsSettings {
    // The build define the overlay stands for; nothing reads it while the game runs.
    std::string CheatsDefine = "CHEATS";
    std::vector<CheatItemData> Datas;
    // The overlay is built in code; the name is kept for the tuning's sake only.
    std::string CheatCanvasPrefab;

    template <class V>
    void Fields(V& v) {
        v("CheatsDefine", CheatsDefine);
        v("Datas", Datas);
        v("CheatCanvasPrefab", CheatCanvasPrefab);
    }
};

} // namespace Cheats
