#pragma once
#include <stdexcept>
#include <string>

namespace engine::storage {

// Bad shipped or saved data; the message names the file and, when known, the key path.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::storage
