/*
 * Starts icon flights for gained items and stats and drives them to their end. Both Show methods
 * pick settings from the configuration or a built-in fallback, make icons through MakeItem and
 * hand them to Start, which builds the flight, hooks in the caller's callback and puts the flight
 * on the running list. Tick advances that list, then destroys and removes what has ended. A flight
 * with no icons goes the same way, so its callback still waits for the flight time.
 */
#include "Common/FlightItems/FlightItemsService.h"

#include "Common/FlightItems/FlightItemsConfig.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "Inventories/ItemData.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Common::FlightItems {

FlightItemsService::~FlightItemsService() = default;

int FlightItemsService::GetItemsCount(double count, int maxCount) {
    // Clamped while still a double: a huge or broken count must never reach the integer conversion.
    if (!(count >= 1) || maxCount < 1) return 0;
    // A count of 3.7 with a most of 10 gives 3, and 1e30 gives 10.
    return static_cast<int>(std::trunc(std::min(count, static_cast<double>(maxCount))));
}

const FlightItemsConfig& FlightItemsService::Config() const {
    // Built once on first use and kept, since a reference to it is returned.
    static const FlightItemsConfig defaults;
    const auto& config = _assetProvider.Settings().FlightItemsConfig;
    return config ? *config : defaults;
}

void FlightItemsService::ShowGiveItemsAnimation(const Inventories::ItemData& itemData, const Point& from,
                                                const Point& to, Callback onEnd) {
    const FlightItemsConfig& config = Config();
    static const CircleFlightItemsData fallback;
    const UIFlightItemData& data = config.ShowGiveItemsData ? *config.ShowGiveItemsData : static_cast<const UIFlightItemData&>(fallback);
    const int count = GetItemsCount(itemData.Count, data.GetMaxItemsCount());
    FlightItems items;
    const auto* item = itemData.Config.Get().get();
    for (int i = 0; i < count; ++i) {
        std::string sprite;
        // Without an item config the icons are still made, with an empty sprite name.
        if (item != nullptr) {
            const auto& sprites = item->FlightItemSprites;
            sprite = sprites.empty() ? item->Sprite
                                     : sprites[static_cast<size_t>(engine::core::Random::Range(0, static_cast<int>(sprites.size())))];
        }
        // An empty handle is dropped, so fewer icons than count may fly.
        if (auto icon = MakeItem(config.UIFlightItemPrefab, sprite, {})) items.push_back(icon);
    }
    Start(data, std::move(items), from, to, std::move(onEnd));
}

void FlightItemsService::ShowStatAnimation(const std::string& icon, const std::string& text, const Point& from,
                                           const Point& to, Callback onEnd) {
    const FlightItemsConfig& config = Config();
    static const LinearFlightItemsData fallback;
    const UIFlightItemData& data = config.ShowStatData ? *config.ShowStatData : static_cast<const UIFlightItemData&>(fallback);
    FlightItems items;
    if (auto item = MakeItem(config.UIStatItemPrefab, icon, text)) items.push_back(item);
    Start(data, std::move(items), from, to, std::move(onEnd));
}

engine::scene::Handle<UIFlightItem> FlightItemsService::MakeItem(const std::string& prefab, const std::string& sprite,
                                                                 const std::string& text) {
    ::UI::UIMain& uiMain = _uiMainService.GetUIMain();
    if (!uiMain.Templates().Has(prefab)) return {};
    engine::scene::Transform* parent = uiMain.FlightItemsHolder();
    if (parent == nullptr) parent = &uiMain.GetTransform();
    auto& object = uiMain.Templates().Instantiate(prefab, parent);
    auto* item = object.GetComponent<UIFlightItem>();
    if (item == nullptr) {
        // The instance already exists at this point; without the component no handle would keep it
        // for later removal.
        object.Destroy();
        return {};
    }
    item->SetIcon(sprite);
    item->SetText(text);
    return engine::scene::Handle<UIFlightItem>(item);
}

void FlightItemsService::Start(const UIFlightItemData& data, FlightItems items, const Point& from, const Point& to,
                               Callback onEnd) {
    auto logic = data.CreateLogic(_cameraProvider.MainCamera(), std::move(items), from, to);
    if (onEnd) {
        // SetOnEnd replaces what is stored, so a callback the flight already has is wrapped and
        // runs before the caller's.
        Callback previous = logic->GetOnEnd();
        logic->SetOnEnd([previous = std::move(previous), onEnd = std::move(onEnd)] {
            if (previous) previous();
            onEnd();
        });
    }
    // If a callback inside Tick leads here, the new flight lies above the falling index and first
    // moves on the next pass.
    _flightItemsLogics.push_back(std::move(logic));
}

void FlightItemsService::Tick() {
    const float delta = engine::core::Time::DeltaTime();
    // Newest first, by index: an arrival may start another flight, which is appended behind.
    for (size_t i = _flightItemsLogics.size(); i-- > 0;) {
        // The flight lives on the heap, so this reference holds even if a callback makes the
        // vector reallocate.
        IFlightItemsLogic& logic = *_flightItemsLogics[i];
        logic.DoUpdate(delta);
        if (!logic.IsEnd()) continue;
        logic.Destroy();
        // Later entries slide down one place, but they were handled in this pass or are new, so
        // none is skipped by mistake.
        _flightItemsLogics.erase(_flightItemsLogics.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Common::FlightItems
