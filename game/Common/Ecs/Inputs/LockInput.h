#pragma once

namespace Common::Ecs::Inputs {

// A lock token: while any token is in PlayerInputProvider::InputLocks the input record is blank.
class LockInput {};

} // namespace Common::Ecs::Inputs
