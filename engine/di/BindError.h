#pragma once
#include <stdexcept>

namespace engine::di {

// A binding that clashes with one already in the same container; the message names the type.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::di
