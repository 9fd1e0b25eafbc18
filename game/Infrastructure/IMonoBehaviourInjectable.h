#pragma once

namespace Infrastructure {

class ProjectServicesProvider;

// A scene-object component that wants project services; the scene's injection step hands them over.
class IMonoBehaviourInjectable {
public:
    virtual ~IMonoBehaviourInjectable() = default;
    virtual void Inject(ProjectServicesProvider& provider) = 0;
};

} // namespace Infrastructure
