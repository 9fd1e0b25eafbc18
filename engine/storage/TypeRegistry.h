#pragma once
#include "engine/storage/ReadContext.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine::storage {

// Defined in Json.h; declared here so the registry can read and write registered types.
template <class T>
void ReadJson(const nlohmann::json& j, T& out, ReadContext& ctx);
template <class T>
[[nodiscard]] nlohmann::json WriteJson(const T& value);

// Process-wide table of the concrete types a std::shared_ptr<Base> field may hold, keyed by the
// name written in "$type". Include Json.h where Register is called.
class TypeRegistry {
public:
    template <class Base>
    struct Entry {
        std::string Name;
        std::type_index Type;
        std::function<std::shared_ptr<Base>(const nlohmann::json&, ReadContext&)> Read;
        std::function<nlohmann::json(const Base&)> Write;
    };

    // Makes Derived readable and writable through std::shared_ptr<Base> as "$type": name.
    // Registering the same pair again is harmless; reusing a name for another type throws
    // std::logic_error. Returns true so it can initialise a namespace-scope constant.
    template <class Base, class Derived>
    static bool Register(std::string name) {
        static_assert(std::is_polymorphic_v<Base> && std::has_virtual_destructor_v<Base>,
                      "a registered base needs a virtual destructor");
        static_assert(std::is_base_of_v<Base, Derived>, "Derived must derive from Base");
        static_assert(std::is_default_constructible_v<Derived> && !std::is_abstract_v<Derived>,
                      "a registered type must be concrete and default constructible");
        auto& entries = Entries<Base>();
        if (const auto it = entries.find(name); it != entries.end()) {
            if (it->second.Type != std::type_index(typeid(Derived))) {
                throw std::logic_error("type name \"" + name + "\" is already registered for another type");
            }
            return true;
        }
        Entry<Base> entry{
            name, std::type_index(typeid(Derived)),
            [](const nlohmann::json& j, ReadContext& ctx) -> std::shared_ptr<Base> {
                auto derived = std::make_shared<Derived>();
                ReadJson(j, *derived, ctx);
                return derived;
            },
            [name](const Base& value) {
                nlohmann::json j = WriteJson(static_cast<const Derived&>(value));
                j["$type"] = name;
                return j;
            }};
        entries.emplace(name, std::move(entry));
        return true;
    }

    // Null when no type of that name was registered for Base.
    template <class Base>
    [[nodiscard]] static const Entry<Base>* FindByName(std::string_view name) {
        const auto& entries = Entries<Base>();
        const auto it = entries.find(name);
        return it == entries.end() ? nullptr : &it->second;
    }

    // Null when the dynamic type was not registered for Base.
    template <class Base>
    [[nodiscard]] static const Entry<Base>* FindByType(std::type_index type) {
        for (const auto& [name, entry] : Entries<Base>()) {
            if (entry.Type == type) {
                return &entry;
            }
        }
        return nullptr;
    }

private:
    // One table per base; map nodes keep entry addresses stable while more types register.
    template <class Base>
    static std::map<std::string, Entry<Base>, std::less<>>& Entries() {
        static std::map<std::string, Entry<Base>, std::less<>> entries;
        return entries;
    }
};

} // namespace engine::storage
