/*
 * Lets a battle system be written as a plain function over the world and a shared bundle of
 * services. A feature calls AddStep with a run function and, if needed, an init function; each
 * pair is wrapped in a BattleStepSystem and appended to the feature's list. The wrapper passes the
 * current world and the same BattleServices to both functions, so steps share data through these
 * two alone.
 */
#pragma once
#include "Common/Ecs/Features/Feature.h"

#include "engine/di/Deps.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/World.h"

#include <memory>

namespace Infrastructure {
// Forward declarations are enough because the bundle holds only references; a step that calls a
// service must include that service's own header.
class AssetProvider;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
class CoreSceneData;
} // namespace Common::Ecs::Shared
namespace Core::CoreStateMachines {
class CoreStateMachineService;
}
namespace Core::AutoBattles::Stats {
class StatsService;
}
namespace Core::AutoBattles::Units {
class UnitFactory;
}
namespace Core::AutoBattles::BattleRounds {
class BattleRoundProvider;
class CurrentBattleActionProvider;
} // namespace Core::AutoBattles::BattleRounds
namespace Core::AutoBattles::BattleActions {
class BattleActionFactory;
}
namespace Core::AutoBattles::UI {
class AutoBattleLabelsService;
class ShowBossFightLabelService;
} // namespace Core::AutoBattles::UI

namespace Core::AutoBattles {

class AutoBattleProvider;
struct AutoBattleConfig;

// What the battle's systems reach: one bundle, so each system is one small function over the world.
class BattleServices {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Stats::StatsService, Units::UnitFactory,
                                  BattleRounds::CurrentBattleActionProvider, BattleRounds::BattleRoundProvider,
                                  AutoBattleProvider, CoreStateMachines::CoreStateMachineService,
                                  BattleActions::BattleActionFactory, Common::Ecs::Shared::SharedDataProvider,
                                  UI::AutoBattleLabelsService, UI::ShowBossFightLabelService>;
    // The parameters stand in the same order as the types in Deps. A new service has to be added
    // to both lists and to the initializers, since a reference member must be bound there.
    BattleServices(Infrastructure::AssetProvider& assets, Stats::StatsService& stats, Units::UnitFactory& units,
                   BattleRounds::CurrentBattleActionProvider& currentAction, BattleRounds::BattleRoundProvider& rounds,
                   AutoBattleProvider& provider, CoreStateMachines::CoreStateMachineService& machine,
                   BattleActions::BattleActionFactory& actions, Common::Ecs::Shared::SharedDataProvider& shared,
                   UI::AutoBattleLabelsService& labels, UI::ShowBossFightLabelService& bossLabel)
        : Assets(assets), Stats(stats), Units(units), CurrentAction(currentAction), Rounds(rounds), Provider(provider),
          Machine(machine), Actions(actions), Shared(shared), Labels(labels), BossLabel(bossLabel) {}

    // The caller shares ownership of a read-only config.
    [[nodiscard]] std::shared_ptr<const AutoBattleConfig> Config() const;
    // Null in a scene without the run's anchors.
    [[nodiscard]] Common::Ecs::Shared::CoreSceneData* SceneData() const;

    // None of these are owned: every service must outlive the bundle.
    Infrastructure::AssetProvider& Assets;
    Stats::StatsService& Stats;
    Units::UnitFactory& Units;
    BattleRounds::CurrentBattleActionProvider& CurrentAction;
    BattleRounds::BattleRoundProvider& Rounds;
    AutoBattleProvider& Provider;
    CoreStateMachines::CoreStateMachineService& Machine;
    BattleActions::BattleActionFactory& Actions;
    Common::Ecs::Shared::SharedDataProvider& Shared;
    UI::AutoBattleLabelsService& Labels;
    UI::ShowBossFightLabelService& BossLabel;
};

using BattleStep = void (*)(engine::ecs::World& world, BattleServices& services);

// One system of the battle: a run step and an optional init step over the scene's world.
class BattleStepSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::IEcsRunSystem {
public:
    // Either function may be null, and that phase then does nothing.
    BattleStepSystem(BattleServices& services, BattleStep run, BattleStep init = nullptr)
        : _services(services), _run(run), _init(init) {}
    void Init(engine::ecs::Systems&) override {
        if (_init != nullptr) _init(World(), _services);
    }
    void Run(engine::ecs::Systems&) override {
        if (_run != nullptr) _run(World(), _services);
    }

private:
    // Defined in the source file, where SharedDataProvider is a complete type.
    [[nodiscard]] engine::ecs::World& World() const;

    // Shared by all steps made with the same bundle, which must outlive them.
    BattleServices& _services;
    BattleStep _run;
    BattleStep _init;
};

// Appends a step to a feature's list.
inline void AddStep(Common::Ecs::Features::Feature& feature, BattleServices& services, BattleStep run,
                    BattleStep init = nullptr) {
    // Appended at the end, so the order of AddStep calls is the order of the list.
    feature.GetSystems().push_back(std::make_shared<BattleStepSystem>(services, run, init));
}

} // namespace Core::AutoBattles
