#pragma once
#include "Common/Tutorials/TutorialSequenceType.h"
#include "Core/Conditions/Condition.h"
#include "Core/Levels/LevelConfig.h"
#include "Inventories/ItemData.h"

#include "engine/storage/AssetRef.h"

#include <utility>
#include <vector>

namespace Common::Purchases {
struct PurchaseConfig;
}

// Tests on the save record and the inventory. Each resolves its service from the container it is
// given; a container without that service gives false.
namespace Core::Conditions {

// The most battles won in one run of Config reach Count. Looking a level up stores an empty state
// for it; a missing Config gives false.
class CompletedBattlesInLevel final : public Condition {
public:
    engine::storage::AssetRef<Levels::LevelConfig> Config;
    int Count = 0;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("Count", Count);
    }
};

// Runs that ended in a win or a loss reach Count.
class EndCoreSessionCount final : public Condition {
public:
    int Count = 0;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
    }
};

// The player owns an equipment item in the inventory, or wears one in a slot.
class HasAnyEquipItem final : public Condition {
public:
    enum class PlaceType : int {
        Inventory = 0,
        Equipment = 1,
    };

    HasAnyEquipItem() = default;
    explicit HasAnyEquipItem(PlaceType placeType) : _placeType(placeType) {}

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("_placeType", _placeType);
    }

private:
    PlaceType _placeType = PlaceType::Inventory;
};

// The inventory holds every stack of Items.
class HasInventoryItems final : public Condition {
public:
    std::vector<Inventories::ItemData> Items;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

// The saved flag of the sequence is set; Unknown and other values never pass.
class TutorialSequenceCompleted final : public Condition {
public:
    Common::Tutorials::TutorialSequenceType SequenceType = Common::Tutorials::TutorialSequenceType::Unknown;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("SequenceType", SequenceType);
    }
};

// The product has been bought at least once; a missing product gives false.
class PurchaseCompleted final : public Condition {
public:
    PurchaseCompleted() = default;
    explicit PurchaseCompleted(engine::storage::AssetRef<Common::Purchases::PurchaseConfig> purchaseConfig)
        : _purchaseConfig(std::move(purchaseConfig)) {}

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("_purchaseConfig", _purchaseConfig);
    }

private:
    engine::storage::AssetRef<Common::Purchases::PurchaseConfig> _purchaseConfig;
};

} // namespace Core::Conditions
