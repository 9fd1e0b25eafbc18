#pragma once
#include "engine/storage/JsonNumbers.h"
#include "engine/storage/TypeTraits.h"
// Reading and writing records as JSON. A record lists its fields once:
//   struct MapConfig {
//       std::string SceneName;
//       template <class V> void Fields(V& v) { v("SceneName", SceneName); }
//   };
// A key the JSON lacks keeps the field's constructor value; keys the record lacks are ignored;
// a value of the wrong type or out of range throws DataError naming the file and the key path.
#include "engine/storage/AssetRef.h"
#include "engine/storage/DataError.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TypeRegistry.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine::storage {
namespace detail {



template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<N, T, Q>> : std::true_type {};

// Plain char and the other character types map to the integer type of the same size and sign.
template <class T>
using CheckedInt = std::conditional_t<std::is_signed_v<T>, std::make_signed_t<T>, std::make_unsigned_t<T>>;

// Four components are a colour; fewer are a point or direction.
template <glm::length_t N>
constexpr const char* ComponentName(glm::length_t i) {
    constexpr const char* colour[] = {"r", "g", "b", "a"};
    constexpr const char* point[] = {"x", "y", "z", "w"};
    return N == 4 ? colour[i] : point[i];
}

// The offending value for a message, cut short so a huge array does not flood the log.
inline std::string Shown(const nlohmann::json& j) {
    constexpr std::size_t limit = 60;
    std::string text = j.dump();
    if (text.size() > limit) {
        text.resize(limit);
        text += "...";
    }
    return text;
}

[[noreturn]] inline void Expected(ReadContext& ctx, std::string_view what, const nlohmann::json& j) {
    ctx.Fail("expected " + std::string(what) + ", got " + Shown(j));
}

template <class I>
void ReadInteger(const nlohmann::json& j, I& out, ReadContext& ctx) {
    using Limits = std::numeric_limits<I>;
    const auto outOfRange = [&] {
        Expected(ctx,
                 "an integer in [" + std::to_string(Limits::min()) + ", " + std::to_string(Limits::max()) + "]",
                 j);
    };
    if (j.is_number_unsigned()) {
        const auto value = j.get<std::uint64_t>();
        if (!std::in_range<I>(value)) outOfRange();
        out = static_cast<I>(value);
    } else if (j.is_number_integer()) {
        const auto value = j.get<std::int64_t>();
        if (!std::in_range<I>(value)) outOfRange();
        out = static_cast<I>(value);
    } else if (j.is_number_float()) {
        // Tools that write every number as floating point still give whole counts.
        constexpr double exactLimit = 9007199254740992.0; // 2^53
        const double value = j.get<double>();
        if (std::trunc(value) != value) Expected(ctx, "an integer", j);
        if (std::fabs(value) > exactLimit) outOfRange();
        const auto whole = static_cast<std::int64_t>(value);
        if (!std::in_range<I>(whole)) outOfRange();
        out = static_cast<I>(whole);
    } else {
        Expected(ctx, "an integer", j);
    }
}


// Visitor that reads each present key into its field.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, ReadContext& ctx) : _object(object), _ctx(ctx) {}

    template <class U>
    void operator()(std::string_view key, U& field) {
        const auto it = _object.find(key);
        if (it == _object.end()) return;
        const KeyScope scope(_ctx, key);
        ReadJson(*it, field, _ctx);
    }

private:
    const nlohmann::json& _object;
    ReadContext& _ctx;
};

// Visitor that writes every field.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::json& object) : _object(object) {}

    template <class U>
    void operator()(std::string_view key, const U& field) {
        _object[std::string(key)] = WriteJson(field);
    }

private:
    nlohmann::json& _object;
};

} // namespace detail

// A type that lists its fields through a Fields(visitor) member template.
template <class T>
concept JsonRecord = requires(T& record, detail::FieldReader& reader, detail::FieldWriter& writer) {
    record.Fields(reader);
    record.Fields(writer);
};

template <class T>
void ReadJson(const nlohmann::json& j, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) detail::Expected(ctx, "a bool", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        detail::CheckedInt<T> value{};
        detail::ReadInteger(j, value, ctx);
        out = static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) detail::Expected(ctx, "a number", j);
        const double value = j.get<double>();
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            detail::Expected(ctx, "a number in float range", j);
        }
        out = static_cast<T>(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        ReadJson(j, value, ctx);
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) detail::Expected(ctx, "a string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) detail::Expected(ctx, "an array", j);
        T values;
        values.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const KeyScope scope(ctx, i);
            typename T::value_type item{};
            ReadJson(j[i], item, ctx);
            values.push_back(std::move(item));
        }
        out = std::move(values);
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!j.is_object()) detail::Expected(ctx, "an object", j);
        T values;
        for (const auto& [key, item] : j.items()) {
            const KeyScope scope(ctx, key);
            ReadJson(item, values[key], ctx);
        }
        out = std::move(values);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        ReadJson(j, value, ctx);
        out = std::move(value);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        if (!j.is_object()) detail::Expected(ctx, "an object", j);
        for (glm::length_t i = 0; i < T::length(); ++i) {
            const char* name = detail::ComponentName<T::length()>(i);
            if (const auto it = j.find(name); it != j.end()) {
                const KeyScope scope(ctx, name);
                ReadJson(*it, out[i], ctx);
            }
        }
    } else if constexpr (detail::IsAssetRef<T>::value) {
        using Target = typename T::ValueType;
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) detail::Expected(ctx, "an asset name", j);
        const std::string& name = j.get_ref<const std::string&>();
        if (name.empty()) {
            out.Reset();
            return;
        }
        const auto* resolver = ctx.FindResolver<Target>();
        if (resolver == nullptr || !*resolver) ctx.Fail("no resolver for asset \"" + name + "\"");
        auto asset = (*resolver)(name);
        if (!asset) ctx.Fail("unresolved asset \"" + name + "\"");
        out.Reset(name, std::move(asset));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Element = std::remove_const_t<typename T::element_type>;
        if (j.is_null()) {
            out.reset();
            return;
        }
        if constexpr (std::is_polymorphic_v<Element>) {
            if (!j.is_object()) detail::Expected(ctx, "an object or null", j);
            if (const auto typeIt = j.find("$type"); typeIt != j.end()) {
                const TypeRegistry::Entry<Element>* entry = nullptr;
                {
                    const KeyScope scope(ctx, "$type");
                    if (!typeIt->is_string()) detail::Expected(ctx, "a type name", *typeIt);
                    const auto& typeName = typeIt->template get_ref<const std::string&>();
                    entry = TypeRegistry::FindByName<Element>(typeName);
                    if (entry == nullptr) ctx.Fail("unknown type \"" + typeName + "\"");
                }
                // The value's fields sit beside "$type", so its key paths do not include it.
                out = entry->Read(j, ctx);
                return;
            }
            if constexpr (std::is_abstract_v<Element> || !std::is_default_constructible_v<Element>) {
                ctx.Fail("missing \"$type\" for an abstract type");
            } else {
                auto value = std::make_shared<Element>();
                ReadJson(j, *value, ctx);
                out = std::move(value);
            }
        } else {
            auto value = std::make_shared<Element>();
            ReadJson(j, *value, ctx);
            out = std::move(value);
        }
    } else if constexpr (JsonRecord<T>) {
        if (!j.is_object()) detail::Expected(ctx, "an object", j);
        detail::FieldReader reader(j, ctx);
        out.Fields(reader);
    } else {
        static_assert(detail::AlwaysFalse<T>, "type cannot be read from JSON: give it a Fields(visitor) member");
    }
}

template <class T>
nlohmann::json WriteJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<detail::CheckedInt<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::ShortestDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : value) {
            array.push_back(WriteJson(item));
        }
        return array;
    } else if constexpr (detail::IsStringMap<T>::value) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, item] : value) {
            object[key] = WriteJson(item);
        }
        return object;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteJson(*value) : nlohmann::json(nullptr);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        nlohmann::json object = nlohmann::json::object();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            object[detail::ComponentName<T::length()>(i)] = WriteJson(value[i]);
        }
        return object;
    } else if constexpr (detail::IsAssetRef<T>::value) {
        return value.Name().empty() ? nlohmann::json(nullptr) : nlohmann::json(value.Name());
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Element = std::remove_const_t<typename T::element_type>;
        if (!value) return nullptr;
        if constexpr (std::is_polymorphic_v<Element>) {
            const std::type_info& dynamicType = typeid(*value);
            if (dynamicType != typeid(Element)) {
                const auto* entry = TypeRegistry::FindByType<Element>(dynamicType);
                if (entry == nullptr) {
                    throw DataError(std::string("cannot write unregistered type ") + dynamicType.name());
                }
                return entry->Write(*value);
            }
            if constexpr (std::is_abstract_v<Element>) {
                return nullptr; // an abstract type is never the dynamic type
            } else {
                return WriteJson(static_cast<const Element&>(*value));
            }
        } else {
            return WriteJson(static_cast<const Element&>(*value));
        }
    } else if constexpr (JsonRecord<T>) {
        nlohmann::json object = nlohmann::json::object();
        detail::FieldWriter writer(object);
        // Fields is one non-const template for both directions; the writer only reads the fields.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else {
        static_assert(detail::AlwaysFalse<T>, "type cannot be written as JSON: give it a Fields(visitor) member");
    }
}

// Parses text and reads it into out; errors name fileLabel.
template <class T>
void ReadJsonText(std::string_view text, T& out, ReadContext& ctx) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError((ctx.FileLabel().empty() ? std::string() : ctx.FileLabel() + ": ") + "invalid JSON: " +
                        e.what());
    }
    ReadJson(j, out, ctx);
}

template <class T>
void ReadJsonText(std::string_view text, T& out, std::string_view fileLabel) {
    ReadContext ctx{std::string(fileLabel)};
    ReadJsonText(text, out, ctx);
}

// Reads "<root>/<name>.json" into a default-constructed T; a missing file is a DataError.
template <class T>
[[nodiscard]] T ReadJsonFile(const Resources& resources, std::string_view name, ReadContext& ctx) {
    const auto path = resources.PathOf(name);
    ctx.SetFileLabel(path.generic_string());
    const auto j = resources.LoadJson(name);
    if (!j) {
        throw DataError(ctx.FileLabel() + ": file not found");
    }
    T value{};
    ReadJson(*j, value, ctx);
    return value;
}

template <class T>
[[nodiscard]] T ReadJsonFile(const Resources& resources, std::string_view name) {
    ReadContext ctx;
    return ReadJsonFile<T>(resources, name, ctx);
}

// Compact one-line JSON of value.
template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
    return WriteJson(value).dump();
}

} // namespace engine::storage
