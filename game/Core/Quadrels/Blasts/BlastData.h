#pragma once
#include "Common/Ecs/PackedEntity.h"

namespace Core::Quadrels::SpecialFigures {

enum class SpecialFigureType {
    Unknown = 0,
    Bomb = 1,
    Rocket = 2,
};

// What kind of special figure a template is; set in the template.
class SpecialFigureData {
public:
    virtual ~SpecialFigureData() = default;
    // Adds the kind's tag to the figure's entity.
    virtual void Create(const Common::Ecs::PackedEntityPtr& entity) const = 0;
};

// Clears the 3 x 3 block round the cell it lands on.
class BombData final : public SpecialFigureData {
public:
    void Create(const Common::Ecs::PackedEntityPtr& entity) const override;
};

// Clears its row (horizontal), its column (vertical) or both through the cell it lands on.
class RocketData final : public SpecialFigureData {
public:
    RocketData() = default;
    RocketData(bool isVertical, bool isHorizontal) : IsVertical(isVertical), IsHorizontal(isHorizontal) {}

    bool IsVertical = false;
    bool IsHorizontal = false;

    void Create(const Common::Ecs::PackedEntityPtr& entity) const override;
};

} // namespace Core::Quadrels::SpecialFigures
