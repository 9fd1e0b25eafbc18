#pragma once
#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/PackedEntity.h"

#include "engine/core/Random.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::scene {
class SceneObject;
class TemplateRegistry;
} // namespace engine::scene

namespace Common::Ecs {

using engine::ecs::Entity;
using engine::ecs::Filter;
using engine::ecs::PackedEntityWithWorld;
using engine::ecs::World;

// The one vocabulary of gameplay code over the entity world. Stateless; the forms differ in which
// checks they make and callers rely on exactly those differences.
struct EcsFactory {
    // New entity with a default T; the usual way to make a request entity.
    template <class T>
    static T& AddNew(World& world, Entity& newEntity) {
        newEntity = world.NewEntity();
        return world.GetPool<T>().Add(newEntity);
    }

    // Requires a live entity; never adds a second T.
    template <class T>
    static T& GetOrCreate(Entity entity, World& world) {
        auto& pool = world.GetPool<T>();
        return pool.Has(entity) ? pool.Get(entity) : pool.Add(entity);
    }

    // Requires T to be present.
    template <class T>
    static T& Get(Entity entity, World& world) {
        return world.GetPool<T>().Get(entity);
    }

    // No liveness test: a deleted entity has no components.
    template <class T>
    [[nodiscard]] static bool Has(Entity entity, World& world) {
        return world.GetPool<T>().Has(entity);
    }

    // Nothing when absent; removing the last component deletes the entity.
    template <class T>
    static void Del(Entity entity, World& world) {
        world.GetPool<T>().Del(entity);
    }

    template <class T>
    static void AddOrDel(Entity entity, World& world, bool isAdd) {
        if (isAdd) {
            GetOrCreate<T>(entity, world);
        } else {
            Del<T>(entity, world);
        }
    }

    // Packed forms. GetOrCreate and Get require a valid reference; Has and Del test it first.
    template <class T>
    static T& GetOrCreate(const PackedEntityWithWorld& packed) {
        return GetOrCreate<T>(packed.Id, *packed.World.Get());
    }

    template <class T>
    static T& Get(const PackedEntityWithWorld& packed) {
        return Get<T>(packed.Id, *packed.World.Get());
    }

    template <class T>
    [[nodiscard]] static bool Has(const PackedEntityWithWorld& packed) {
        return IsValid(packed) && Has<T>(packed.Id, *packed.World.Get());
    }

    template <class T>
    static void Del(const PackedEntityWithWorld& packed) {
        if (Has<T>(packed)) Del<T>(packed.Id, *packed.World.Get());
    }

    // Forms on an entity-aware component: its bound entity and world. The component must be
    // bound and its world alive; Has is false once the bound entity is deleted (its id may name
    // another entity by then), GetOrCreate throws std::logic_error.
    template <class T>
    [[nodiscard]] static bool Has(const AEcsComponent& component) {
        World& world = BoundWorld(component);
        return component.HasLiveEntity() && Has<T>(component.EcsEntity(), world);
    }

    template <class T>
    static T& GetOrCreate(const AEcsComponent& component) {
        World& world = BoundWorld(component);
        if (!component.HasLiveEntity()) throw std::logic_error("The entity-aware component's entity was deleted");
        return GetOrCreate<T>(component.EcsEntity(), world);
    }

    // Binds the object and its entity-aware components (not those of its sub-objects) to the
    // given entity, or to a new one; adds an EntityEcsComponent when it has none and records the
    // object and its transform on the entity. Register an object once only.
    static engine::scene::SceneObject& RegisterInEcs(engine::scene::SceneObject& object, World& world,
                                                     std::optional<Entity> entity = std::nullopt);
    // Instantiates the named template in the active scene and registers the copy with a new
    // entity. An unknown name throws std::invalid_argument.
    static engine::scene::SceneObject& CreateObject(engine::scene::TemplateRegistry& templates,
                                                    std::string_view templateName, World& world);

    // Filter queries.
    [[nodiscard]] static bool HasAny(const Filter& filter) { return filter.GetEntitiesCount() > 0; }

    [[nodiscard]] static bool TryGetFirstEntity(const Filter& filter, Entity& entity) {
        if (filter.GetEntitiesCount() == 0) {
            entity = 0;
            return false;
        }
        entity = filter.GetRawEntities()[0];
        return true;
    }

    template <class T>
    static T& First(const Filter& filter, engine::ecs::Pool<T>& pool) {
        Entity entity = 0;
        if (!TryGetFirstEntity(filter, entity)) throw std::logic_error("No element satisfies the given condition.");
        return pool.Get(entity);
    }

    template <class T>
    static T& First(Filter& filter) {
        return First<T>(filter, filter.GetWorld().GetPool<T>());
    }

    // Throws std::logic_error for an empty filter.
    [[nodiscard]] static Entity Random(const Filter& filter) {
        if (filter.GetEntitiesCount() == 0) throw std::logic_error("A random entity was asked of an empty filter");
        const int index = engine::core::Random::Range(0, filter.GetEntitiesCount());
        return filter.GetRawEntities()[static_cast<size_t>(index)];
    }

    template <class T>
    static T& Random(Filter& filter) {
        return Get<T>(Random(filter), filter.GetWorld());
    }

    [[nodiscard]] static std::vector<Entity> ToEntityList(const Filter& filter) {
        const auto raw = filter.GetRawEntities();
        std::vector<Entity> list;
        list.reserve(static_cast<size_t>(filter.GetEntitiesCount()));
        list.assign(raw.begin(), raw.end());
        return list;
    }

    // References.
    [[nodiscard]] static bool IsValid(const PackedEntityWithWorld& packed) {
        const World* world = packed.World.Get();
        if (world == nullptr) return false;
        if (packed.Id < 0) return false;
        if (!world->IsAlive()) return false;
        if (packed.Id >= world->GetEntitiesCount()) return false;
        const int gen = world->GetEntityGen(packed.Id);
        return gen > 0 && gen == packed.Gen;
    }

    [[nodiscard]] static bool IsValid(const PackedEntity* packed) { return packed != nullptr && IsValid(packed->Entity); }
    [[nodiscard]] static bool IsValid(const PackedEntityPtr& packed) { return IsValid(packed.get()); }

    // Requires a live entity; made on first request and cached on the entity.
    static PackedEntityPtr GetPackedEntity(Entity entity, World& world) {
        if (Has<CustomPackedEntityWithWorldHolder>(entity, world)) {
            return Get<CustomPackedEntityWithWorldHolder>(entity, world).Entity;
        }
        auto& holder = world.GetPool<CustomPackedEntityWithWorldHolder>().Add(entity);
        holder.Entity = std::make_shared<PackedEntity>(world.PackEntityWithWorld(entity));
        return holder.Entity;
    }

    [[nodiscard]] static PackedEntityPtr GetPackedEntity(const PackedEntityWithWorld& packed) {
        if (!IsValid(packed)) return nullptr;
        return GetPackedEntity(packed.Id, *packed.World.Get());
    }

    // Throws std::logic_error for an unbound component or a world that is gone.
    static World& BoundWorld(const AEcsComponent& component) {
        World* world = component.World();
        if (!component.IsEcsInited() || world == nullptr) {
            throw std::logic_error("The entity-aware component is not bound to a live world");
        }
        return *world;
    }

    // Appends the systems in list order; the group name is only for readers of the code.
    static engine::ecs::Systems& Add(engine::ecs::Systems& systems, std::string_view /*groupName*/,
                                     std::initializer_list<std::shared_ptr<engine::ecs::IEcsSystem>> list) {
        for (const auto& system : list) systems.Add(system);
        return systems;
    }
};

} // namespace Common::Ecs
