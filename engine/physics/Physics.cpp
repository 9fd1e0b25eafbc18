/*
 * Keeps the process-wide physics settings (layer names, which layers meet, gravity and the trigger
 * default) in one static built on first use, and hands ray queries to the current PhysicsWorld.
 * The settings can be used without a world, but a raycast throws when there is none. Pairs of
 * colliders that ignore each other are stored on the colliders themselves, so Reset leaves them as
 * they are.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace engine::physics {
namespace {

struct Settings {
    std::array<std::string, Physics::LayerCount> Names;
    // Bit b of row a: layers a and b meet.
    std::array<std::uint32_t, Physics::LayerCount> Meets{};
    bool QueriesHitTriggers = true;
    glm::vec3 Gravity{0.0F, -9.81F, 0.0F};

    Settings() {
        Names[Physics::DefaultLayer] = "Default";
        Names[Physics::IgnoreRaycastLayer] = "Ignore Raycast";
        // Every layer meets every layer, itself included, until told otherwise.
        Meets.fill(~std::uint32_t{0});
    }
};

Settings& State() {
    static Settings settings;
    return settings;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics::LayerCount) {
        throw std::invalid_argument("Layer " + std::to_string(layer) + " is outside 0..31");
    }
}

// Unsigned, so that layer 31 can use the top bit.
std::uint32_t Bit(int layer) { return std::uint32_t{1} << static_cast<unsigned>(layer); }

PhysicsWorld& World() {
    auto* world = PhysicsWorld::Current();
    if (world == nullptr) throw std::logic_error("A physics query was made with no physics world");
    return *world;
}

} // namespace

void Physics::Reset() { State() = Settings(); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Both layers are checked before either row is touched, so a bad one leaves the table
    // unchanged.
    CheckLayer(layerA);
    CheckLayer(layerB);
    auto& meets = State().Meets;
    const auto a = static_cast<size_t>(layerA);
    const auto b = static_cast<size_t>(layerB);
    if (ignore) {
        // Both rows are written to keep the table symmetric: for layers 2 and 5, bit 5 of row 2
        // and bit 2 of row 5. GetIgnoreLayerCollision relies on this and reads one row only.
        meets[a] &= ~Bit(layerB);
        meets[b] &= ~Bit(layerA);
    } else {
        meets[a] |= Bit(layerB);
        meets[b] |= Bit(layerA);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (State().Meets[static_cast<size_t>(layerA)] & Bit(layerB)) == 0;
}

int Physics::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    // A layer that meets all 32 gives -1, since every bit of the int is set.
    return static_cast<int>(State().Meets[static_cast<size_t>(layer)]);
}

std::string Physics::LayerToName(int layer) {
    // An index out of range gives an empty name here, where SetLayerName throws.
    if (layer < 0 || layer >= LayerCount) return {};
    return State().Names[static_cast<size_t>(layer)];
}

int Physics::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check the search would return the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = State().Names;
    // When several layers share a name, the lowest one is found.
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void Physics::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    State().Names[static_cast<size_t>(layer)] = std::move(name);
}

int Physics::GetMask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t mask = 0;
    for (const auto name : layerNames) {
        // Names no layer has are skipped without an error. Names of layers 2 and 5 give 4 + 32 =
        // 36.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= Bit(layer);
    }
    return static_cast<int>(mask);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    auto& ofA = a._ignored;
    auto& ofB = b._ignored;
    // Old entries go first, so ignoring the same pair twice doesn't list it twice, and with ignore
    // false this alone undoes it.
    std::erase(ofA, b._id);
    std::erase(ofB, a._id);
    if (ignore) {
        ofA.push_back(b._id);
        ofB.push_back(a._id);
    }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    // IgnoreCollision writes both lists, so looking in one is enough.
    return std::find(a._ignored.begin(), a._ignored.end(), b._id) != a._ignored.end();
}

bool Physics::QueriesHitTriggers() { return State().QueriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { State().QueriesHitTriggers = hit; }

glm::vec3 Physics::Gravity() { return State().Gravity; }

void Physics::SetGravity(const glm::vec3& gravity) { State().Gravity = gravity; }

bool Physics::SeesTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
    }
    // Only UseGlobal gets here and takes the process-wide setting.
    return QueriesHitTriggers();
}

bool Physics::Raycast(const scene::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The single hit is passed as a buffer of one, so a count above zero means it was filled.
    return World().RaycastNonAlloc(ray, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers) > 0;
}

int Physics::RaycastNonAlloc(const scene::Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return World().RaycastNonAlloc(ray, hits, maxDistance, layerMask, triggers);
}

} // namespace engine::physics
