/*
 * Registers text commands on a script runner that print the game's state or drive it: saves,
 * levels, rewards, experience, run changes, purchases and ads. Each handler here checks its
 * arguments first and looks up the project or active scene container at call time, because either
 * may be absent. An empty return string means success and other text is the usage or error
 * message, while printed results go to the runner's output stream. Commands on a run tell whether
 * there is one by trying to resolve its services from the scene container.
 */
#include "Infrastructure/GameCommands.h"

#include "Infrastructure/ActiveSceneContainer.h"

#include "Common/Ads/AdsData.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Core/Levels/LevelUtils.h"
#include "Common/Utils/Helper.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/LevelRequirementService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Cameras/CoreCamerasService.h"
#include "Core/Musics/AutoBattleMusicService.h"
#include "Common/Pauses/PauseService.h"
#include "Core/AutoBattles/AutoBattleCommands.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreTransitions.h"
#include "Core/Levels/LevelService.h"
#include "Inventories/InventoryService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"
#include "Rewards/RewardKinds.h"
#include "Rewards/RewardService.h"
#include "Rewards/RewardsConfig.h"
#include "Rewards/RewardsWindowService.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/app/ScriptRunner.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/LocalAdMediationService.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonParse.h"
#include "engine/storage/ReadContext.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace Infrastructure {

namespace {

// The reward list of a file, read as a config holds it: item and level names resolve to assets.
std::string ReadRewards(const std::string& file, AssetProvider& assets, Rewards::RewardDatas& rewards) {
    // Returns an empty string on success and the error text otherwise; the caller gives out
    // rewards only in the first case.
    std::ifstream in(file);
    if (!in) return "grant: cannot read " + file;
    std::stringstream text;
    text << in.rdbuf();
    // Bad JSON, a name that fails to resolve with an exception and a value of the wrong shape all
    // end in the one handler below, so a faulty file gives an error message instead of stopping
    // the game.
    try {
        const auto json = nlohmann::json::parse(text.str());
        engine::storage::ReadContext ctx(file);
        // The resolvers must be set before ReadJson runs, because it uses them to turn names in
        // the file into configs. They hold the asset provider by reference, which is fine since
        // the context ends with this function.
        ctx.SetResolver<Inventories::ItemConfig>(
            [&assets](std::string_view name) { return assets.Load<Inventories::ItemConfig>(name); });
        ctx.SetResolver<Core::Levels::LevelConfig>(
            [&assets](std::string_view name) { return assets.Load<Core::Levels::LevelConfig>(name); });
        ctx.SetResolver<Core::Perks::PerkConfig>(
            [&assets](std::string_view name) { return assets.Load<Core::Perks::PerkConfig>(name); });
        // Has to come before ReadJson, which needs the reward kinds to be known. It runs on every
        // grant, so repeated registration must stay harmless.
        Rewards::RegisterRewardTypes();
        engine::storage::ReadJson(json, rewards, ctx);
    } catch (const std::exception& e) {
        return std::string("grant: ") + e.what();
    }
    return {};
}

// The run's line of print-run; "run none" outside a run.
std::string DescribeRun(engine::app::Application& application) {
    auto* scene = ActiveSceneContainer(application);
    // A scene without this service, such as one that plays no runs, yields null here. Past this
    // check the remaining services are resolved without one, as a scene with the state machine is
    // expected to bind them too.
    auto* machine = scene != nullptr ? scene->TryResolve<Core::CoreStateMachines::CoreStateMachineService>() : nullptr;
    if (machine == nullptr) return "run none";
    // The service can exist while the machine has no current state; the name is then empty and the
    // run counts as not running.
    const auto state = Core::CoreStateMachines::CurrentCoreStateName(machine->World());
    if (state.empty()) return "run none";
    const auto& level = scene->Resolve<Core::Levels::LevelService>();
    const auto& battles = scene->Resolve<Core::AutoBattles::AutoBattleProvider>();
    const auto& inventory = scene->Resolve<Inventories::InventoryService>();
    auto& assets = scene->Resolve<AssetProvider>();
    // An unset config reference counts as 0, so the line can be printed for tuning that leaves out
    // an item.
    const auto count = [&inventory](const auto& item) { return item ? inventory.GetItemCount(item->Id) : 0.0; };
    double bombs = 0;
    double rockets = 0;
    // A level may have no board config, and asking for it is valid only after this check; bombs
    // and rockets then stay 0.
    if (level.HasQuadrelConfig()) {
        bombs = count(level.GetQuadrelConfig().BombConfig);
        rockets = count(level.GetQuadrelConfig().RocketConfig);
    }
    const auto& playerLevel = scene->Resolve<Core::PlayerLevels::PlayerLevelUpService>();
    // Null means there is no further level to reach. The requirement is then printed as 0, so
    // exp=30/0 marks a run at its last level.
    const auto* next = scene->Resolve<Core::PlayerLevels::LevelRequirementService>().NextLevelRequirement();
    const float requireExp = next != nullptr ? next->RequireExp : 0.0F;
    // The arguments must keep the order of the placeholders. The pending figure is the run level
    // minus the level up to which level-ups were handled: at level 5 with 3 handled it prints
    // pending=2.
    return fmt::format("run {} level={} battles={}/{} runLevel={} exp={}/{} pending={} blocks={} bombs={} rockets={} "
                       "camera={} music={} paused={}",
                       state, level.LevelIndex(), battles.CompletedBattleCount, level.GetLevelConfig().BattleCount(),
                       playerLevel.GetLevel(), scene->Resolve<Core::PlayerLevels::ExpService>().GetExp(), requireExp,
                       playerLevel.GetLevel() - playerLevel.WasLevelUpLevel(), count(assets.Settings().BlockConfig),
                       bombs, rockets, scene->Resolve<Core::Cameras::CoreCamerasService>().LiveCameraName(),
                       scene->Resolve<Core::Musics::AutoBattleMusicService>().CurrentMusicName(),
                       scene->Resolve<Common::Pauses::PauseService>().Paused() ? 1 : 0);
}

// "buy ID", "show-rewarded SOURCE ITEM" and "ads-ready rewarded|interstitial on|off".
void RegisterAdsAndStoreCommands(engine::app::ScriptRunner& runner, engine::app::Application& application) {
    // The handler captures the application by reference, so the application must outlive the
    // runner's commands. The container is fetched per call because it is null until the project
    // has started.
    runner.AddCommand("buy", [&application](std::span<const std::string> args) -> std::string {
        if (args.size() != 1) return "usage: buy ID";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        const auto& settings = project->Resolve<AssetProvider>().Settings().PurchaseSettings;
        if (settings) {
            for (const auto& config : settings->PurchaseConfigs) {
                // Empty slots in the list are skipped, and the first config with a matching
                // in-game id wins.
                if (!config || config->InGameId != args[0]) continue;
                // An empty reply means the purchase was requested; its outcome is not reported by
                // this command.
                project->Resolve<Common::Purchases::BuyPurchaseService>().BuyProduct(config.Get());
                return {};
            }
        }
        return "buy: no product " + args[0];
    });
    runner.AddCommand("show-rewarded", [&application](std::span<const std::string> args) -> std::string {
        if (args.size() != 2) return "usage: show-rewarded SOURCE ITEM";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        std::shared_ptr<const Inventories::ItemConfig> item;
        // The item is looked up just to refuse an unknown id before an ad is shown for it; the
        // request itself carries the id.
        if (!project->Resolve<AssetProvider>().TryGetItemConfig(args[1], item)) return "show-rewarded: no item " + args[1];
        auto request = std::make_shared<Common::Ads::AdsData>();
        request->Source = args[0];
        request->ItemId = args[1];
        request->AdsType = Common::Ads::AdsType::Rewarded;
        auto& inventory = project->Resolve<Inventories::InventoryService>();
        // The callback may run after this command has returned, so it keeps its own copy of the id
        // instead of a view into the arguments. The inventory comes from the project container, so
        // the reference does not depend on the current scene.
        request->OnSuccessfully = [&inventory, id = args[1]] { inventory.AddToItem(id, 1); };
        project->Resolve<Common::Ads::RewardedAdsService>().ShowRewardedIfPossible(request);
        return {};
    });
    runner.AddCommand("ads-ready", [&application](std::span<const std::string> args) -> std::string {
        const char* usage = "usage: ads-ready rewarded|interstitial on|off";
        // Refusing anything but on and off here lets the last step treat every value other than on
        // as off.
        if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return usage;
        using engine::services::AdKind;
        AdKind kind{};
        if (args[0] == "rewarded") {
            kind = AdKind::Rewarded;
        } else if (args[0] == "interstitial") {
            kind = AdKind::Interstitial;
        } else {
            return usage;
        }
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        // The project may be running with a different ad service, so a missing local one is
        // answered with a message.
        auto* mediation = project->TryResolve<engine::services::LocalAdMediationService>();
        if (mediation == nullptr) return "ads-ready: no local ad mediation";
        mediation->SetLoadsSucceed(kind, args[1] == "on");
        return {};
    });
}

} // namespace

// Handlers keep references to the runner and the application, so both must live as long as the
// commands can be called.
void RegisterGameCommands(engine::app::ScriptRunner& runner, engine::app::Application& application) {
    runner.AddCommand("print-save", [&runner, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-save";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        // The flush makes the output available at once to a program that reads it while the game
        // keeps running.
        runner.Out() << project->Resolve<Common::Save::SaveService>().SerializeGameState() << '\n';
        runner.Out().flush();
        return {};
    });
    runner.AddCommand("print-level", [&runner, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-level";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        // Resolved from the project, so this works outside a run as well, unlike print-run.
        const auto& levels = project->Resolve<Core::Levels::LevelUtils>();
        const auto& config = levels.GetLevelConfigByCurrentLevelIndex();
        const auto& state = levels.GetLevelStateByCurrentLevelIndex();
        // Prints index, id, best battle count and total: with index 2, id forest and 3 of 5
        // battles done the line is "level 2 forest 3/5", followed by "completed" once the level is
        // finished.
        runner.Out() << "level " << levels.GetCurrentLevelIndex() << ' ' << config.Id << ' ' << state.MaxCompletedBattles
                     << '/' << config.BattleCount() << (state.IsCompleted ? " completed" : "") << '\n';
        runner.Out().flush();
        return {};
    });
    runner.AddCommand("grant", [&application](std::span<const std::string> args) -> std::string {
        if (args.size() != 1) return "usage: grant FILE";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        auto& assets = project->Resolve<AssetProvider>();
        Rewards::RewardDatas rewards;
        // A file that cannot be read in full ends the command here, before any reward is given.
        if (auto error = ReadRewards(args[0], assets, rewards); !error.empty()) return error;
        auto* scene = ActiveSceneContainer(application);
        // The scene's container is preferred so that rewards go through the service bound for that
        // scene; the project's serves when no scene is active.
        auto& container = scene != nullptr ? *scene : *project;
        container.Resolve<Rewards::IRewardService>().GiveRewards(rewards, nullptr);
        // The rewards were given on the line above, so a container without this window service
        // still grants them and just shows nothing.
        if (auto* windows = container.TryResolve<Rewards::RewardsWindowService>()) {
            const auto& config = assets.Settings().RewardsConfig;
            windows->ShowRewards(rewards, config ? config->OpenChestShowRewardLogicData : nullptr, nullptr);
        }
        return {};
    });
    runner.AddCommand("give-exp", [&application](std::span<const std::string> args) -> std::string {
        if (args.size() != 1) return "usage: give-exp N";
        float value = 0;
        try {
            std::size_t used = 0;
            // stof stops at the first character it cannot use, so the consumed length is compared
            // with the whole text: "12abc" yields 12 with 2 of 5 characters used and is refused.
            value = std::stof(args[0], &used);
            // A count of nan or inf would stay in the save record for good.
            if (used != args[0].size() || !std::isfinite(value)) return "give-exp: not a number: " + args[0];
        } catch (const std::exception&) {
            // Reached when stof throws, either for text with no leading number or for one too
            // large for a float, such as 1e99.
            return "give-exp: not a number: " + args[0];
        }
        auto* scene = ActiveSceneContainer(application);
        auto* exp = scene != nullptr ? scene->TryResolve<Core::PlayerLevels::ExpService>() : nullptr;
        if (exp == nullptr) return "give-exp: no run is running";
        exp->GiveExp(value);
        return {};
    });
    runner.AddCommand("print-run", [&runner, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-run";
        runner.Out() << DescribeRun(application) << '\n';
        runner.Out().flush();
        return {};
    });
    runner.AddCommand("run-state", [&application](std::span<const std::string> args) -> std::string {
        if (args.size() != 2) return "usage: run-state FROM TO";
        // The pair is checked before the run is looked up, so a misspelled state name is reported
        // even when no run is being played.
        const auto* transition = Core::CoreStateMachines::FindCoreTransition(args[0], args[1]);
        if (transition == nullptr) return "run-state: the run has no change from " + args[0] + " to " + args[1];
        auto* scene = ActiveSceneContainer(application);
        auto* machine = scene != nullptr ? scene->TryResolve<Core::CoreStateMachines::CoreStateMachineService>() : nullptr;
        if (machine == nullptr) return "run-state: no run is being played";
        transition->Post(*machine);
        return {};
    });
    runner.AddCommand("print-inventory", [&runner, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-inventory";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        const auto& counts = project->Resolve<Common::Save::GameStateProvider>().State().InventoryState.ItemsByIds;
        // Copying into an ordered map sorts the lines by id, which keeps the output comparable
        // between calls whatever order the state holds the items in.
        const std::map<std::string, double> byId(counts.begin(), counts.end());
        for (const auto& [id, count] : byId) runner.Out() << fmt::format("item {} {}\n", id, count);
        runner.Out().flush();
        return {};
    });
    RegisterAdsAndStoreCommands(runner, application);
    // The battle's commands are registered by their own module, so a new battle command belongs
    // there.
    Core::AutoBattles::RegisterAutoBattleCommands(runner, application);
}

} // namespace Infrastructure
