#pragma once
#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace Common::Ecs::Rewards::Hints::UI {

// What the tap hint of a reward cell tells: the item's name and what it is for.
struct RewardHintData {
    std::string Title;
    std::string Description;
    // Absent: the hint keeps the title colour it has.
    std::optional<glm::vec4> TitleColor;
};

} // namespace Common::Ecs::Rewards::Hints::UI
