#pragma once
#include <cstdint>

namespace engine::ecs {

// Entity ids are non-negative slot numbers; a slot is reused after its entity is deleted.
using Entity = std::int32_t;

} // namespace engine::ecs
