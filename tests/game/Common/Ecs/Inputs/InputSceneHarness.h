#pragma once
// The gameplay scene's input wiring over a test scene: a perspective camera at the origin looking
// along +z, the device input, the physics world, an interface host and the input feature.
#include "Common/Ecs/EcsFactory.h"
#include "game/Common/Ecs/EcsSceneHarness.h"
#include "Common/Ecs/Inputs/InputFeature.h"
#include "Common/Ecs/Inputs/InteractObjectService.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"

#include "engine/scene/ScreenInfo.h"
#include "UI/UIComponent.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/core/RoutineRunner.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/ui/EventSystem.h"

#include <memory>

namespace testing_input {

// A window that counts as a pop-up while it is on the open list.
class TestPopup final : public ::UI::UIComponent {
public:
    [[nodiscard]] bool IsPopup() const override { return true; }
};

class InputSceneHarness {
public:
    InputSceneHarness() {
        engine::physics::Physics::Reset();
        // Touch positions are screen pixels of this size, whatever an earlier test left.
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
        auto& sceneObject = h.scene.CreateObject("SceneData");
        sceneData = &sceneObject.AddComponent<Common::Ecs::Shared::CoreSceneData>();
        camera = &h.scene.CreateObject("Main Camera").AddComponent<engine::scene::Camera>();
        sceneData->SetMainCamera(camera);
        auto& uiObject = h.scene.CreateObject("UI");
        uiMain = &uiObject.AddComponent<::UI::UIMain>(routines);
        sceneData->SetUIMain(uiMain);
        popup = &uiObject.CreateChild("Popup").AddComponent<TestPopup>();
        h.container.Resolve<Common::Ecs::Shared::SharedDataProvider>().GetSharedData()->SceneData = sceneData;

        auto& c = h.container;
        c.BindInstance(input);
        c.BindInstance(physics);
        c.BindInstance(events);
        c.BindInstance(resources);
        c.Bind<Infrastructure::AssetProvider>();
        c.Bind<Infrastructure::CameraProvider>();
        c.Bind<::UI::UIMainService>();
        c.BindInterfacesAndSelf<Common::Ecs::Inputs::PlayerInputProvider>();
        c.Bind<Common::Ecs::Inputs::InteractObjectService>();
        h.AddFeature<Common::Ecs::Inputs::InputFeature>();
    }
    ~InputSceneHarness() { engine::physics::Physics::Reset(); }
    InputSceneHarness(const InputSceneHarness&) = delete;
    InputSceneHarness& operator=(const InputSceneHarness&) = delete;

    // A registered box of the given size, centred at the point, with a collector on its object.
    engine::scene::SceneObject& AddTarget(const char* name, glm::vec3 centre, float size = 2.0F) {
        auto& object = h.scene.CreateObject(name);
        object.GetTransform().SetPosition(centre);
        object.AddComponent<engine::physics::BoxCollider>().SetSize(glm::vec3(size));
        object.AddComponent<Common::Ecs::Physics::CollisionCollector>();
        Common::Ecs::EcsFactory::RegisterInEcs(object, *h.world);
        return object;
    }

    void SetPopupOpen(bool open) { uiMain->SetOpenUI(open ? std::vector<::UI::UIComponent*>{popup} : std::vector<::UI::UIComponent*>{}); }

    // One frame: the device samples its reported events, then the update pass runs.
    void Pass(float dt) {
        input.BeginFrame();
        h.Pass(dt);
    }

    Common::Ecs::Inputs::PlayerInputProvider& Provider() {
        return h.container.Resolve<Common::Ecs::Inputs::PlayerInputProvider>();
    }
    Common::Ecs::Inputs::PlayerInput& Record() { return *Provider().GetPlayerInput(); }
    template <class TData>
    TData& Data() {
        return Common::Ecs::EcsFactory::Get<TData>(Provider().InputEntity()->Entity);
    }

    // Before the scene, whose interface host runs its animations on it.
    engine::core::RoutineRunner routines;
    testing_view::EcsSceneHarness h;
    engine::input::Input input;
    engine::physics::PhysicsWorld physics{h.scenes};
    engine::ui::EventSystem events{h.scenes};
    engine::storage::Resources resources{TB_RESOURCES_DIR};
    Common::Ecs::Shared::CoreSceneData* sceneData = nullptr;
    engine::scene::Camera* camera = nullptr;
    ::UI::UIMain* uiMain = nullptr;
    TestPopup* popup = nullptr;
};

} // namespace testing_input
