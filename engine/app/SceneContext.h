#pragma once
#include "engine/app/Installer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine::di {
class Container;
}

namespace engine::app {

class Application;

// Builds a scene's child container from the installers given before it, starts it when the scene
// has been built and disposes it when the scene goes away. Add it after the installers' components
// so that the container is disposed before their own teardown runs.
class SceneContext final : public scene::Component {
public:
    explicit SceneContext(Application& application);
    ~SceneContext() override;

    // The installer is not owned; it usually is a component of the same object.
    void AddInstaller(IInstaller& installer) { _installers.push_back(&installer); }

    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] di::Container* GetContainer() const { return _container.get(); }

private:
    Application& _application;
    std::vector<IInstaller*> _installers;
    std::unique_ptr<di::Container> _container;
};

} // namespace engine::app
