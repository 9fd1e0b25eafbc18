/*
 * Keeps handles to a list of scene objects and, on Awake, passes the project's services provider
 * to each of their components that implements IMonoBehaviourInjectable. A list set after Awake is
 * stored but not injected.
 */
#include "Infrastructure/InjectionInstaller.h"

#include "Common/Audio/SoundsFactory.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ProjectServicesProvider.h"

#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"

namespace Infrastructure {

void InjectionInstaller::SetInjectableObjects(const std::vector<engine::scene::SceneObject*>& objects) {
    // A new list replaces the old one instead of adding to it.
    _injectableObjects.clear();
    for (auto* object : objects) _injectableObjects.emplace_back(object);
}

void InjectionInstaller::Awake() {
    auto& provider = _application.EnsureProjectContainer().Resolve<ProjectServicesProvider>();
    for (const auto& handle : _injectableObjects) {
        auto* object = handle.Get();
        if (object == nullptr) continue;
        for (auto* injectable : object->GetComponents<IMonoBehaviourInjectable>()) injectable->Inject(provider);
    }
}

} // namespace Infrastructure
