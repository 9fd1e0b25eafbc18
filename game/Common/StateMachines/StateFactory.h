#pragma once
#include "engine/di/Container.h"

#include <memory>

namespace Common::StateMachines {

// Makes states with their dependencies from the scene container.
class StateFactory {
public:
    using Deps = engine::di::Deps<engine::di::Container>;
    explicit StateFactory(engine::di::Container& container) : _container(container) {}

    template <class T>
    std::unique_ptr<T> Create() {
        return _container.Instantiate<T>();
    }

private:
    engine::di::Container& _container;
};

} // namespace Common::StateMachines
