#pragma once
#include "Common/FlightItems/FlightItemsLogics.h"
#include "Common/FlightItems/Point.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure {
class AssetProvider;
class CameraProvider;
} // namespace Infrastructure
namespace Inventories {
struct ItemData;
}
namespace UI {
class UIMainService;
}

namespace Common::FlightItems {
struct FlightItemsConfig;
}

namespace Common::FlightItems {

// Shows gains as item icons flying from where they happened to the counter that receives them. The
// icons are made under the interface host's flight layer and fly on game time (frozen in a pause).
class FlightItemsService final : public engine::di::ITickable {
public:
    using Callback = IFlightItemsLogic::Callback;
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider, ::UI::UIMainService>;
    FlightItemsService(Infrastructure::AssetProvider& assetProvider, Infrastructure::CameraProvider& cameraProvider,
                       ::UI::UIMainService& uiMainService)
        : _assetProvider(assetProvider), _cameraProvider(cameraProvider), _uiMainService(uiMainService) {}
    ~FlightItemsService() override;
    FlightItemsService(const FlightItemsService&) = delete;
    FlightItemsService& operator=(const FlightItemsService&) = delete;

    // Flies up to the configured most icons of the item, one a whole item; onEnd (may be empty)
    // runs once, when they arrive, even when no icon flew.
    void ShowGiveItemsAnimation(const Inventories::ItemData& itemData, const Point& from, const Point& to,
                                Callback onEnd = nullptr);
    // Flies one stat icon with a label.
    void ShowStatAnimation(const std::string& icon, const std::string& text, const Point& from, const Point& to,
                           Callback onEnd = nullptr);
    // Advances every flight by the frame's game time, the newest first; ended ones lose their icons.
    void Tick() override;

    // Icons for an item count: its whole part, at most maxCount; 0 for a count below 1 or not a number.
    [[nodiscard]] static int GetItemsCount(double count, int maxCount);
    [[nodiscard]] size_t RunningCount() const { return _flightItemsLogics.size(); }

private:
    [[nodiscard]] const FlightItemsConfig& Config() const;
    // One icon of a template under the flight layer; none when the host lacks the template.
    [[nodiscard]] engine::scene::Handle<UIFlightItem> MakeItem(const std::string& prefab, const std::string& sprite,
                                                               const std::string& text);
    void Start(const UIFlightItemData& data, FlightItems items, const Point& from, const Point& to, Callback onEnd);

    Infrastructure::AssetProvider& _assetProvider;
    Infrastructure::CameraProvider& _cameraProvider;
    ::UI::UIMainService& _uiMainService;
    std::vector<std::unique_ptr<IFlightItemsLogic>> _flightItemsLogics;
};

} // namespace Common::FlightItems
