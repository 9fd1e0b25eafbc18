#pragma once

namespace Common::Ecs::Destroy {

// Sends an entity through the destroy pipeline together with its scene object and descendants.
struct Destroy {};

} // namespace Common::Ecs::Destroy
