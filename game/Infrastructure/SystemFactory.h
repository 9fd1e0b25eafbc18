/*
 * Builds systems and features through a container, so that an update order can name a type without
 * listing its constructor arguments.
 */
#pragma once
#include "engine/di/Container.h"

#include <memory>

namespace Infrastructure {

// Makes the scene's systems and features with their constructor arguments from the scene container.
class ISystemFactory {
public:
    virtual ~ISystemFactory() = default;

    // Systems come back with shared ownership, features with a single owner.
    template <class T>
    std::shared_ptr<T> Create() {
        return Scope().InstantiateShared<T>();
    }

    template <class T>
    std::unique_ptr<T> CreateFeature() {
        return Scope().Instantiate<T>();
    }

protected:
    // Member templates cannot be virtual, so the choice of container is the one point an
    // implementation overrides.
    virtual engine::di::Container& Scope() = 0;
};

class SystemFactory final : public ISystemFactory {
public:
    using Deps = engine::di::Deps<engine::di::Container>;
    explicit SystemFactory(engine::di::Container& container) : _container(container) {}

protected:
    engine::di::Container& Scope() override { return _container; }

private:
    engine::di::Container& _container;
};

} // namespace Infrastructure
