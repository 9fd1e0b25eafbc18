#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/FlightItems/Point.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::di {
class Container;
}
namespace engine::scene {
class SceneObject;
class TemplateRegistry;
class Transform;
}
namespace Inventories {
class ItemConfig;
}

namespace Common::InventoryCounters {

// The view of one item's count; its number rises as flying icons arrive.
class IInventoryCounter {
public:
    virtual ~IInventoryCounter() = default;
    [[nodiscard]] virtual engine::scene::Transform& Transform() = 0;
    // True while icons fly toward the counter or its number still moves.
    [[nodiscard]] virtual bool RewardAnimating() const = 0;
    [[nodiscard]] virtual const Inventories::ItemConfig* ItemConfig() const = 0;
    // What flying icons aim at.
    [[nodiscard]] virtual engine::scene::Transform* FlightItemDummy() = 0;
    [[nodiscard]] virtual FlightItems::PointSpaceType PointSpaceType() const = 0;
    // The source of the true count.
    virtual void SetGetRealValueFunc(std::function<float()> getRealValue) = 0;
    virtual void SetItemConfig(const Inventories::ItemConfig& itemConfig) = 0;
    // A flight of that many items toward the counter has started; the number holds them back.
    virtual void StartRewardAnimation(float count) = 0;
    // Such a flight has arrived.
    virtual void StopRewardAnimation(float count) = 0;
};

// A screen's bar of item counters: pre-placed ones and, for any other item, one made from the
// template on first demand. One counter an item.
class InventoryCountersHud : public engine::scene::Component {
public:
    // Pre-placed counter objects, in the order Init registers them.
    void SetCounterObjects(const std::vector<engine::scene::SceneObject*>& counters);
    // The template (a name among the interface host's templates) and where new counters go.
    void SetCounterTemplate(std::string prefab, engine::scene::Transform* container);

    // Keeps the container, registers every pre-placed counter that names an item (resolving an item
    // named by asset path) and hands the container's services to its objects. Once per bar.
    void Init(engine::di::Container& container);
    [[nodiscard]] bool WasInit() const { return _wasInit; }

    // The counter of that item, made from the template when the bar has none; null without one.
    IInventoryCounter* GetOrCreateCounter(const Inventories::ItemConfig& itemConfig);

    // The registered counter of that item id; null when none is (or it is gone).
    [[nodiscard]] IInventoryCounter* FindCounter(const std::string& itemId) const;

private:
    struct Entry {
        IInventoryCounter* Counter = nullptr;
        // The counter's own life: a destroyed counter is never handed out.
        engine::scene::Handle<engine::scene::Component> Life;
    };

    void Register(const std::string& itemId, IInventoryCounter& counter);

    std::vector<engine::scene::ObjectHandle> _counterGos;
    std::string _counterPrefab;
    engine::scene::Handle<engine::scene::Transform> _counterContainer;
    engine::di::Container* _container = nullptr;
    engine::scene::TemplateRegistry* _templates = nullptr;
    std::map<std::string, Entry, std::less<>> _counterByItemId;
    bool _wasInit = false;
};

// A window that carries a counter bar.
class IInventoryCountersHudHolder {
public:
    virtual ~IInventoryCountersHudHolder() = default;
    [[nodiscard]] virtual InventoryCountersHud* GetInventoryCountersHud() = 0;
};

// Hands the container's services to the counter parts on the object and below it.
void InjectCounterObject(engine::scene::SceneObject& object, engine::di::Container& container);

// The template name of a counter made on demand.
inline constexpr const char* InventoryCounterTemplate = "UIInventoryCounter";
// Registers that template: an icon and a number that slide in from the right while busy.
void RegisterInventoryCounterTemplate(engine::scene::TemplateRegistry& templates);

// Builds a counter bar under a window's root: pre-placed coin and block counters at the top left,
// others made from the template in a column at the right.
InventoryCountersHud& BuildInventoryCountersHud(engine::scene::SceneObject& parent);

} // namespace Common::InventoryCounters
