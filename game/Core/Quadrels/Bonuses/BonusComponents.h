#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Rewards/RewardData.h"

#include "engine/scene/Handle.h"

#include <vector>

namespace Core::Quadrels::Bonuses {

struct BonusData;
class MonoBonus;

// A board bonus; its kind lives in the level's board tuning.
struct Bonus {
    const BonusData* Value = nullptr;
};
// What the bonus pays: its kind's own list.
struct Rewards {
    const ::Rewards::RewardDatas* Value = nullptr;
};
// The cells the bonus lies on; empty for a bonus granted off the board.
struct BonusCells {
    std::vector<Common::Ecs::PackedEntityPtr> Value;
};
struct MonoBonusHolder {
    engine::scene::Handle<MonoBonus> Value;
};
// Every cell under it has been cleared: the next collector pays it.
struct CanCollect {};
// Paid; finished by the board's next pass.
struct Collect {};
struct IsCollected {};

} // namespace Core::Quadrels::Bonuses
