#pragma once
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ray.h"

#include <glm/glm.hpp>

#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace engine::physics {

class Collider;

// The physics settings of the process (layer names, which layers meet, trigger queries, gravity)
// and the queries of the current PhysicsWorld. Layers are those of scene objects, 0 to 31; a layer
// mask has bit n set for layer n.
class Physics {
public:
    static constexpr int LayerCount = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Back to the start: layer 0 "Default", layer 2 "Ignore Raycast", the others unnamed; every
    // pair of layers meets; queries see triggers; gravity (0, -9.81, 0).
    static void Reset();

    // Whether contacts between objects of the two layers are ignored (symmetric). Throws
    // std::invalid_argument for a layer outside 0..31.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The mask of the layers that meet the layer.
    [[nodiscard]] static int GetLayerCollisionMask(int layer);

    // Empty for an unnamed layer or one outside 0..31.
    [[nodiscard]] static std::string LayerToName(int layer);
    // -1 when no layer has the name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // Throws std::invalid_argument for a layer outside 0..31.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> layerNames);

    // Two particular colliders never contact each other while ignored (kept on the colliders).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // What QueryTriggerInteraction::UseGlobal means.
    [[nodiscard]] static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Pulls dynamic bodies that use gravity.
    [[nodiscard]] static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);

    // Queries of PhysicsWorld::Current(); throw std::logic_error when there is none.
    // The nearest hit, when any.
    [[nodiscard]] static bool Raycast(const scene::Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                                      int layerMask = DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits, nearest first, as many as the buffer holds; returns how many were written.
    static int RaycastNonAlloc(const scene::Ray& ray, std::span<RaycastHit> hits, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether a query with that setting sees trigger colliders.
    [[nodiscard]] static bool SeesTriggers(QueryTriggerInteraction triggers);
};

} // namespace engine::physics
