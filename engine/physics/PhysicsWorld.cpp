#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IPhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine::physics {
namespace {

PhysicsWorld* current = nullptr;

struct Entry {
    Collider* Self;
    Rigidbody* Body;
    Shape WorldShape;
    Sphere Bounds;
};

bool IsDynamic(const Rigidbody* body) { return body != nullptr && !body->IsKinematic(); }

glm::vec3 VelocityOf(const Rigidbody* body) { return body != nullptr ? body->GetVelocity() : glm::vec3(0.0F); }

bool BoundsMeet(const Sphere& a, const Sphere& b) {
    const glm::vec3 between = b.Center - a.Center;
    const float reach = a.Radius + b.Radius;
    return glm::dot(between, between) < reach * reach;
}

} // namespace

PhysicsWorld::PhysicsWorld(scene::SceneManager& scenes) : _scenes(scenes) { current = this; }

PhysicsWorld::~PhysicsWorld() {
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

void PhysicsWorld::FixedTick() { Simulate(core::Time::FixedDeltaTime()); }

void PhysicsWorld::Simulate(float step) {
    MoveBodies(step);
    auto found = FindContacts();

    // Both maps are sorted by pair, so one walk over them gives the events in pair order.
    std::vector<Event> events;
    auto before = _contacts.begin();
    auto now = found.begin();
    while (before != _contacts.end() || now != found.end()) {
        if (now == found.end() || (before != _contacts.end() && before->first < now->first)) {
            events.push_back({Stage::Exit, std::get<2>(before->first), before->second});
            ++before;
        } else if (before == _contacts.end() || now->first < before->first) {
            events.push_back({Stage::Enter, std::get<2>(now->first), now->second});
            ++now;
        } else {
            events.push_back({Stage::Stay, std::get<2>(now->first), now->second});
            ++before;
            ++now;
        }
    }
    _contacts = std::move(found);
    for (const Event& event : events) Tell(event);
}

void PhysicsWorld::MoveBodies(float step) {
    const glm::vec3 gravity = Physics::Gravity();
    for (Rigidbody* body : _scenes.FindComponents<Rigidbody>()) {
        if (!body->IsActiveAndEnabled() || body->IsKinematic() || body->GetObject().IsPendingDestroy()) continue;
        if (body->UsesGravity()) body->SetVelocity(body->GetVelocity() + gravity * step);
        scene::Transform& transform = body->GetTransform();
        transform.SetPosition(transform.GetPosition() + body->GetVelocity() * step);
    }
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    std::vector<Entry> entries;
    for (Collider* collider : _scenes.FindComponents<Collider>()) {
        if (!collider->TakesPart()) continue;
        Shape shape = collider->GetWorldShape();
        const Sphere bounds = BoundingSphere(shape);
        entries.push_back({collider, collider->GetAttachedRigidbody(), std::move(shape), bounds});
    }

    std::map<PairKey, Contact> found;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const Entry* a = &entries[i];
            const Entry* b = &entries[j];
            // Also skips two fixed colliders, whose bodies are both null.
            if (a->Body == b->Body) continue;
            if (Physics::GetIgnoreLayerCollision(a->Self->GetLayer(), b->Self->GetLayer())) continue;
            if (Physics::GetIgnoreCollision(*a->Self, *b->Self)) continue;
            const bool trigger = a->Self->IsTrigger() || b->Self->IsTrigger();
            if (!trigger && !IsDynamic(a->Body) && !IsDynamic(b->Body)) continue;
            if (!BoundsMeet(a->Bounds, b->Bounds)) continue;
            if (a->Self->GetId() > b->Self->GetId()) std::swap(a, b);
            const auto contact = ContactShapes(a->WorldShape, b->WorldShape);
            if (!contact) continue;
            found.emplace(PairKey{a->Self->GetId(), b->Self->GetId(), trigger},
                          Contact{scene::Handle<Collider>(a->Self), scene::Handle<Collider>(b->Self), contact->Point,
                                  contact->Normal, contact->Separation});
        }
    }
    return found;
}

void PhysicsWorld::Tell(const Event& event) const {
    Collider* first = event.Pair.First.Get();
    Collider* second = event.Pair.Second.Get();
    if (first == nullptr || second == nullptr) return;
    TellSide(event, *first, *second, true);
    // The first side's callbacks may have destroyed the second collider's component.
    first = event.Pair.First.Get();
    second = event.Pair.Second.Get();
    if (first != nullptr && second != nullptr) TellSide(event, *second, *first, false);
}

void PhysicsWorld::TellSide(const Event& event, Collider& self, Collider& other, bool selfIsFirst) const {
    // Listeners on the collider's object, then on its body's object when that is another one.
    std::vector<scene::Handle<scene::Component>> listeners;
    auto collect = [&listeners](const scene::SceneObject& object) {
        for (const auto& component : object.GetComponents()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<IPhysicsListener*>(component.get()) != nullptr) {
                listeners.emplace_back(component.get());
            }
        }
    };
    collect(self.GetObject());
    Rigidbody* selfBody = self.GetAttachedRigidbody();
    if (selfBody != nullptr && &selfBody->GetObject() != &self.GetObject()) collect(selfBody->GetObject());
    if (listeners.empty()) return;

    const scene::Handle<Collider> otherHandle(other);
    Collision collision;
    if (!event.Trigger) {
        Rigidbody* otherBody = other.GetAttachedRigidbody();
        collision.Collider = otherHandle;
        collision.Rigidbody = scene::Handle<Rigidbody>(otherBody);
        collision.RelativeVelocity = VelocityOf(selfBody) - VelocityOf(otherBody);
        if (event.When != Stage::Exit) {
            const glm::vec3 towardSelf = selfIsFirst ? -event.Pair.Normal : event.Pair.Normal;
            collision.Contacts.push_back(
                {event.Pair.Point, towardSelf, scene::Handle<Collider>(self), otherHandle, event.Pair.Separation});
        }
    }

    for (const auto& handle : listeners) {
        auto* listener = dynamic_cast<IPhysicsListener*>(handle.Get());
        Collider* otherNow = otherHandle.Get();
        if (listener == nullptr || otherNow == nullptr) continue;
        switch (event.When) {
        case Stage::Enter: event.Trigger ? listener->OnTriggerEnter(*otherNow) : listener->OnCollisionEnter(collision); break;
        case Stage::Stay: event.Trigger ? listener->OnTriggerStay(*otherNow) : listener->OnCollisionStay(collision); break;
        case Stage::Exit: event.Trigger ? listener->OnTriggerExit(*otherNow) : listener->OnCollisionExit(collision); break;
        }
    }
}

int PhysicsWorld::RaycastNonAlloc(const scene::Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers) const {
    if (hits.empty()) return 0;
    const auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
    const size_t count = std::min(all.size(), hits.size());
    std::copy_n(all.begin(), count, hits.begin());
    return static_cast<int>(count);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const scene::Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> found;
    const float length = glm::length(ray.Direction);
    if (!(length > 0) || !(maxDistance >= 0)) return found;
    const scene::Ray unit{ray.Origin, ray.Direction / length};
    const bool seesTriggers = Physics::SeesTriggers(triggers);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    for (Collider* collider : _scenes.FindComponents<Collider>()) {
        if (!collider->TakesPart() || (collider->IsTrigger() && !seesTriggers)) continue;
        if ((mask & (std::uint32_t{1} << static_cast<unsigned>(collider->GetLayer()))) == 0) continue;
        const auto hit = RaycastShape(unit, collider->GetWorldShape(), maxDistance);
        if (!hit) continue;
        found.push_back({unit.GetPoint(hit->Distance), hit->Normal, hit->Distance, scene::Handle<Collider>(collider)});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return found;
}

} // namespace engine::physics
