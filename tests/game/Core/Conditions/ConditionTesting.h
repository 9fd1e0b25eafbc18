#pragma once
// A container with the services the saved-state kinds read, and a test kind that records its calls.
#include "Common/Save/GameStateProvider.h"
#include "Core/Conditions/Condition.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/di/Container.h"
#include "engine/storage/Resources.h"

#include <memory>
#include <string>
#include <utility>

namespace ConditionTesting {

// A fresh save record, the shipped resources and an inventory over both.
struct ConditionContainer {
    engine::di::Container Container;
    Common::Save::GameState* State = nullptr;

    ConditionContainer() {
        auto provider = std::make_unique<Common::Save::GameStateProvider>();
        provider->SetState(std::make_unique<Common::Save::GameState>());
        State = &provider->State();
        Container.BindInstance(std::move(provider));
        Container.BindInstance(std::make_unique<engine::storage::Resources>(TB_RESOURCES_DIR));
        Container.Bind<Infrastructure::AssetProvider>();
        Container.Bind<Inventories::InventoryService>();
    }

    [[nodiscard]] Inventories::InventoryService& Inventory() { return Container.Resolve<Inventories::InventoryService>(); }

    // A stack of an item that needs no asset file.
    [[nodiscard]] static Inventories::ItemData Stack(const std::string& id, double count) {
        auto config = std::make_shared<Inventories::ItemConfig>();
        config->Id = id;
        return Inventories::ItemData(engine::storage::AssetRef<Inventories::ItemConfig>(id, config), count);
    }
};

// Answers Result and remembers what each evaluation was given.
class RecordingCondition final : public Core::Conditions::Condition {
public:
    explicit RecordingCondition(bool result) : Result(result) {}

    [[nodiscard]] bool IsDone(const Core::Conditions::CheckConditionData* data,
                              engine::di::Container& container) const override {
        ++Calls;
        LastData = data;
        LastContainer = &container;
        return Result;
    }

    bool Result;
    mutable int Calls = 0;
    mutable const Core::Conditions::CheckConditionData* LastData = nullptr;
    mutable engine::di::Container* LastContainer = nullptr;
};

// Passes only in a container that can reach T: shows which container an evaluation was given.
template <class T>
class SeesService final : public Core::Conditions::Condition {
public:
    [[nodiscard]] bool IsDone(const Core::Conditions::CheckConditionData*,
                              engine::di::Container& container) const override {
        return container.HasBinding<T>();
    }
};

} // namespace ConditionTesting
