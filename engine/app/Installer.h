#pragma once

namespace engine::di {
class Container;
}

namespace engine::app {

// Fills a container with bindings; the project installer and each scene installer are one.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(di::Container& container) = 0;
};

} // namespace engine::app
