#pragma once
#include <stdexcept>

namespace engine::di {

// A service that cannot be built: a missing binding or a dependency cycle. The message names the
// whole chain of services that led to it.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::di
