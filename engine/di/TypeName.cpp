/*
 * Turns compiler type names into readable ones with the C++ ABI demangler, whose malloc'd buffer
 * is freed after being copied into the string.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::di {

std::string Demangle(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0 || !readable) return mangledName;
    return readable.get();
}

} // namespace engine::di
