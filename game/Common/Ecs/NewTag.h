#pragma once

namespace Common::Ecs {

// Marks an entity made in the current pass; every NewTag goes at the start of the next pass.
struct NewTag {};

} // namespace Common::Ecs
