#pragma once
#include "Common/Ecs/EcsFactory.h"

namespace Core::UI {

// Requests to the run's start-battle and end-battle buttons; the buttons' systems consume them.
struct ShowUIStartBattleButtonRequest {};
struct HideUIStartBattleButtonRequest {};
struct ShowUIEndBattleButtonRequest {};
struct HideUIEndBattleButtonRequest {};

// Each call makes a fresh entity carrying only its request and returns it.
struct UIRequests {
    static engine::ecs::Entity ShowUIStartBattleButtonRequest(engine::ecs::World& world) {
        return Post<::Core::UI::ShowUIStartBattleButtonRequest>(world);
    }
    static engine::ecs::Entity HideUIStartBattleButtonRequest(engine::ecs::World& world) {
        return Post<::Core::UI::HideUIStartBattleButtonRequest>(world);
    }
    static engine::ecs::Entity ShowUIEndBattleButtonRequest(engine::ecs::World& world) {
        return Post<::Core::UI::ShowUIEndBattleButtonRequest>(world);
    }
    static engine::ecs::Entity HideUIEndBattleButtonRequest(engine::ecs::World& world) {
        return Post<::Core::UI::HideUIEndBattleButtonRequest>(world);
    }

private:
    template <class T>
    static engine::ecs::Entity Post(engine::ecs::World& world) {
        engine::ecs::Entity entity = 0;
        Common::Ecs::EcsFactory::AddNew<T>(world, entity);
        return entity;
    }
};

} // namespace Core::UI
