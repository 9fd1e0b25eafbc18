/*
 * Registers two script commands, one that prints the battle and one that waits for its outcome.
 * print-battle reads the active scene's services and entity world, then writes one line for the
 * battle and one per unit, characters before enemies. wait-battle runs the host frame by frame
 * until the scene's AutoBattleService has counted a settlement not reported yet. Both look the
 * scene up when they run, since it can change between calls, and return an empty string on success
 * or a message on failure.
 */
#include "Core/AutoBattles/AutoBattleCommands.h"

#include "Infrastructure/ActiveSceneContainer.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/AutoBattleStates/IsDuringAutoBattleService.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedServices.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/ScriptHost.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <ostream>
#include <span>
#include <string>

namespace Core::AutoBattles {

namespace {

using AutoBattleStates::IsDuringAutoBattleType;
using BattleRounds::IsDuringBattleRoundType;

using Infrastructure::ActiveSceneContainer;
const char* Name(IsDuringAutoBattleType type) {
    switch (type) {
    case IsDuringAutoBattleType::Idle: return "Idle";
    case IsDuringAutoBattleType::StartBattle: return "StartBattle";
    case IsDuringAutoBattleType::StartRound: return "StartRound";
    case IsDuringAutoBattleType::IsDuringRound: return "IsDuringRound";
    case IsDuringAutoBattleType::TryEndBattle: return "TryEndBattle";
    }
    // Reached only by a value that has no case above. Without a default label the compiler can
    // warn when a new enumerator is not named here.
    return "Unknown";
}

const char* Name(IsDuringBattleRoundType type) {
    switch (type) {
    case IsDuringBattleRoundType::Idle: return "Idle";
    case IsDuringBattleRoundType::PrepareActions: return "PrepareActions";
    case IsDuringBattleRoundType::IsDuringAction: return "IsDuringAction";
    case IsDuringBattleRoundType::TryEndRound: return "TryEndRound";
    case IsDuringBattleRoundType::EndRound: return "EndRound";
    }
    return "Unknown";
}

// Tests the pool before reading, so a unit without the component prints as 0; a printed 0 can mean
// a zero value or a missing component.
template <class T>
float ValueOf(engine::ecs::World& world, engine::ecs::Entity entity) {
    auto& pool = world.GetPool<T>();
    return pool.Has(entity) ? pool.Get(entity).Value : 0.0F;
}

// The statuses whose entity lives, in the map's order, with their stacks; "-" for none.
std::string StatusField(engine::ecs::World& world, engine::ecs::Entity unit) {
    using namespace BattleStatusEffects;
    std::string field;
    auto& maps = world.GetPool<StatusEffects>();
    if (maps.Has(unit)) {
        for (const auto& entry : maps.Get(unit).Value) {
            // An entry whose entity is no longer valid is skipped, which keeps the component
            // lookups below from touching it.
            if (!Common::Ecs::EcsFactory::IsValid(entry.Entity)) continue;
            const auto& status = entry.Entity->Entity;
            // A status without StackDurations is still listed, with 0 stacks. Live entries a, with
            // two durations, and b, without the component, give "a:2,b:0".
            const int stacks = Common::Ecs::EcsFactory::Has<StackDurations>(status)
                                   ? static_cast<int>(Common::Ecs::EcsFactory::Get<StackDurations>(status).Value.size())
                                   : 0;
            field += fmt::format("{}{}:{}", field.empty() ? "" : ",", entry.Id, stacks);
        }
    }
    return field.empty() ? "-" : field;
}

int HitsOf(engine::ecs::World& world, engine::ecs::Entity entity) {
    auto& pool = world.GetPool<HitCounters::HitCounter>();
    return pool.Has(entity) ? pool.Get(entity).Value : 0;
}

// Takes entities that have both Unit and the side's tag. Nothing excludes IsDie, so dead units
// stay in the list, marked "dead", as long as their entities exist.
template <class TSide>
void PrintUnits(std::ostream& out, engine::ecs::World& world, const char* kind) {
    for (const auto entity : world.Filter<Units::Unit, TSide>().End()) {
        const auto& view = world.GetPool<Units::MonoUnitHolder>();
        std::string name = "?";
        // The name stays "?" when the unit has no view holder or the holder gives no object.
        if (view.Has(entity)) {
            if (auto* unit = view.Get(entity).Value.Get()) name = unit->GetObject().GetName();
        }
        out << fmt::format("unit {} {} hp={}/{} atk={} def={} shield={} {} hits={} status={}\n", kind, name,
                           ValueOf<Stats::CurrentHp>(world, entity), ValueOf<Stats::FinalHp>(world, entity),
                           ValueOf<Stats::FinalAttack>(world, entity), ValueOf<Stats::FinalDefense>(world, entity),
                           ValueOf<Stats::Shield>(world, entity),
                           world.GetPool<Damages::IsDie>().Has(entity) ? "dead" : "alive", HitsOf(world, entity),
                           StatusField(world, entity));
    }
}

// Reported settlements, by the battle service of the scene that settled them.
struct Reports {
    const AutoBattleService* Service = nullptr;
    int Reported = 0;
};

} // namespace

// Both handlers keep references to host and application, so these must outlive the registered
// commands.
void RegisterAutoBattleCommands(engine::core::IScriptHost& host, engine::app::Application& application) {
    host.AddCommand("print-battle", [&host, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-battle";
        auto* scene = ActiveSceneContainer(application);
        auto* battles = scene != nullptr ? scene->TryResolve<AutoBattleStates::IsDuringAutoBattleService>() : nullptr;
        // This service decides whether a battle scene is active; the lookups below use Resolve and
        // rely on that scene having bound the rest.
        if (battles == nullptr) return "print-battle: no run is being played";
        auto& world = scene->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
        const auto& rounds = scene->Resolve<BattleRounds::IsDuringBattleRoundService>();
        auto& speed = scene->Resolve<BattleSpeeds::BattleSpeedService>();
        auto& out = host.Out();
        out << fmt::format("battle state={} round={} roundState={} completed={} speed=x{} timescale={}\n",
                           Name(battles->CurrentState()), scene->Resolve<BattleRounds::BattleRoundProvider>().CurrentRound,
                           Name(rounds.StateMachine().CurrentStateType()),
                           scene->Resolve<AutoBattleProvider>().CompletedBattleCount, speed.SpeedMultiplier(),
                           engine::core::Time::TimeScale());
        PrintUnits<Units::Character>(out, world, "Character");
        PrintUnits<Units::Enemy>(out, world, "Enemy");
        out.flush();
        return {};
    });
    // Shared ownership keeps the record alive after this function returns, so a settlement
    // reported by one wait-battle is not reported again by the next.
    auto reports = std::make_shared<Reports>();
    host.AddCommand("wait-battle", [&host, &application, reports](std::span<const std::string> args) -> std::string {
        double seconds = 0;
        if (args.size() != 1 ||
            engine::app::ParseScriptNumber(args[0], 0, engine::app::ScriptRunner::MaxSeconds, seconds) !=
                engine::app::ScriptNumber::Ok) {
            return "usage: wait-battle S (0 to 1000000 seconds)";
        }
        const auto settled = [&application, reports]() -> const AutoBattleService* {
            auto* scene = ActiveSceneContainer(application);
            auto* service = scene != nullptr ? scene->TryResolve<AutoBattleService>() : nullptr;
            if (service == nullptr) return nullptr;
            // Another service means another count, so the record restarts at 0 and battles the new
            // service has already settled are still reported.
            if (service != reports->Service) *reports = Reports{service, 0};
            return service->EndedBattleCount() > reports->Reported ? service : nullptr;
        };
        const double frameDelta = 1.0 / 60.0;
        // Rounds up, so a positive wait runs at least one frame: 0.02 seconds is 1.2 frames and
        // becomes 2. The limit is a number of frames; no clock is read.
        const long frames = static_cast<long>(std::ceil(seconds / frameDelta));
        // The check comes before the limit test, so an earlier settlement is reported at once and
        // S of 0 checks once without running a frame. With 2 frames the order is check, run,
        // check, run, check, stop.
        for (long frame = 0;; ++frame) {
            if (const auto* service = settled()) {
                // Catches up with the whole count: if two battles settled since the last report,
                // one line gives the latest result and both count as reported.
                reports->Reported = service->EndedBattleCount();
                host.Out() << (service->LastBattleWon() ? "battle won\n" : "battle lost\n");
                host.Out().flush();
                return {};
            }
            if (frame >= frames) break;
            host.RunFrames(1);
        }
        return fmt::format("wait-battle: no battle settled within {} seconds", args[0]);
    });
}

} // namespace Core::AutoBattles
