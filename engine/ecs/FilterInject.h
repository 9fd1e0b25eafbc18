#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/Mask.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <stdexcept>

namespace engine::ecs {

// Component types a FilterInject requires.
template <class... T>
struct Inc {};

// Component types a FilterInject rejects.
template <class... T>
struct Exc {};

template <class Included, class Excluded = Exc<>>
class FilterInject;

// A system field that receives the group world's filter over Included minus Excluded.
template <class... Included, class... Excluded>
class FilterInject<Inc<Included...>, Exc<Excluded...>> final : public IInjectField {
    static_assert(sizeof...(Included) > 0, "a filter needs at least one included component");

public:
    explicit FilterInject(InjectHost* host) { host->RegisterField(*this); }

    void Inject(Systems& systems) override {
        Mask mask = systems.GetWorld().Filter<Included...>();
        (mask.Exc<Excluded>(), ...);
        _filter = &mask.End();
    }
    // Throws std::logic_error before injection.
    [[nodiscard]] Filter& Value() const {
        if (_filter == nullptr) throw std::logic_error("filter used before injection");
        return *_filter;
    }
    Filter* operator->() const { return &Value(); }

private:
    Filter* _filter = nullptr;
};

} // namespace engine::ecs
