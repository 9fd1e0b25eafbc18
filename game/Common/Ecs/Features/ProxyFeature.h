/*
 * Appends systems to a feature's list, singly or from another feature, and hands the finished list
 * on to the engine's Systems. Nothing is sorted, so the order of the calls is the order in the
 * list.
 */
#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/MakeDestroySystem.h"

#include "engine/ecs/DelHereSystem.h"
#include "engine/ecs/Systems.h"

#include <memory>

namespace Common::Ecs::Features {

// Builders of feature lists; each returns its first argument so calls chain.
struct ProxyFeature {
    static Feature& Add(Feature& feature, SystemPtr system) {
        feature.GetSystems().push_back(std::move(system));
        return feature;
    }

    // Copies the other feature's systems as they are now.
    static Feature& Add(Feature& feature, const Feature& otherFeature) {
        // The local copy keeps the inserted range valid while the target vector grows, even when a
        // feature is added to itself.
        const auto systems = otherFeature.GetSystems();
        feature.GetSystems().insert(feature.GetSystems().end(), systems.begin(), systems.end());
        return feature;
    }

    static engine::ecs::Systems& Add(engine::ecs::Systems& systems, const Feature& feature) {
        for (const auto& system : feature.GetSystems()) systems.Add(system);
        return systems;
    }

    template <class T>
    static Feature& DelHere(Feature& feature, engine::ecs::World& world) {
        // The system is tied to this world when it is made, whereas MakeDestroySystem gets its
        // world by injection.
        return Add(feature, std::make_shared<engine::ecs::DelHereSystem<T>>(world));
    }

    template <class T>
    static Feature& MakeDestroy(Feature& feature) {
        return Add(feature, std::make_shared<MakeDestroySystem<T>>());
    }
};

} // namespace Common::Ecs::Features
