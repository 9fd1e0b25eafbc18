#pragma once

namespace engine::di {

// The constructor dependencies of a class, in parameter order; each arrives as an lvalue reference.
template <class... Ts>
struct Deps {};

} // namespace engine::di
