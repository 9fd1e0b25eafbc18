#pragma once
#include <string>
#include <typeinfo>

namespace engine::di {

// Readable form of a compiler type name; the input itself when it cannot be demangled.
[[nodiscard]] std::string Demangle(const char* mangledName);

// Readable, namespace-qualified name of T, computed once.
template <class T>
[[nodiscard]] const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

} // namespace engine::di
