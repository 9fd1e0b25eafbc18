#pragma once
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Inventories/ItemConfig.h"

#include "engine/scene/Handle.h"
#include "engine/storage/AssetRef.h"

#include <functional>
#include <memory>
#include <utility>

namespace Common::Configs {
struct GameSettings;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Common::InventoryCounters {

// The one counter view: shows the true count minus what is still flying toward it, and eases the
// shown number to a new value over the transition time (game time: frozen in a pause).
class InventoryCounter final : public engine::scene::Component, public IInventoryCounter {
public:
    // Icon, text and flight target are optional; without a target the icons aim at the counter.
    InventoryCounter(engine::ui::Image* itemIcon, engine::ui::Text* itemCountText,
                     engine::scene::Transform* flightItemsDummy = nullptr);

    using ItemPick = std::function<engine::storage::AssetRef<Inventories::ItemConfig>(const Configs::GameSettings&)>;

    // The item set in the template.
    void SetTemplateItemConfig(engine::storage::AssetRef<Inventories::ItemConfig> itemConfig);
    // A template built in code names its item by a field of the settings; the bar reads it at its start.
    void SetTemplateItemPick(ItemPick pick) { _itemPick = std::move(pick); }
    // Takes the picked item when the template has none yet; false when there is still none.
    bool ResolveTemplateItem(const Configs::GameSettings& settings);
    [[nodiscard]] const engine::storage::AssetRef<Inventories::ItemConfig>& TemplateItemConfig() const {
        return _itemConfig;
    }
    void SetTransitionTime(float seconds) { _transitionTime = seconds; }
    void SetPointSpaceType(FlightItems::PointSpaceType spaceType) { _pointSpaceType = spaceType; }

    [[nodiscard]] engine::scene::Transform& Transform() override { return GetTransform(); }
    [[nodiscard]] bool RewardAnimating() const override { return _animationCount > 0 || _isTransitioning; }
    [[nodiscard]] const Inventories::ItemConfig* ItemConfig() const override;
    [[nodiscard]] engine::scene::Transform* FlightItemDummy() override;
    [[nodiscard]] FlightItems::PointSpaceType PointSpaceType() const override { return _pointSpaceType; }
    void SetGetRealValueFunc(std::function<float()> getRealValue) override;
    void SetItemConfig(const Inventories::ItemConfig& itemConfig) override;
    void StartRewardAnimation(float count) override { _animationCount += count; }
    void StopRewardAnimation(float count) override { _animationCount -= count; }

    // The number now shown.
    [[nodiscard]] float CurrentItemCount() const { return _currentItemCount; }

    void Start() override { RefreshIcon(); }
    void Update() override;

private:
    void RefreshText();
    void RefreshIcon();

    engine::storage::AssetRef<Inventories::ItemConfig> _itemConfig;
    ItemPick _itemPick;
    float _transitionTime = 1;
    engine::scene::Handle<engine::ui::Image> _itemIcon;
    engine::scene::Handle<engine::ui::Text> _itemCountText;
    engine::scene::Handle<engine::scene::Transform> _flightItemsDummy;
    FlightItems::PointSpaceType _pointSpaceType = FlightItems::PointSpaceType::Screen;
    bool _isTransitioning = false;
    float _elapsedTime = 0;
    float _currentItemCount = 0;
    float _fromItemCount = 0;
    float _targetItemCount = 0;
    float _animationCount = 0;
    bool _needForceUpdate = false;
    std::function<float()> _getRealValueFunc;
    const Inventories::ItemConfig* _overrideItemConfig = nullptr;
};

} // namespace Common::InventoryCounters
