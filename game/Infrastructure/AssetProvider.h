#pragma once
#include "Common/Configs/GameSettings.h"
#include "Infrastructure/ConfigDictionary.h"

#include "engine/di/Deps.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::storage {
class ReadContext;
class Resources;
} // namespace engine::storage
namespace Lobbies::Equipments {
class EquipItemConfig;
class EquipSlotConfig;
} // namespace Lobbies::Equipments

namespace Infrastructure {

// Loads and caches the tuning assets; loads lazily and never reloads. The JSON reading lives in
// AssetProvider.cpp, which lists every asset type the game loads: a new type adds its line there.
class AssetProvider {
public:
    static constexpr const char* GameSettingsPath = "GameSettings";
    static constexpr const char* ItemConfigsPath = "Items";
    static constexpr const char* EquipItemConfigsPath = "EquipItems";
    static constexpr const char* EquipSlotConfigsPath = "EquipSlots";

    using Deps = engine::di::Deps<engine::storage::Resources>;
    explicit AssetProvider(engine::storage::Resources& resources);
    ~AssetProvider();
    AssetProvider(const AssetProvider&) = delete;
    AssetProvider& operator=(const AssetProvider&) = delete;

    // A missing or bad settings asset throws DataError naming the file and key.
    const Common::Configs::GameSettings& Settings();

    // Of several configs with one id the first met stays; a config without an id is bad data.
    const ConfigDictionary<Inventories::ItemConfig>& ItemConfigs();
    const ConfigDictionary<Lobbies::Equipments::EquipItemConfig>& EquipItemConfigs();
    const ConfigDictionary<Lobbies::Equipments::EquipSlotConfig>& EquipSlotConfigs();

    [[nodiscard]] bool TryGetItemConfig(const std::string& id, std::shared_ptr<const Inventories::ItemConfig>& config);
    [[nodiscard]] bool TryGetEquipItemConfig(const std::string& id,
                                             std::shared_ptr<const Lobbies::Equipments::EquipItemConfig>& config);
    [[nodiscard]] bool TryGetEquipSlotConfig(const std::string& id,
                                             std::shared_ptr<const Lobbies::Equipments::EquipSlotConfig>& config);

    // The file an asset name reads, for messages about it ("<root>/Maps/GameplayMap.json").
    [[nodiscard]] std::string FileOf(std::string_view path) const;

    // One asset by path ("Maps/GameplayMap"); null when absent. The same path gives the same object.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path);

    // Every asset of the folder in the resource store's order (sorted by name).
    template <class T>
    std::vector<std::pair<std::string, std::shared_ptr<const T>>> LoadAll(std::string_view folder);

    // Id-keyed dictionary of the folder's configs: of several with one id the first met wins.
    template <class T>
    ConfigDictionary<T> LoadConfigs(std::string_view folder);

private:
    template <class T>
    std::shared_ptr<const T> Cached(const std::string& key, const std::any& entry) const;
    template <class T>
    std::shared_ptr<const T> Store(const std::string& key, const std::string& file, const nlohmann::json& json);
    template <class T>
    void AddResolver(engine::storage::ReadContext& ctx);
    void AddResolvers(engine::storage::ReadContext& ctx);

    engine::storage::Resources& _resources;
    std::map<std::string, std::any> _cache;
    std::shared_ptr<const Common::Configs::GameSettings> _settings;
    std::unique_ptr<ConfigDictionary<Inventories::ItemConfig>> _itemConfigs;
    std::unique_ptr<ConfigDictionary<Lobbies::Equipments::EquipItemConfig>> _equipItemConfigs;
    std::unique_ptr<ConfigDictionary<Lobbies::Equipments::EquipSlotConfig>> _equipSlotConfigs;
};

} // namespace Infrastructure
