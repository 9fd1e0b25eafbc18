#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Inventories/ItemConfig.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace Core::Quadrels::SpecialFigures {

class MonoSpecialFigure;

// With Quadrel: a bomb or rocket, paid with one of this item.
struct SpecialFigure {
    std::shared_ptr<const Inventories::ItemConfig> Value;
};
struct MonoSpecialFigureHolder {
    engine::scene::Handle<MonoSpecialFigure> Value;
};
struct Bomb {};
struct Rocket {};

// Requests on fresh entities, made at the release of a dragged special figure.
struct ReturnSpecialFigureRequest {
    Common::Ecs::PackedEntityPtr Entity;
};
struct PlaceSpecialFigureToFieldRequest {
    Common::Ecs::PackedEntityPtr Entity;
};

} // namespace Core::Quadrels::SpecialFigures
