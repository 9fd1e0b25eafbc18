#pragma once
#include "Common/Ecs/Rewards/Hints/RewardHintData.h"
#include "Lobbies/Equipments/EquipRarityType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::di {
class Container;
}
namespace Lobbies::Equipments {
class EquipItemConfig;
}

namespace Cheats {

// Anything the cheat panel may hold and grant.
class ICheatReward {
public:
    // Pure, so a cheat entry read from tuning always names its kind in "$type".
    virtual ~ICheatReward() = 0;
};
inline ICheatReward::~ICheatReward() = default;

} // namespace Cheats

namespace Rewards {

// Passed only by the board when it grants a collected bonus.
struct RewardContext {
    float SoftItemMultiplier = 1;
};

enum class RewardViewType { Unknown = 0, EquipItem = 1, InventoryItem = 2 };

// One cell of a reward display.
struct RewardViewData {
    std::string Text;
    std::string Sprite;
    // Template name; empty: the panel's default cell.
    std::string CellPrefab;
    std::string EquipSlotSprite;
    std::optional<Common::Ecs::Rewards::Hints::UI::RewardHintData> HintData;
    RewardViewType Type = RewardViewType::Unknown;
    std::shared_ptr<const Lobbies::Equipments::EquipItemConfig> EquipItemConfig;
    Lobbies::Equipments::EquipRarityType EquipRarityType{};
};

// One authored reward entry of any kind. Entries are immutable tuning: granting never changes them.
// Each kind resolves what it needs from the container it is granted with.
class RewardData : public Cheats::ICheatReward {
public:
    [[nodiscard]] virtual std::string ItemId(engine::di::Container& container) const = 0;
    [[nodiscard]] virtual double Count() const = 0;
    // context may be null.
    virtual void GiveReward(engine::di::Container& container, const RewardContext* context) const = 0;
    // Whether the player already holds what the entry gives; no kind does.
    [[nodiscard]] virtual bool Has() const { return false; }
    // Absent: the entry shows nothing.
    [[nodiscard]] virtual std::optional<std::vector<RewardViewData>> GetViewDatas(engine::di::Container& container) const {
        static_cast<void>(container);
        return std::nullopt;
    }
    [[nodiscard]] virtual std::string ToString() const = 0;
};

using RewardDatas = std::vector<std::shared_ptr<RewardData>>;

} // namespace Rewards
