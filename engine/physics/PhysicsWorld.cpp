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
#include <array>
#include <cmath>
#include <cmath>
#include <limits>
#include <cstdint>
#include <utility>

namespace engine::physics {
namespace {

PhysicsWorld* current = nullptr;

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
    CollectScenes();
    MoveBodies(step);
    FindContacts();

    // Last step's list lives on through the telling (its Exit events point into it), whatever a
    // callback steps meanwhile.
    const std::shared_ptr<ContactList> before = _contacts;
    std::shared_ptr<ContactList> now = std::move(_spare);
    if (now == nullptr || now.use_count() != 1) now = std::make_shared<ContactList>();
    now->clear();
    // Every pair found goes in, so no event's pointer is moved by a later insertion.
    now->reserve(_found.size());
    // A pair that stays takes over last step's handles, unless an outer step still tells from them.
    const bool takeHandles = before.use_count() == 2;
    const auto contactOf = [](const Found& found, scene::Handle<Collider> first, scene::Handle<Collider> second) {
        return Contact{std::move(first), std::move(second), found.Point, found.Normal, found.Separation};
    };

    // Both lists are sorted by pair, so one walk over them gives the events in pair order.
    std::vector<Event> events;
    events.reserve(before->size() + _found.size());
    auto old = before->begin();
    auto found = _found.cbegin();
    while (old != before->end() || found != _found.cend()) {
        if (found == _found.cend() || (old != before->end() && old->first < found->Key)) {
            events.push_back({Stage::Exit, std::get<2>(old->first), &old->second});
            ++old;
        } else if (old == before->end() || found->Key < old->first) {
            auto& added = now->emplace_back(found->Key, contactOf(*found, scene::Handle<Collider>(found->First),
                                                                  scene::Handle<Collider>(found->Second)));
            events.push_back({Stage::Enter, std::get<2>(found->Key), &added.second});
            ++found;
        } else {
            Contact& kept = old->second;
            auto& stays = takeHandles ? now->emplace_back(found->Key, contactOf(*found, std::move(kept.First),
                                                                                std::move(kept.Second)))
                                      : now->emplace_back(found->Key, contactOf(*found, kept.First, kept.Second));
            events.push_back({Stage::Stay, std::get<2>(found->Key), &stays.second});
            ++old;
            ++found;
        }
    }
    _contacts = now;
    _spare = before;
    _found.clear();
    for (const Event& event : events) Tell(event);
}

bool PhysicsWorld::InScenes(const scene::Component& component) const {
    const scene::Scene* scene = &component.GetObject().GetScene();
    if (scene != _lastScene) {
        _lastScene = scene;
        _lastSceneStepped = std::find(_steppedScenes.begin(), _steppedScenes.end(), scene) != _steppedScenes.end();
    }
    return _lastSceneStepped;
}

void PhysicsWorld::CollectScenes() const {
    _lastScene = nullptr;
    _steppedScenes.clear();
    _steppedScenes.push_back(&_scenes.GetPersistentScene());
    for (const auto& scene : _scenes.GetLoadedScenes()) _steppedScenes.push_back(scene.get());
}

void PhysicsWorld::MoveBodies(float step) {
    const glm::vec3 gravity = Physics::Gravity();
    // Copied: a body moved here never changes the list, but a transform hook could in principle.
    _bodies.assign(Rigidbody::Enabled().begin(), Rigidbody::Enabled().end());
    for (Rigidbody* body : _bodies) {
        if (!body->IsActiveAndEnabled() || body->IsKinematic() || body->GetObject().IsPendingDestroy()) continue;
        if (!InScenes(*body)) continue;
        if (body->UsesGravity()) body->SetVelocity(body->GetVelocity() + gravity * step);
        scene::Transform& transform = body->GetTransform();
        transform.SetPosition(transform.GetPosition() + body->GetVelocity() * step);
    }
}

void PhysicsWorld::SortSpans(std::span<const Entry> entries) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto fill = [&entries](Span& span) {
        const Entry& entry = entries[span.Index];
        const glm::vec3& min = entry.Min;
        const glm::vec3& max = entry.Max;
        // An entry out of the step, or with bounds that are not finite, reaches nothing: it sorts
        // last and no sweep stops on it.
        const bool reaches = entry.TakesPart && std::isfinite(min.x) && std::isfinite(max.x);
        span.Min = reaches ? min : glm::vec3(inf);
        span.Max = reaches ? max : glm::vec3(-inf);
    };
    const auto byMin = [](const Span& a, const Span& b) { return a.Min.x < b.Min.x; };
    if (_spansVersion == Collider::EnabledVersion() && _spans.size() == entries.size()) {
        // The same colliders as last step, which moved little: last step's order is nearly sorted.
        for (Span& span : _spans) fill(span);
        for (size_t i = 1; i < _spans.size(); ++i) {
            if (!byMin(_spans[i], _spans[i - 1])) continue;
            const Span moving = _spans[i];
            size_t j = i;
            for (; j > 0 && byMin(moving, _spans[j - 1]); --j) _spans[j] = _spans[j - 1];
            _spans[j] = moving;
        }
        return;
    }
    _spans.resize(entries.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        _spans[i].Index = i;
        fill(_spans[i]);
    }
    std::sort(_spans.begin(), _spans.end(), byMin);
    _spansVersion = Collider::EnabledVersion();
}

void PhysicsWorld::FindContacts() {
    // One entry for each enabled collider, in list order, so last step's sweep order still applies.
    const auto colliders = Collider::Enabled();
    std::vector<Entry>& entries = _entries;
    entries.resize(colliders.size());
    const size_t colliderCount = colliders.size();
    // How far into a collider the fields every step reads reach: up to its shape cache's shape.
    const std::ptrdiff_t hotBytes =
        colliders.empty() ? 0
                          : reinterpret_cast<const char*>(&colliders[0]->_shapeCache.World) -
                                reinterpret_cast<const char*>(colliders[0]);
    for (size_t i = 0; i < colliderCount; ++i) {
        // Colliders, their objects and transforms lie apart on the heap: ask for each early, every
        // link of the chain once the one before it has likely arrived.
        if (i + 16 < colliderCount) {
            const auto* far = reinterpret_cast<const char*>(colliders[i + 16]);
            for (std::ptrdiff_t line = 0; line < hotBytes; line += 64) __builtin_prefetch(far + line);
        }
        if (i + 8 < colliderCount && colliders[i + 8]->HasObject()) __builtin_prefetch(&colliders[i + 8]->GetObject());
        if (i + 4 < colliderCount && colliders[i + 4]->HasObject()) {
            __builtin_prefetch(&colliders[i + 4]->GetObject().GetTransform());
        }
        Collider* collider = colliders[i];
        Entry& entry = entries[i];
        entry.Self = collider;
        entry.TakesPart = collider->TakesPart() && InScenes(*collider);
        if (!entry.TakesPart) continue;
        const auto& cached = collider->CachedWorldShape();
        entry.WorldShape = &cached.World;
        entry.Bounds = cached.Bounds;
        entry.Min = cached.Min;
        entry.Max = cached.Max;
        entry.Body = collider->GetAttachedRigidbody();
        entry.Id = collider->GetId();
        entry.Layer = collider->GetLayer();
        entry.Trigger = collider->IsTrigger();
        entry.Dynamic = IsDynamic(entry.Body);
        entry.Ignores = !collider->_ignored.empty();
    }
    SortSpans(entries);

    // Which layers meet, read once: nothing changes them during the search.
    std::array<std::uint32_t, Physics::LayerCount> meets{};
    for (int layer = 0; layer < Physics::LayerCount; ++layer) {
        meets[static_cast<size_t>(layer)] = static_cast<std::uint32_t>(Physics::GetLayerCollisionMask(layer));
    }
    const auto layersIgnored = [&meets](int a, int b) {
        const auto ua = static_cast<unsigned>(a);
        const auto ub = static_cast<unsigned>(b);
        // A layer outside 0..31 gets the settings' own answer, which is an error.
        if (ua >= meets.size() || ub >= meets.size()) return Physics::GetIgnoreLayerCollision(a, b);
        return (meets[ua] & (std::uint32_t{1} << ub)) == 0;
    };

    _found.clear();
    // Locals: adding a contact must not make the compiler reload the spans on every candidate.
    const Span* spans = _spans.data();
    const Entry* entryData = entries.data();
    const size_t spanCount = _spans.size();
    for (size_t i = 0; i < spanCount; ++i) {
        // Boxes that only touch hold no contact, so the sweep stops at an equal edge too.
        const Span& first = spans[i];
        for (size_t j = i + 1; j < spanCount && spans[j].Min.x < first.Max.x; ++j) {
            const Span& second = spans[j];
            if (!(second.Min.y < first.Max.y && first.Min.y < second.Max.y && second.Min.z < first.Max.z &&
                  first.Min.z < second.Max.z)) {
                continue;
            }
            const Entry* a = &entryData[first.Index];
            const Entry* b = &entryData[second.Index];
            if (!BoundsMeet(a->Bounds, b->Bounds)) continue;
            // Also skips two fixed colliders, whose bodies are both null.
            if (a->Body == b->Body) continue;
            if (layersIgnored(a->Layer, b->Layer)) continue;
            if (a->Ignores && Physics::GetIgnoreCollision(*a->Self, *b->Self)) continue;
            const bool trigger = a->Trigger || b->Trigger;
            if (!trigger && !a->Dynamic && !b->Dynamic) continue;
            if (a->Id > b->Id) std::swap(a, b);
            const auto contact = ContactShapes(*a->WorldShape, *b->WorldShape);
            if (!contact) continue;
            _found.push_back({PairKey{a->Id, b->Id, trigger}, a->Self, b->Self, contact->Point, contact->Normal,
                              contact->Separation});
        }
    }
    // Each pair is met once in the sweep, so the keys are unique. Sorted through indices: the
    // pairs themselves are large.
    _order.resize(_found.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
    std::sort(_order.begin(), _order.end(),
              [this](std::uint32_t a, std::uint32_t b) { return _found[a].Key < _found[b].Key; });
    _sorted.clear();
    for (const std::uint32_t i : _order) _sorted.push_back(_found[i]);
    std::swap(_found, _sorted);
}

void PhysicsWorld::Tell(const Event& event) const {
    Collider* first = event.Pair->First.Get();
    Collider* second = event.Pair->Second.Get();
    if (first == nullptr || second == nullptr) return;
    TellSide(event, *first, *second, true);
    // The first side's callbacks may have destroyed the second collider's component.
    first = event.Pair->First.Get();
    second = event.Pair->Second.Get();
    if (first != nullptr && second != nullptr) TellSide(event, *second, *first, false);
}

void PhysicsWorld::TellSide(const Event& event, Collider& self, Collider& other, bool selfIsFirst) const {
    // Listeners on the collider's object, then on its body's object when that is another one.
    Rigidbody* selfBody = self.GetAttachedRigidbody();
    const std::uint64_t epoch = scene::SceneObject::StructureEpoch();
    if (self._listenersEpoch != epoch) {
        self._listeners.clear();
        auto collect = [&self](const scene::SceneObject& object) {
            for (const auto& component : object.GetComponents()) {
                if (auto* listener = dynamic_cast<IPhysicsListener*>(component.get())) {
                    self._listeners.emplace_back(scene::Handle<scene::Component>(component.get()), listener);
                }
            }
        };
        collect(self.GetObject());
        if (selfBody != nullptr && &selfBody->GetObject() != &self.GetObject()) collect(selfBody->GetObject());
        self._listenersEpoch = epoch;
    }
    // The ones enabled now are told, even if a callback disables them meanwhile.
    std::vector<std::pair<scene::Handle<scene::Component>, IPhysicsListener*>> listeners;
    for (const auto& entry : self._listeners) {
        const scene::Component* component = entry.first.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) listeners.push_back(entry);
    }
    if (listeners.empty()) return;

    const scene::Handle<Collider> otherHandle(other);
    Collision collision;
    if (!event.Trigger) {
        Rigidbody* otherBody = other.GetAttachedRigidbody();
        collision.Collider = otherHandle;
        collision.Rigidbody = scene::Handle<Rigidbody>(otherBody);
        collision.RelativeVelocity = VelocityOf(selfBody) - VelocityOf(otherBody);
        if (event.When != Stage::Exit) {
            const glm::vec3 towardSelf = selfIsFirst ? -event.Pair->Normal : event.Pair->Normal;
            collision.Contacts.push_back(
                {event.Pair->Point, towardSelf, scene::Handle<Collider>(self), otherHandle, event.Pair->Separation});
        }
    }

    for (const auto& [handle, listener] : listeners) {
        Collider* otherNow = otherHandle.Get();
        if (handle.Get() == nullptr || otherNow == nullptr) continue;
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
    const float length = glm::length(ray.Direction);
    if (!(length > 0) || !(maxDistance >= 0)) return 0;
    const scene::Ray unit{ray.Origin, ray.Direction / length};
    const bool seesTriggers = Physics::SeesTriggers(triggers);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    // Only enabled colliders take part, so the enabled list is walked rather than every component of
    // the scenes; the nearest hits are kept in place, so nothing is allocated.
    std::size_t count = 0;
    for (Collider* collider : Collider::Enabled()) {
        if (!collider->TakesPart() || (collider->IsTrigger() && !seesTriggers)) continue;
        if ((mask & (std::uint32_t{1} << static_cast<unsigned>(collider->GetLayer()))) == 0) continue;
        if (!IsInOwnScenes(collider->GetObject().GetScene())) continue;
        // The shape the step keeps, and its box to pass by colliders far off the ray.
        const auto& cached = collider->CachedWorldShape();
        if (!RayMeetsBox(unit, cached.Min, cached.Max, maxDistance)) continue;
        const auto hit = RaycastShape(unit, cached.World, maxDistance);
        if (!hit) continue;
        // After every kept hit at the same distance, so equal distances keep the order met.
        std::size_t at = count;
        while (at > 0 && hits[at - 1].Distance > hit->Distance) --at;
        if (at >= hits.size()) continue;
        const std::size_t last = std::min(count, hits.size() - 1);
        for (std::size_t i = last; i > at; --i) hits[i] = std::move(hits[i - 1]);
        hits[at] = {unit.GetPoint(hit->Distance), hit->Normal, hit->Distance, scene::Handle<Collider>(collider)};
        count = std::min(count + 1, hits.size());
    }
    return static_cast<int>(count);
}

bool PhysicsWorld::RayMeetsBox(const scene::Ray& unit, const glm::vec3& min, const glm::vec3& max, float maxDistance) {
    float near = 0;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = unit.Origin[axis];
        const float direction = unit.Direction[axis];
        if (std::abs(direction) < 1e-12F) {
            if (origin < min[axis] || origin > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - origin) / direction;
        float t1 = (max[axis] - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    return true;
}

bool PhysicsWorld::IsInOwnScenes(const scene::Scene& scene) const {
    if (&scene == &_scenes.GetPersistentScene()) return true;
    for (const auto& loaded : _scenes.GetLoadedScenes()) {
        if (loaded.get() == &scene) return true;
    }
    return false;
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
