#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine::app {
class Application;
}
namespace engine::scene {
class SceneObject;
}

namespace Infrastructure {

class ProjectServicesProvider;

// A scene-object component that wants project services; the scene's injection step hands them over.
class IMonoBehaviourInjectable {
public:
    virtual ~IMonoBehaviourInjectable() = default;
    virtual void Inject(ProjectServicesProvider& provider) = 0;
};

// Hands the project services to the listed scene objects' own components that want them, once,
// when its object is created. Objects gone by then are skipped.
class InjectionInstaller final : public engine::scene::Component {
public:
    explicit InjectionInstaller(engine::app::Application& application,
                                const std::vector<engine::scene::SceneObject*>& objects = {})
        : _application(application) {
        SetInjectableObjects(objects);
    }

    void SetInjectableObjects(const std::vector<engine::scene::SceneObject*>& objects);
    void Awake() override;

private:
    engine::app::Application& _application;
    std::vector<engine::scene::ObjectHandle> _injectableObjects;
};

} // namespace Infrastructure
