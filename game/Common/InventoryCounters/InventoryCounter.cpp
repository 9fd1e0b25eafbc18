/*
 * Shows the count of one item as an icon and a number that glides to each new value. Update polls
 * the value function, takes off what is still in flight and compares the result with the current
 * target. A difference starts a linear transition from the number on screen, while a forced update
 * skips the transition. Setting the value function or the item asks for such a forced update.
 */
#include "Common/InventoryCounters/InventoryCounter.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Formats/NumberFormatUtils.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Common::InventoryCounters {
namespace {

// Equal within a millionth of the larger magnitude, with a tiny floor for values near 0.
bool Approximately(float a, float b) {
    // The tolerance is about 0.001 at 1,000. The floor also matters for two zeros: their scale is
    // 0, and the strict comparison would otherwise call them different.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6F * scale, std::numeric_limits<float>::epsilon() * 8);
}

} // namespace

InventoryCounter::InventoryCounter(engine::ui::Image* itemIcon, engine::ui::Text* itemCountText,
                                   engine::scene::Transform* flightItemsDummy)
    : _itemIcon(itemIcon), _itemCountText(itemCountText), _flightItemsDummy(flightItemsDummy) {}

void InventoryCounter::SetTemplateItemConfig(engine::storage::AssetRef<Inventories::ItemConfig> itemConfig) {
    _itemConfig = std::move(itemConfig);
    RefreshIcon();
}

bool InventoryCounter::ResolveTemplateItem(const Configs::GameSettings& settings) {
    // The pick runs only while there is no item, so an item set directly is kept.
    if (!_itemConfig && _itemPick) SetTemplateItemConfig(_itemPick(settings));
    return static_cast<bool>(_itemConfig);
}

const Inventories::ItemConfig* InventoryCounter::ItemConfig() const {
    return _overrideItemConfig != nullptr ? _overrideItemConfig : _itemConfig.Get().get();
}

engine::scene::Transform* InventoryCounter::FlightItemDummy() {
    if (auto* dummy = _flightItemsDummy.Get()) return dummy;
    return &GetTransform();
}

void InventoryCounter::SetGetRealValueFunc(std::function<float()> getRealValue) {
    _getRealValueFunc = std::move(getRealValue);
    // The next Update jumps to the new source's value instead of easing from the old one.
    _needForceUpdate = true;
    RefreshText();
}

void InventoryCounter::SetItemConfig(const Inventories::ItemConfig& itemConfig) {
    // Only the address is kept, so the config must outlive its use here. It takes precedence over
    // the template's item.
    _overrideItemConfig = &itemConfig;
    _needForceUpdate = true;
    RefreshIcon();
}

void InventoryCounter::Update() {
    // What is still in flight is held back, so the number rises as the icons land.
    const float real = (_getRealValueFunc ? _getRealValueFunc() : 0.0F) - _animationCount;
    if (_needForceUpdate) {
        _needForceUpdate = false;
        _targetItemCount = real;
        _currentItemCount = real;
        _isTransitioning = false;
        RefreshText();
    }
    // After a forced update real equals the target and no transition runs, so Update ends here.
    if (Approximately(real, _targetItemCount)) {
        if (!_isTransitioning) return;
    } else {
        _isTransitioning = true;
        // A change in mid-transition starts again from the shown number: at 40 on the way to 100,
        // a new target of 200 runs from 40 to 200 over the full time.
        _fromItemCount = _currentItemCount;
        _targetItemCount = real;
        _elapsedTime = 0;
    }
    _elapsedTime += engine::core::Time::DeltaTime();
    // A transition time of 0 finishes in this same call and avoids the division.
    const float t = _transitionTime > 0 ? std::clamp(_elapsedTime / _transitionTime, 0.0F, 1.0F) : 1.0F;
    _currentItemCount = _fromItemCount + t * (_targetItemCount - _fromItemCount);
    if (t >= 1) {
        _currentItemCount = _targetItemCount;
        _isTransitioning = false;
    }
    RefreshText();
}

void InventoryCounter::RefreshText() {
    if (auto* text = _itemCountText.Get()) text->SetText(Formats::NumberFormatUtils::GetStringFromDouble(_currentItemCount));
}

void InventoryCounter::RefreshIcon() {
    auto* icon = _itemIcon.Get();
    const Inventories::ItemConfig* config = ItemConfig();
    if (icon != nullptr && config != nullptr) icon->SpriteName = config->Sprite;
}

} // namespace Common::InventoryCounters
