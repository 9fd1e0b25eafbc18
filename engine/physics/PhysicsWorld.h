#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IFixedTickable.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Ray.h"

#include <cstdint>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::scene {
class Component;
class Scene;
class SceneManager;
} // namespace engine::scene

namespace engine::physics {

class Collider;
class IPhysicsListener;
class Rigidbody;

// The physics of the process over the colliders and bodies of the loaded scenes (persistent scene
// included). A step takes them from the lists of enabled colliders and bodies (a collider counts
// from its OnEnable to its OnDisable) and pairs them by a sort and sweep along x; raycasts look
// through the scenes, so equal distances keep scene order.
//
// A step first moves the dynamic bodies by their velocity, then finds the pairs of colliders that
// overlap and compares them with the last step's: a pair that began overlapping is told Enter, one
// that still overlaps Stay, one that stopped (moved apart, disabled, deactivated, destroyed, layers
// set to ignore) Exit, each side in turn, pairs in the order of their collider ids. An Exit is told
// only while both colliders exist (one whose object is being destroyed this frame still does).
// Which pairs count:
//  - never two colliders of one body, two fixed colliders, ignored layers or ignored pairs;
//  - a trigger contact when either is a trigger and at least one has a rigid body;
//  - a collision when neither is a trigger and at least one body is dynamic.
// Bound in the project container with its interfaces, it steps on every fixed tick, before the
// scene components' FixedUpdate of that step.
class PhysicsWorld final : public di::IFixedTickable {
public:
    using Deps = di::Deps<scene::SceneManager>;

    // The new world becomes the current one.
    explicit PhysicsWorld(scene::SceneManager& scenes);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world made last, while it lives; null when there is none.
    [[nodiscard]] static PhysicsWorld* Current();

    // One step of game time (see the class comment); callbacks run inside it.
    void Simulate(float step);
    // Simulate(Time::FixedDeltaTime()).
    void FixedTick() override;

    // The nearest hits on colliders of the masked layers, nearest first (equal distances in the
    // order the colliders are found), as many as the buffer holds; returns how many were written.
    int RaycastNonAlloc(const scene::Ray& ray, std::span<RaycastHit> hits, float maxDistance = Physics::Infinity,
                        int layerMask = Physics::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every hit, nearest first.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const scene::Ray& ray, float maxDistance = Physics::Infinity,
                                                     int layerMask = Physics::DefaultRaycastLayers,
                                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // Pairs in contact after the last step.
    [[nodiscard]] int ContactCount() const { return static_cast<int>(_contacts->size()); }

private:
    // Lower id, higher id, trigger or not.
    using PairKey = std::tuple<std::uint64_t, std::uint64_t, bool>;
    struct Contact {
        scene::Handle<Collider> First;
        scene::Handle<Collider> Second;
        // Normal from First toward Second.
        glm::vec3 Point{0.0F};
        glm::vec3 Normal{0.0F, 1.0F, 0.0F};
        float Separation = 0;
    };
    using ContactList = std::vector<std::pair<PairKey, Contact>>;
    // A pair the search found, by plain pointers: nothing runs between the search and the step's
    // comparison with the last one, so every collider found is alive until handles are taken.
    struct Found {
        PairKey Key;
        Collider* First = nullptr;
        Collider* Second = nullptr;
        glm::vec3 Point{0.0F};
        glm::vec3 Normal{0.0F, 1.0F, 0.0F};
        float Separation = 0;
    };
    enum class Stage { Enter, Stay, Exit };
    // A contact to tell, in the list of this step (Enter, Stay) or of the last (Exit).
    struct Event {
        Stage When;
        bool Trigger;
        const Contact* Pair;
    };

    // The scenes this world steps, gathered at the start of each step.
    void CollectScenes() const;
    // Remembers the last scene asked about: neighbours in a list mostly share one.
    [[nodiscard]] bool InScenes(const scene::Component& component) const;
    // A collider of this step with what pairing reads of it, gathered once so the sweep never
    // reaches into the collider, its object or its body. The shape is the collider's own cache,
    // which nothing recomputes during the step's search.
    struct Entry {
        Collider* Self = nullptr;
        const Shape* WorldShape = nullptr;
        Rigidbody* Body = nullptr;
        Sphere Bounds;
        glm::vec3 Min{0.0F};
        glm::vec3 Max{0.0F};
        std::uint64_t Id = 0;
        int Layer = 0;
        bool TakesPart = false;
        bool Trigger = false;
        // Its body is there and not kinematic.
        bool Dynamic = false;
        // It keeps a list of colliders it never contacts.
        bool Ignores = false;
    };
    // An entry's reach, all the sweep reads before a pair is likely.
    struct Span {
        // A box around the shape, padded so rounding never drops a contact; Min.x is the sweep key.
        glm::vec3 Min{0.0F};
        glm::vec3 Max{0.0F};
        std::uint32_t Index = 0;
    };

    void MoveBodies(float step);
    // Orders _spans by MinX over the entries, one for each enabled collider in list order.
    void SortSpans(std::span<const Entry> entries);
    // The pairs in contact now, sorted by pair, into _found.
    void FindContacts();
    void Tell(const Event& event) const;
    void TellSide(const Event& event, Collider& self, Collider& other, bool selfIsFirst) const;

    // Whether the ray from its origin within maxDistance meets the box (a unit direction).
    [[nodiscard]] static bool RayMeetsBox(const scene::Ray& unit, const glm::vec3& min, const glm::vec3& max,
                                          float maxDistance);
    // Whether the scene is one of the manager's (loaded or the persistent one).
    [[nodiscard]] bool IsInOwnScenes(const scene::Scene& scene) const;

    scene::SceneManager& _scenes;
    // Sorted by pair. Shared so that a step run from inside a callback cannot free the lists the
    // outer step is still telling; _spare is the list before last, kept to spare the allocations.
    std::shared_ptr<ContactList> _contacts = std::make_shared<ContactList>();
    std::shared_ptr<ContactList> _spare = std::make_shared<ContactList>();
    std::vector<Found> _found;
    std::vector<Found> _sorted;
    std::vector<std::uint32_t> _order;
    // Kept between steps to spare the allocations.
    mutable std::vector<const scene::Scene*> _steppedScenes;
    mutable const scene::Scene* _lastScene = nullptr;
    mutable bool _lastSceneStepped = false;
    std::vector<Rigidbody*> _bodies;
    // Last step's sweep order, valid while the enabled collider list has this version.
    std::vector<Span> _spans;
    std::vector<Entry> _entries;
    std::uint64_t _spansVersion = ~std::uint64_t{0};
};

} // namespace engine::physics
