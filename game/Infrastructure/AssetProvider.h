#pragma once
#include "Common/Audio/AudioConfig.h"
#include "Common/Configs/GameSettings.h"
#include "Infrastructure/ConfigDictionary.h"
#include "Lobbies/Equipments/EquipItemConfig.h"
#include "Lobbies/Equipments/EquipSlotConfig.h"
#include "UI/Tooltips/TooltipsConfig.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/Resources.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Infrastructure {

// Loads and caches the tuning assets; loads lazily and never reloads.
class AssetProvider {
public:
    static constexpr const char* GameSettingsPath = "GameSettings";
    static constexpr const char* ItemConfigsPath = "Items";
    static constexpr const char* EquipItemConfigsPath = "EquipItems";
    static constexpr const char* EquipSlotConfigsPath = "EquipSlots";

    using Deps = engine::di::Deps<engine::storage::Resources>;
    explicit AssetProvider(engine::storage::Resources& resources) : _resources(resources) {}

    // A missing or bad settings asset throws DataError naming the file and key.
    const Common::Configs::GameSettings& Settings();
    // The sounds and the tooltip texts; a missing asset gives the defaults, a bad one throws DataError.
    const Common::Audio::AudioConfig& AudioConfig();
    const UI::Tooltips::TooltipsConfig& TooltipsConfig();

    const ConfigDictionary<Inventories::ItemConfig>& ItemConfigs();
    const ConfigDictionary<Lobbies::Equipments::EquipItemConfig>& EquipItemConfigs();
    const ConfigDictionary<Lobbies::Equipments::EquipSlotConfig>& EquipSlotConfigs();

    [[nodiscard]] bool TryGetItemConfig(const std::string& id, std::shared_ptr<const Inventories::ItemConfig>& config);
    [[nodiscard]] bool TryGetEquipItemConfig(const std::string& id,
                                             std::shared_ptr<const Lobbies::Equipments::EquipItemConfig>& config);
    [[nodiscard]] bool TryGetEquipSlotConfig(const std::string& id,
                                             std::shared_ptr<const Lobbies::Equipments::EquipSlotConfig>& config);

    // One asset by path ("Maps/GameplayMap"); null when absent. The same path gives the same object.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        const std::string key(path);
        if (const auto it = _cache.find(key); it != _cache.end()) return Cached<T>(key, it->second);
        const auto json = _resources.LoadJson(path);
        if (!json) return nullptr;
        return Store<T>(key, *json);
    }

    // Every asset of the folder in the resource store's order (sorted by name).
    template <class T>
    std::vector<std::pair<std::string, std::shared_ptr<const T>>> LoadAll(std::string_view folder) {
        std::vector<std::pair<std::string, std::shared_ptr<const T>>> assets;
        for (const auto& asset : _resources.LoadAllJson(folder)) {
            const std::string key = std::string(folder) + "/" + asset.Name;
            const auto it = _cache.find(key);
            assets.emplace_back(asset.Name, it != _cache.end() ? Cached<T>(key, it->second) : Store<T>(key, asset.Json));
        }
        return assets;
    }

    // Id-keyed dictionary of the folder's configs: of several with one id the first met wins.
    template <class T>
    ConfigDictionary<T> LoadConfigs(std::string_view folder) {
        ConfigDictionary<T> configs;
        std::map<std::string, std::string> names;
        for (auto& [name, config] : LoadAll<T>(folder)) {
            const std::string id = config->GetId();
            if (configs.TryAdd(id, config)) {
                names[id] = name;
            } else {
                engine::core::Log::Error("Same id = " + id + ". Config1 = " + name + "; Config2 = " + names[id]);
            }
        }
        return configs;
    }

private:
    template <class T>
    std::shared_ptr<const T> Cached(const std::string& key, const std::any& entry) {
        const auto* typed = std::any_cast<std::shared_ptr<const T>>(&entry);
        if (!typed) throw engine::storage::DataError("resources/" + key + ".json: the asset is read as two different types");
        return *typed;
    }

    template <class T>
    std::shared_ptr<const T> Store(const std::string& key, const nlohmann::json& json) {
        auto asset = std::make_shared<T>();
        engine::storage::ReadContext ctx("resources/" + key + ".json");
        AddResolvers(ctx);
        engine::storage::ReadJson(json, *asset, ctx);
        std::shared_ptr<const T> stored = std::move(asset);
        _cache[key] = stored;
        return stored;
    }

    void AddResolvers(engine::storage::ReadContext& ctx);

    engine::storage::Resources& _resources;
    std::map<std::string, std::any> _cache;
    std::shared_ptr<const Common::Configs::GameSettings> _settings;
    std::shared_ptr<const Common::Audio::AudioConfig> _audioConfig;
    std::shared_ptr<const UI::Tooltips::TooltipsConfig> _tooltipsConfig;
    std::unique_ptr<ConfigDictionary<Inventories::ItemConfig>> _itemConfigs;
    std::unique_ptr<ConfigDictionary<Lobbies::Equipments::EquipItemConfig>> _equipItemConfigs;
    std::unique_ptr<ConfigDictionary<Lobbies::Equipments::EquipSlotConfig>> _equipSlotConfigs;
};

} // namespace Infrastructure
