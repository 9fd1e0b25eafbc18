/*
 * Extends the flight fixture to the whole course of a reward, from requests in the world through
 * the systems and the flying icons to the counters in the bar. SetUp adds item files, save state
 * and inventory, and binds them before the services that are resolved from the container. A test
 * then opens the bar, moves time on with Frame or Seconds, and can watch Requests for what is
 * still waiting. Everything runs by hand in one thread, so nothing happens between frames.
 */
#pragma once
// The flight scene with a window that carries the game's counter bar, the inventory over a fresh
// save record, the reward-animation systems in a world of their own and frames in the game's order:
// the flights' tick, the systems, then the objects' updates. Items: coins (100 to start when asked),
// blocks and gems; icons fly in a straight line for 1 s.
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/InventoryCounters/InventoryCounter.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Common/InventoryCounters/RewardAnimationFeature.h"
#include "Common/InventoryCounters/RewardAnimationRequests.h"
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "Inventories/InventoryService.h"
#include "UI/UIComponent.h"
#include "game/Common/FlightItems/FlightTestScene.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/TweenManager.h"

#include <fstream>
#include <memory>
#include <string>

namespace countertest {

// A window with the counter bar, as the run's HUD and the lobby screen carry it.
class BarWindow final : public ::UI::UIComponent, public Common::InventoryCounters::IInventoryCountersHudHolder {
public:
    // Not owned; null until OpenBar has built the bar.
    Common::InventoryCounters::InventoryCountersHud* Hud = nullptr;
    Common::InventoryCounters::InventoryCountersHud* GetInventoryCountersHud() override { return Hud; }
};

struct CounterScene : flighttest::FlightScene {
    // Declared before the inventory built over it, so it is destroyed later.
    Common::Save::GameStateProvider saves;
    engine::tween::TweenManager tweens;
    std::unique_ptr<Inventories::InventoryService> inventory;
    std::unique_ptr<engine::ecs::Systems> systems;
    Common::FlightItems::FlightItemsService* flights = nullptr;
    BarWindow* window = nullptr;

    void SetUp() override {
        Build(R"({ "ShowGiveItemsData": { "$type": "LinearFlightItemsData", "MoveTime": 1 } })");
        // Opening the stream empties the file that Build wrote, so the flight entry has to be
        // repeated beside the two item entries.
        std::ofstream(root / "GameSettings.json")
            << R"({ "FlightItemsConfig": "FlightItemsConfig", "SoftConfig": "Items/Soft", "BlockConfig": "Items/Block" })";
        std::filesystem::create_directories(root / "Items");
        std::ofstream(root / "Items" / "Soft.json") << R"({ "Id": "soft", "Sprite": "coin" })";
        std::ofstream(root / "Items" / "Block.json") << R"({ "Id": "block", "Sprite": "block" })";
        // The settings do not name this item, unlike the other two, so a test reaches it by path.
        std::ofstream(root / "Items" / "Gem.json") << R"({ "Id": "gem", "Sprite": "gem" })";
        Common::InventoryCounters::RegisterInventoryCounterTemplate(uiMain->Templates());

        // The state has to be in place before the inventory is built over the provider.
        saves.SetState(std::make_unique<Common::Save::GameState>());
        inventory = std::make_unique<Inventories::InventoryService>(*assets, saves);
        container.BindInstance(*inventory);
        container.BindInstance(tweens);
        container.BindInterfacesAndSelf<Common::FlightItems::FlightItemsService>();
        container.BindInterfaceTo<Infrastructure::ISystemFactory, Infrastructure::SystemFactory>();
        // Resolved as its own type, so that Frame can tick it directly.
        flights = &container.Resolve<Common::FlightItems::FlightItemsService>();
        // The shared data owns the world. Services that hold the same shared object can reach it
        // too, although Build handed that object over before the world existed.
        shared->World = std::make_unique<engine::ecs::World>();
        systems = std::make_unique<engine::ecs::Systems>(*shared->World);
        Common::Ecs::Features::ProxyFeature::Add(
            *systems, *container.Resolve<Infrastructure::ISystemFactory>()
                           .CreateFeature<Common::InventoryCounters::RewardAnimationFeature>());
        systems->Init();
    }
    void TearDown() override {
        // The systems are shut down while the world and the scene objects still exist; the base
        // then unloads the scene.
        systems->Destroy();
        FlightScene::TearDown();
    }

    // Opens the window with the game's bar.
    Common::InventoryCounters::InventoryCountersHud& OpenBar() {
        auto& object = uiMain->GetObject().CreateChild("BarWindow");
        object.AddComponent<engine::ui::RectTransform>().Stretch();
        window = &object.AddComponent<BarWindow>();
        // The bar is built on the window's own object, so destroying the window takes the bar with
        // it.
        window->Hud = &Common::InventoryCounters::BuildInventoryCountersHud(object);
        // Listed by hand as an open window; CloseBar has to take it out again.
        uiMain->OpenUI().push_back(window);
        return *window->Hud;
    }
    // Needs a window opened by OpenBar. It leaves the list before it is destroyed, so the list
    // never holds a pointer to a dead window.
    void CloseBar() {
        std::erase(uiMain->OpenUI(), window);
        window->GetObject().Destroy();
        window = nullptr;
    }

    // The clock moves first, so all later steps see the same delta. Tweens run after the updates
    // and before the late ones, and get both the clock's delta and the raw step. Objects destroyed
    // during the frame go in EndFrame, so they are still there for the steps before it.
    void Frame(float dt = 0.1F) {
        engine::core::Time::BeginFrame(dt);
        flights->Tick();
        systems->Run();
        scene->Update();
        tweens.Tick(engine::core::Time::DeltaTime(), dt);
        scene->LateUpdate();
        scene->EndFrame();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest count of 0.1 s frames, so 0.3 gives 3 even if the
        // product falls just short of it. Less than 0.05 s runs no frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5F); ++i) Frame();
    }

    // The path has no extension, such as "Items/Gem"; the reference carries both the path and the
    // loaded config.
    [[nodiscard]] Inventories::ItemData Stack(const char* path, double count) {
        return {engine::storage::AssetRef<Inventories::ItemConfig>(path, assets->Load<Inventories::ItemConfig>(path)),
                count};
    }
    [[nodiscard]] engine::ecs::World& World() const { return *shared->World; }
    [[nodiscard]] int Requests() {
        // Sums both kinds of request, so zero means that neither kind is left.
        return World().Filter<Common::InventoryCounters::ShowGiveItemAnimationRequest>().End().GetEntitiesCount() +
               World()
                   .Filter<Common::InventoryCounters::ShowGiveItemAnimationWithoutInventoryCounterRequest>()
                   .End()
                   .GetEntitiesCount();
    }
    static Common::InventoryCounters::InventoryCounter* Own(Common::InventoryCounters::IInventoryCounter* counter) {
        // Null when the counter is of another type or is itself null.
        return dynamic_cast<Common::InventoryCounters::InventoryCounter*>(counter);
    }
};

} // namespace countertest
