#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/CoreStateMachines/CoreStates.h"

#include "engine/di/Deps.h"

namespace Core::CoreStateMachines {

// Posts phase changes. A request is applied by the state machine's next pass, and only while the
// machine is in the request's From phase.
class CoreStateMachineService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider>;
    explicit CoreStateMachineService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(sharedDataProvider) {}

    // The scene's world, read at each call.
    [[nodiscard]] engine::ecs::World& World() const { return _sharedDataProvider.World(); }

    // The new request entity.
    template <class From, class To>
    engine::ecs::Entity ChangeState() const {
        engine::ecs::Entity entity = 0;
        Common::Ecs::EcsFactory::AddNew<::Core::CoreStateMachines::ChangeState<From, To>>(World(), entity);
        return entity;
    }

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace Core::CoreStateMachines
