#pragma once

namespace engine::di {

// The service interfaces a class is also reachable under when bound with BindInterfacesAndSelf.
template <class... Ts>
struct Interfaces {};

} // namespace engine::di
