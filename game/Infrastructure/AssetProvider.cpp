#include "Infrastructure/AssetProvider.h"

namespace Infrastructure {

using Common::Configs::GameSettings;
using Inventories::ItemConfig;
using Lobbies::Equipments::EquipItemConfig;
using Lobbies::Equipments::EquipSlotConfig;

namespace {

template <class T>
bool TryGet(const ConfigDictionary<T>& configs, const std::string& id, std::shared_ptr<const T>& config,
            const char* message) {
    config = configs.Find(id);
    if (config) return true;
    engine::core::Log::Error(message + id);
    return false;
}

} // namespace

void AssetProvider::AddResolvers(engine::storage::ReadContext& ctx) {
    ctx.SetResolver<Common::Configs::MapConfig>([this](std::string_view name) { return Load<Common::Configs::MapConfig>(name); });
    ctx.SetResolver<Common::Configs::DebugConfig>(
        [this](std::string_view name) { return Load<Common::Configs::DebugConfig>(name); });
    ctx.SetResolver<Common::Tweens::ScaleUpSettings>(
        [this](std::string_view name) { return Load<Common::Tweens::ScaleUpSettings>(name); });
    ctx.SetResolver<Common::FlightItems::FlightItemsConfig>(
        [this](std::string_view name) { return Load<Common::FlightItems::FlightItemsConfig>(name); });
    ctx.SetResolver<ItemConfig>([this](std::string_view name) { return Load<ItemConfig>(name); });
    ctx.SetResolver<EquipItemConfig>([this](std::string_view name) { return Load<EquipItemConfig>(name); });
    ctx.SetResolver<EquipSlotConfig>([this](std::string_view name) { return Load<EquipSlotConfig>(name); });
}

const GameSettings& AssetProvider::Settings() {
    if (!_settings) {
        _settings = Load<GameSettings>(GameSettingsPath);
        if (!_settings) throw engine::storage::DataError("resources/GameSettings.json: the settings asset is missing");
    }
    return *_settings;
}

const Common::Audio::AudioConfig& AssetProvider::AudioConfig() {
    if (!_audioConfig) _audioConfig = Load<Common::Audio::AudioConfig>(Common::Audio::AudioConfig::Path);
    if (!_audioConfig) _audioConfig = std::make_shared<const Common::Audio::AudioConfig>();
    return *_audioConfig;
}

const UI::Tooltips::TooltipsConfig& AssetProvider::TooltipsConfig() {
    if (!_tooltipsConfig) _tooltipsConfig = Load<UI::Tooltips::TooltipsConfig>(UI::Tooltips::TooltipsConfig::Path);
    if (!_tooltipsConfig) _tooltipsConfig = std::make_shared<const UI::Tooltips::TooltipsConfig>();
    return *_tooltipsConfig;
}

const ConfigDictionary<ItemConfig>& AssetProvider::ItemConfigs() {
    if (!_itemConfigs) _itemConfigs = std::make_unique<ConfigDictionary<ItemConfig>>(LoadConfigs<ItemConfig>(ItemConfigsPath));
    return *_itemConfigs;
}

const ConfigDictionary<EquipItemConfig>& AssetProvider::EquipItemConfigs() {
    if (!_equipItemConfigs) {
        _equipItemConfigs =
            std::make_unique<ConfigDictionary<EquipItemConfig>>(LoadConfigs<EquipItemConfig>(EquipItemConfigsPath));
    }
    return *_equipItemConfigs;
}

const ConfigDictionary<EquipSlotConfig>& AssetProvider::EquipSlotConfigs() {
    if (!_equipSlotConfigs) {
        _equipSlotConfigs =
            std::make_unique<ConfigDictionary<EquipSlotConfig>>(LoadConfigs<EquipSlotConfig>(EquipSlotConfigsPath));
    }
    return *_equipSlotConfigs;
}

bool AssetProvider::TryGetItemConfig(const std::string& id, std::shared_ptr<const ItemConfig>& config) {
    return TryGet(ItemConfigs(), id, config, "ItemConfig is null for itemId = ");
}

bool AssetProvider::TryGetEquipItemConfig(const std::string& id, std::shared_ptr<const EquipItemConfig>& config) {
    return TryGet(EquipItemConfigs(), id, config, "EquipItemConfig is null for itemId = ");
}

bool AssetProvider::TryGetEquipSlotConfig(const std::string& id, std::shared_ptr<const EquipSlotConfig>& config) {
    return TryGet(EquipSlotConfigs(), id, config, "EquipSlotConfig is null for itemId = ");
}

} // namespace Infrastructure
