/*
 * Builds the bar of item counters and keeps a map from item id to counter. Counters come from two
 * sources: pre-placed ones, which Init gives their items and registers, and ones made from a
 * template when GetOrCreateCounter is asked for an item without a live counter. Both kinds pass
 * through Register, which keeps one live counter per item, and InjectCounterObject, which hands
 * services to their components. The counter objects must be set before Init, since it walks that
 * list once.
 */
#include "Common/InventoryCounters/InventoryCountersHud.h"

#include "Common/Configs/GameSettings.h"
#include "Common/InventoryCounters/InventoryCounter.h"
#include "Common/InventoryCounters/InventoryCounterAnimation.h"
#include "Common/InventoryCounters/MainInventoryCounterHandler.h"
#include "Common/InventoryCounters/RewardAnimationRequests.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"
#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Common::InventoryCounters {

using engine::scene::SceneObject;

void InventoryCountersHud::SetCounterObjects(const std::vector<SceneObject*>& counters) {
    // A second call replaces the earlier list rather than adding to it.
    _counterGos.clear();
    for (SceneObject* counter : counters) _counterGos.emplace_back(counter);
}

void InventoryCountersHud::SetCounterTemplate(std::string prefab, engine::scene::Transform* container) {
    _counterPrefab = std::move(prefab);
    _counterContainer = engine::scene::Handle<engine::scene::Transform>(container);
}

void InventoryCountersHud::Init(engine::di::Container& container) {
    _container = &container;
    _wasInit = true;
    // GetOrCreateCounter needs these templates: without a UIMain above this object it can return
    // existing counters but not make new ones.
    if (auto* uiMain = GetObject().GetComponentInParent<::UI::UIMain>(true)) _templates = &uiMain->Templates();
    auto* assets = container.TryResolve<Infrastructure::AssetProvider>();
    for (const auto& handle : _counterGos) {
        SceneObject* object = handle.Get();
        if (object == nullptr) continue;
        auto* counter = object->GetComponent<IInventoryCounter>();
        if (counter == nullptr) continue;
        // The item has to be resolved before ItemConfig is read below, because a counter built in
        // code starts with just a pick from the settings. A counter still without an item is
        // skipped, neither registered nor given its services.
        if (auto* own = dynamic_cast<InventoryCounter*>(counter); own != nullptr && assets != nullptr) {
            own->ResolveTemplateItem(assets->Settings());
        }
        const Inventories::ItemConfig* config = counter->ItemConfig();
        if (config == nullptr) continue;
        Register(config->Id, *counter);
        InjectCounterObject(*object, container);
    }
}

IInventoryCounter* InventoryCountersHud::FindCounter(const std::string& itemId) const {
    const auto found = _counterByItemId.find(itemId);
    // An entry whose Life has ended counts as missing, so its raw Counter pointer is not handed
    // out and the item can get a new counter.
    if (found == _counterByItemId.end() || !found->second.Life) return nullptr;
    return found->second.Counter;
}

IInventoryCounter* InventoryCountersHud::GetOrCreateCounter(const Inventories::ItemConfig& itemConfig) {
    // Repeated calls for one item return the same counter, and a registered pre-placed one is
    // found before the template is considered.
    if (IInventoryCounter* counter = FindCounter(itemConfig.Id)) return counter;
    engine::scene::Transform* parent = _counterContainer.Get();
    // Creation needs a template name, a living container and a registry that knows the name.
    // Callers must be ready for null when one of them is absent.
    if (_counterPrefab.empty() || parent == nullptr || _templates == nullptr || !_templates->Has(_counterPrefab)) {
        return nullptr;
    }
    SceneObject& object = _templates->Instantiate(_counterPrefab, parent);
    auto* counter = object.GetComponentInChildren<IInventoryCounter>(true);
    if (counter == nullptr) {
        engine::core::Log::Error("InventoryCountersHud: the template " + _counterPrefab + " has no counter");
        // The new object already sits in the container, so it is removed rather than left there as
        // an empty slot.
        object.Destroy();
        return nullptr;
    }
    // As in Init, the counter has its item before its handlers are constructed. InventoryCounter
    // keeps the address of itemConfig, not a copy.
    counter->SetItemConfig(itemConfig);
    if (_container != nullptr) InjectCounterObject(object, *_container);
    Register(itemConfig.Id, *counter);
    return counter;
}

void InventoryCountersHud::Register(const std::string& itemId, IInventoryCounter& counter) {
    // The first live counter of an item stays. An entry whose counter is gone does not count here
    // and is overwritten below.
    if (FindCounter(itemId) != nullptr) {
        engine::core::Log::Error("InventoryCountersHud: a second counter of item " + itemId + " is left out");
        return;
    }
    _counterByItemId[itemId] = Entry{&counter, ProxyRewardAnimations::LifeOf(counter)};
}

// Each service is optional, and its components are left unconstructed when the container lacks it.
// The search covers children because in the template the counter and its animation sit one level
// below the slot that is passed in.
void InjectCounterObject(SceneObject& object, engine::di::Container& container) {
    if (auto* inventory = container.TryResolve<Inventories::InventoryService>()) {
        for (auto* handler : object.GetComponentsInChildren<MainInventoryCounterHandler>(true)) {
            handler->Construct(*inventory);
        }
    }
    if (auto* tweens = container.TryResolve<engine::tween::TweenManager>()) {
        for (auto* animation : object.GetComponentsInChildren<InventoryCounterAnimation>(true)) {
            animation->Construct(*tweens);
        }
    }
}

namespace {

// Shared by the frame, the template's slot, the slide distance and the column width, so a change
// here moves all of them together.
constexpr glm::vec2 CounterSize{200, 72};

// A framed icon and number that follows the inventory; the icon is the flight target.
InventoryCounter& BuildCounterView(SceneObject& object) {
    using namespace ::UI::WindowParts;
    Rect(object, CounterSize);
    Frame(object, "panel", PanelColor);
    auto& iconObject = object.CreateChild("Icon");
    Rect(iconObject, {56, 56}, {-CounterSize.x / 2 + 40, 0});
    auto& icon = iconObject.AddComponent<engine::ui::Image>();
    icon.RaycastTarget = false;
    auto& text = Label(object, "Count", {120, 56}, {30, 0}, 34, "0");
    // The icon and text must exist by now, as the counter takes pointers to them. The icon's
    // transform doubles as the flight target.
    auto& counter = object.AddComponent<InventoryCounter>(&icon, &text, &iconObject.GetTransform());
    object.AddComponent<MainInventoryCounterHandler>();
    return counter;
}

SceneObject& PrePlacedCounter(SceneObject& parent, const char* name, glm::vec2 position,
                              InventoryCounter::ItemPick pick) {
    auto& object = parent.CreateChild(name);
    // The pick is just stored here; the item is looked up when Init calls ResolveTemplateItem.
    BuildCounterView(object).SetTemplateItemPick(std::move(pick));
    auto& rect = *object.GetComponent<engine::ui::RectTransform>();
    rect.SetAnchor({0, 1});
    rect.AnchoredPosition = position;
    return object;
}

} // namespace

// This has to run before GetOrCreateCounter can make a counter, since that checks the registry for
// the name first.
void RegisterInventoryCounterTemplate(engine::scene::TemplateRegistry& templates) {
    templates.Register(InventoryCounterTemplate, [](SceneObject& root) {
        // The slot holds the counter's place in the column; the counter slides within it.
        ::UI::WindowParts::Rect(root, CounterSize);
        auto& counter = root.CreateChild("Counter");
        BuildCounterView(counter);
        // The move is -(200 + 24) = -224. At rest the counter is therefore shifted by its full
        // width plus a gap of 24 past the slot's right edge.
        counter.AddComponent<InventoryCounterAnimation>(glm::vec2{-CounterSize.x - 24, 0});
    });
}

// Builds the objects and hands the hud its counters and template, but leaves the call to Init to
// the caller.
InventoryCountersHud& BuildInventoryCountersHud(SceneObject& parent) {
    auto& object = parent.CreateChild("InventoryCountersHud");
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& hud = object.AddComponent<InventoryCountersHud>();
    auto& coins = PrePlacedCounter(object, "SoftCounter", {140, -36},
                                   [](const Configs::GameSettings& settings) { return settings.SoftConfig; });
    // The x positions differ by 356 - 140 = 216, which is the counter width of 200 plus a gap of
    // 16.
    auto& blocks = PrePlacedCounter(object, "BlockCounter", {356, -36},
                                    [](const Configs::GameSettings& settings) { return settings.BlockConfig; });
    hud.SetCounterObjects({&coins, &blocks});

    auto& column = object.CreateChild("Counters");
    auto& columnRect = column.AddComponent<engine::ui::RectTransform>();
    columnRect.SetAnchor({1, 1});
    // Seven slots of height 72 with six gaps of 8 take 552 of the 600 units.
    columnRect.SizeDelta = {CounterSize.x, 600};
    columnRect.AnchoredPosition = {-16, -380};
    auto& layout = column.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Vertical);
    layout.Spacing = {0, 8};
    hud.SetCounterTemplate(InventoryCounterTemplate, &column.GetTransform());
    return hud;
}

} // namespace Common::InventoryCounters
