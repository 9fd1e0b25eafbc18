#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/Quadrels/Blasts/BlastData.h"

#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Core::Quadrels::FigureCollectors {

class MonoFigureCollector;

// With Quadrel: the board's one figure collector.
struct FigureCollector {};
struct MonoFigureCollectorHolder {
    engine::scene::Handle<MonoFigureCollector> Value;
};

// What one placed bomb or rocket cleared, for the collector to pay and play.
struct StartFigureCollectorRequest {
    glm::vec3 Position{0.0F};
    float Exp = 0;
    std::vector<Common::Ecs::PackedEntityPtr> CompletedCells;
    SpecialFigures::SpecialFigureType SpecialFigureType = SpecialFigures::SpecialFigureType::Unknown;
    std::shared_ptr<const SpecialFigures::SpecialFigureData> SpecialFigureData;
};

} // namespace Core::Quadrels::FigureCollectors
