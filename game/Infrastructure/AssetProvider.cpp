/*
 * Turns JSON assets into typed const objects that are parsed once and then shared from one cache
 * keyed by asset path. A request looks in the cache, then in the resource store, and Store parses,
 * checks and caches what was found. While it parses, resolvers on the read context call back into
 * Load, so an asset that names others pulls them in recursively. The settings and the id-keyed
 * dictionaries sit on top, each filled on first use and kept. Type registration in the constructor
 * has to precede the first read.
 */
#include "Infrastructure/AssetProvider.h"

#include "Cheats/CheatsSettings.h"
#include "Common/Ads/AdsSettings.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Audio/AudioConfig.h"
#include "Common/Configs/DebugConfig.h"
#include "Common/Configs/MapConfig.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/ConfigRecords.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Tweens/ScaleUpSettings.h"
#include "Inventories/ItemConfig.h"
#include "Inventories/ItemData.h"
#include "Lobbies/Energies/EnergyConfig.h"
#include "Lobbies/Equipments/EquipItemConfig.h"
#include "Lobbies/Equipments/EquipSlotConfig.h"
#include "Core/Conditions/ConditionTypes.h"
#include "Core/Tutorials/PlaceFigureTutorialSteps.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedConfig.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"
#include "Core/Quadrels/QuadrelConfig.h"
#include "Rewards/RewardsConfig.h"
#include "UI/Tooltips/TooltipsConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/Resources.h"

#include <stdexcept>
#include <type_traits>

namespace Infrastructure {

using Common::Configs::GameSettings;
using Inventories::ItemConfig;
using Lobbies::Equipments::EquipItemConfig;
using Lobbies::Equipments::EquipSlotConfig;

namespace {

// On a miss the caller's pointer is overwritten with null as well, so a config left in it from an
// earlier lookup does not survive.
template <class T>
bool TryGet(const ConfigDictionary<T>& configs, const std::string& id, std::shared_ptr<const T>& config,
            const char* message) {
    config = configs.Find(id);
    if (config) return true;
    engine::core::Log::Error(message + id);
    return false;
}

} // namespace

// Only registers types and loads no asset, so bad tuning data shows up at the first read, not at
// construction.
AssetProvider::AssetProvider(engine::storage::Resources& resources) : _resources(resources) {
    // Tuning anywhere may hold conditions.
    Core::Conditions::RegisterConditionTypes();
    // The run's tutorial steps, held in the tutorial settings.
    Core::Tutorials::RegisterTutorialStepTypes();
    Core::AutoBattles::BattleEffects::RegisterBattleTypes();
}
// Defaulted here, where the config types are complete; the header only forward-declares the
// equipment ones.
AssetProvider::~AssetProvider() = default;

// PathOf throws std::invalid_argument for a name that leads out of the resources, and that passes
// through to the caller. The result has forward slashes on every platform.
std::string AssetProvider::FileOf(std::string_view path) const { return _resources.PathOf(path).generic_string(); }

// The key is the path exactly as passed, so two spellings of one path make two entries. A missing
// asset gives null and is not remembered: the next call asks the store again.
template <class T>
std::shared_ptr<const T> AssetProvider::Load(std::string_view path) {
    // The map compares std::string keys only, so a string_view cannot be looked up without this
    // copy.
    const std::string key(path);
    if (const auto it = _cache.find(key); it != _cache.end()) return Cached<T>(key, it->second);
    const auto json = _resources.LoadJson(path);
    if (!json) return nullptr;
    return Store<T>(key, FileOf(path), *json);
}

// The store is asked for the whole folder on every call, even when all of it is cached. The cache
// saves only the parsing and keeps the objects the same ones as before.
template <class T>
std::vector<std::pair<std::string, std::shared_ptr<const T>>> AssetProvider::LoadAll(std::string_view folder) {
    std::vector<std::pair<std::string, std::shared_ptr<const T>>> assets;
    for (const auto& asset : _resources.LoadAllJson(folder)) {
        // Builds the key Load would use: folder "Maps" and name "GameplayMap" give
        // "Maps/GameplayMap", so both ways of loading share one object.
        const std::string key = std::string(folder) + "/" + asset.Name;
        const auto it = _cache.find(key);
        assets.emplace_back(asset.Name,
                            it != _cache.end() ? Cached<T>(key, it->second) : Store<T>(key, asset.Path, asset.Json));
    }
    return assets;
}

// Builds a new dictionary on each call, though the configs in it come from the cache. The names
// map remembers which asset first took an id, just for the message about a duplicate.
template <class T>
ConfigDictionary<T> AssetProvider::LoadConfigs(std::string_view folder) {
    ConfigDictionary<T> configs;
    std::map<std::string, std::string> names;
    for (auto& [name, config] : LoadAll<T>(folder)) {
        const std::string id = config->GetId();
        if (configs.TryAdd(id, config)) {
            names[id] = name;
        } else {
            // Config1 is the one dropped and Config2 the one kept. If assets "Axe" and "BigAxe"
            // both have the id "axe", Axe comes first and stays, and the log names BigAxe as
            // Config1. Loading goes on.
            engine::core::Log::Error("Same id = " + id + ". Config1 = " + name + "; Config2 = " + names[id]);
        }
    }
    return configs;
}

// The cast matches the exact stored type, not a base class, so a path must be read as the same T
// each time. The pointer form of any_cast gives null on a mismatch, which lets the error name the
// file.
template <class T>
std::shared_ptr<const T> AssetProvider::Cached(const std::string& key, const std::any& entry) const {
    const auto* typed = std::any_cast<std::shared_ptr<const T>>(&entry);
    if (!typed) throw engine::storage::DataError(FileOf(key) + ": the asset is read as two different types");
    return *typed;
}

// Caching comes last, so a throw from parsing or checking leaves no entry under this key. Assets
// named inside this one go through Load during ReadJson and are cached before it, which is why
// references between assets must not form a loop.
template <class T>
std::shared_ptr<const T> AssetProvider::Store(const std::string& key, const std::string& file,
                                              const nlohmann::json& json) {
    auto asset = std::make_shared<T>();
    engine::storage::ReadContext ctx(file);
    AddResolvers(ctx);
    engine::storage::ReadJson(json, *asset, ctx);
    // Decided for each type at compile time: an asset type that does not derive from IId is stored
    // without this check.
    if constexpr (std::is_base_of_v<Common::IId, T>) {
        // Counts and equipment are saved under the id, so an empty one would be saved as "".
        if (asset->GetId().empty()) {
            // Held in a named variable so that the key is still in scope when Fail reports.
            const engine::storage::KeyScope scope(ctx, "Id");
            ctx.Fail("the config needs an id");
        }
    }
    // Tuning no game can play with is refused here, naming the file and key.
    if constexpr (requires(const T& a) { a.CheckValues(file); }) asset->CheckValues(file);
    // The conversion to a pointer to const matters: Cached casts to exactly this type, and a
    // std::any holding shared_ptr<T> would fail that cast on every later hit.
    std::shared_ptr<const T> stored = std::move(asset);
    _cache[key] = stored;
    return stored;
}

// Lets the context turn an asset name met in the JSON into a T. PathOf is called only for its
// throw and its result is dropped; the loading goes through the cache, so two assets naming the
// same path share one object. An absent asset reaches the context as null.
template <class T>
void AssetProvider::AddResolver(engine::storage::ReadContext& ctx) {
    // The context outlives its resolvers: both end with the read.
    ctx.SetResolver<T>([this, &ctx](std::string_view name) {
        try {
            (void)_resources.PathOf(name);
        } catch (const std::invalid_argument& e) {
            // A name that would leave the resources is bad tuning data like any other value.
            ctx.Fail(e.what());
        }
        return Load<T>(name);
    });
}

// Runs for every read, because each resolver captures its own context. A type that other assets
// refer to by name needs a line here, and one in the list at the end if other files load it
// directly.
void AssetProvider::AddResolvers(engine::storage::ReadContext& ctx) {
    AddResolver<Common::Configs::MapConfig>(ctx);
    AddResolver<Common::Configs::DebugConfig>(ctx);
    AddResolver<Common::Tutorials::TutorialSettings>(ctx);
    AddResolver<Common::Audio::AudioConfig>(ctx);
    AddResolver<::UI::Tooltips::TooltipsConfig>(ctx);
    AddResolver<Common::Tweens::ScaleUpSettings>(ctx);
    AddResolver<Common::FlightItems::FlightItemsConfig>(ctx);
    AddResolver<Core::Levels::LevelsConfig>(ctx);
    AddResolver<Core::Levels::LevelConfig>(ctx);
    AddResolver<Core::Quadrels::QuadrelConfig>(ctx);
    AddResolver<Core::Quadrels::FigureShape>(ctx);
    AddResolver<Core::Quadrels::Bonuses::BonusConfig>(ctx);
    AddResolver<engine::scene::Material>(ctx);
    AddResolver<Core::AutoBattles::AutoBattleConfig>(ctx);
    AddResolver<Core::AutoBattles::Units::UnitConfig>(ctx);
    AddResolver<Core::AutoBattles::BattleActions::BattleActionConfig>(ctx);
    AddResolver<Core::AutoBattles::BattleActions::BattleActionSelectorConfig>(ctx);
    AddResolver<Core::AutoBattles::BattleSpeeds::BattleSpeedConfig>(ctx);
    AddResolver<Core::AutoBattles::BattleStatusEffects::BattleStatusEffectConfig>(ctx);
    AddResolver<Common::Analytics::AnalyticsSettings>(ctx);
    AddResolver<Common::Ads::AdsSettings>(ctx);
    AddResolver<Common::Purchases::PurchaseSettings>(ctx);
    AddResolver<Common::Purchases::PurchaseConfig>(ctx);
    AddResolver<Cheats::CheatsSettings>(ctx);
    AddResolver<Lobbies::Energies::EnergyConfig>(ctx);
    AddResolver<Rewards::RewardsConfig>(ctx);
    AddResolver<Core::PlayerLevels::PlayerLevelsConfig>(ctx);
    AddResolver<Core::PlayerLevels::SelectPerksConfig>(ctx);
    AddResolver<Core::Perks::PerkConfig>(ctx);
    AddResolver<ItemConfig>(ctx);
    AddResolver<EquipItemConfig>(ctx);
    AddResolver<EquipSlotConfig>(ctx);
}

// The reference stays valid as long as the provider lives, since the settings are never replaced
// once set.
const GameSettings& AssetProvider::Settings() {
    if (!_settings) {
        auto settings = Load<GameSettings>(GameSettingsPath);
        if (!settings) throw engine::storage::DataError(FileOf(GameSettingsPath) + ": the settings asset is missing");
        settings->CheckValues(FileOf(GameSettingsPath));
        // The part may be absent. Its errors name the referenced asset's own file, not the
        // settings file.
        if (const auto& levels = settings->PlayerLevelsConfig) levels->CheckValues(FileOf(levels.Name()));
        // Every level's board is checked up front, so bad board tuning stops the start, not a run.
        if (const auto& levels = settings->LevelsConfig) {
            // Empty entries and levels without a board are passed over, not refused. A board
            // shared by two levels is checked twice.
            for (const auto& level : levels->Levels) {
                if (level && level->QuadrelConfig) level->QuadrelConfig->CheckValues(FileOf(level->QuadrelConfig.Name()));
            }
        }
        // Set only after all checks have passed: a throw above leaves it empty, so the next call
        // runs the checks again even if the parsed settings come from the cache.
        _settings = std::move(settings);
    }
    return *_settings;
}

// The folder is read on the first call, and the dictionary then stays for the provider's life. If
// loading throws, the pointer stays null and the next call tries again.
const ConfigDictionary<ItemConfig>& AssetProvider::ItemConfigs() {
    if (!_itemConfigs) _itemConfigs = std::make_unique<ConfigDictionary<ItemConfig>>(LoadConfigs<ItemConfig>(ItemConfigsPath));
    return *_itemConfigs;
}

// Duplicates are looked for within one folder only, so an id may appear both here and among the
// item configs.
const ConfigDictionary<EquipItemConfig>& AssetProvider::EquipItemConfigs() {
    if (!_equipItemConfigs) {
        _equipItemConfigs =
            std::make_unique<ConfigDictionary<EquipItemConfig>>(LoadConfigs<EquipItemConfig>(EquipItemConfigsPath));
    }
    return *_equipItemConfigs;
}

// Built and kept in the same way from the EquipSlots folder.
const ConfigDictionary<EquipSlotConfig>& AssetProvider::EquipSlotConfigs() {
    if (!_equipSlotConfigs) {
        _equipSlotConfigs =
            std::make_unique<ConfigDictionary<EquipSlotConfig>>(LoadConfigs<EquipSlotConfig>(EquipSlotConfigsPath));
    }
    return *_equipSlotConfigs;
}

// The first call may load the whole folder and so can throw on bad data, while an unknown id only
// logs and returns false.
bool AssetProvider::TryGetItemConfig(const std::string& id, std::shared_ptr<const ItemConfig>& config) {
    return TryGet(ItemConfigs(), id, config, "ItemConfig is null for itemId = ");
}

// Searches the equipment dictionary only; an id known just to ItemConfigs counts as a miss.
bool AssetProvider::TryGetEquipItemConfig(const std::string& id, std::shared_ptr<const EquipItemConfig>& config) {
    return TryGet(EquipItemConfigs(), id, config, "EquipItemConfig is null for itemId = ");
}

// The id is looked up among the slot configs, although the logged text calls it itemId.
bool AssetProvider::TryGetEquipSlotConfig(const std::string& id, std::shared_ptr<const EquipSlotConfig>& config) {
    return TryGet(EquipSlotConfigs(), id, config, "EquipSlotConfig is null for itemId = ");
}

// Every asset type the game loads by name.
#define TB_ASSET_TYPE(T)                                                                                              \
    template std::shared_ptr<const T> AssetProvider::Load<T>(std::string_view);                                      \
    template std::vector<std::pair<std::string, std::shared_ptr<const T>>> AssetProvider::LoadAll<T>(std::string_view);
// The template bodies live in this file, so other files can link against Load and LoadAll only for
// the types instantiated here.
TB_ASSET_TYPE(GameSettings)
TB_ASSET_TYPE(Common::Configs::MapConfig)
TB_ASSET_TYPE(Common::Configs::DebugConfig)
TB_ASSET_TYPE(Common::Tutorials::TutorialSettings)
TB_ASSET_TYPE(Common::Audio::AudioConfig)
TB_ASSET_TYPE(::UI::Tooltips::TooltipsConfig)
TB_ASSET_TYPE(Common::Tweens::ScaleUpSettings)
TB_ASSET_TYPE(Common::FlightItems::FlightItemsConfig)
TB_ASSET_TYPE(Core::Levels::LevelsConfig)
TB_ASSET_TYPE(Core::Levels::LevelConfig)
TB_ASSET_TYPE(Core::Quadrels::QuadrelConfig)
TB_ASSET_TYPE(Core::Quadrels::FigureShape)
TB_ASSET_TYPE(engine::scene::Material)
TB_ASSET_TYPE(Core::AutoBattles::AutoBattleConfig)
TB_ASSET_TYPE(Core::AutoBattles::Units::UnitConfig)
TB_ASSET_TYPE(Core::AutoBattles::BattleActions::BattleActionConfig)
TB_ASSET_TYPE(Core::AutoBattles::BattleActions::BattleActionSelectorConfig)
TB_ASSET_TYPE(Core::AutoBattles::BattleSpeeds::BattleSpeedConfig)
TB_ASSET_TYPE(Core::AutoBattles::BattleStatusEffects::BattleStatusEffectConfig)
TB_ASSET_TYPE(Common::Analytics::AnalyticsSettings)
TB_ASSET_TYPE(Common::Ads::AdsSettings)
TB_ASSET_TYPE(Common::Purchases::PurchaseSettings)
TB_ASSET_TYPE(Common::Purchases::PurchaseConfig)
TB_ASSET_TYPE(Cheats::CheatsSettings)
TB_ASSET_TYPE(Lobbies::Energies::EnergyConfig)
TB_ASSET_TYPE(Rewards::RewardsConfig)
TB_ASSET_TYPE(Core::PlayerLevels::PlayerLevelsConfig)
TB_ASSET_TYPE(Core::PlayerLevels::SelectPerksConfig)
TB_ASSET_TYPE(Core::Perks::PerkConfig)
TB_ASSET_TYPE(ItemConfig)
TB_ASSET_TYPE(EquipItemConfig)
TB_ASSET_TYPE(EquipSlotConfig)
#undef TB_ASSET_TYPE
template ConfigDictionary<ItemConfig> AssetProvider::LoadConfigs<ItemConfig>(std::string_view);
// LoadConfigs calls GetId on each config, so a type listed here must have one.
template ConfigDictionary<EquipItemConfig> AssetProvider::LoadConfigs<EquipItemConfig>(std::string_view);
template ConfigDictionary<EquipSlotConfig> AssetProvider::LoadConfigs<EquipSlotConfig>(std::string_view);

} // namespace Infrastructure
