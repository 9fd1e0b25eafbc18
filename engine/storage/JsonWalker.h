#pragma once
// The one walk between records and JSON values. A record lists its fields once through a
// Fields(visitor) member template; a policy says what differs between readers: the JSON value
// type, what an unknown key means, whether a bad value stops the read, how a number JSON cannot
// hold is written, and which extra types it reads and writes itself.
//
// A policy provides:
//   using Value = nlohmann::json or nlohmann::ordered_json;
//   static constexpr bool SkipsBadValues;   // true: a bad value keeps its field's value, reported
//   void BadValue(const DataError& error);   // called for each skipped bad value
//   template <class R> void UnknownKey(R& reader, const std::string& key, const Value& value);
//   template <class W> Value NonFinite(W& writer, double value);
//   template <class T> static constexpr bool Handles;     // types read and written by the policy
//   template <class R, class T> void Read(R& reader, const Value& j, T& out);
//   template <class W, class T> Value Write(W& writer, const T& value);
#include "engine/storage/AssetRef.h"
#include "engine/storage/DataError.h"
#include "engine/storage/JsonNumbers.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/TypeRegistry.h"
#include "engine/storage/TypeTraits.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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

// Appends j's compact text until out passes limit; never walks deeper than the text it writes.
template <class Json>
void AppendShown(const Json& j, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    if (j.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : j) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            AppendShown(item, out, limit);
        }
        out += ']';
    } else if (j.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : j.items()) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            out += Json(key).dump();
            out += ':';
            AppendShown(item, out, limit);
        }
        out += '}';
    } else {
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// The offending value for a message: at most a short prefix, so a huge or deep value neither
// floods the log nor costs more than the prefix to print.
template <class Json>
std::string Shown(const Json& j) {
    constexpr std::size_t limit = 60;
    std::string text;
    AppendShown(j, text, limit);
    if (text.size() > limit) {
        text.resize(limit);
        text += "...";
    }
    return text;
}

// One step of the place being read or written: an object key or a list index.
struct JsonStep {
    std::string_view Key;
    std::size_t Index = 0;
    bool IsIndex = false;
};

// Steps kept while walking; keys point into the record's field names or the walked value.
class JsonPath {
public:
    void Push(std::string_view key) { _steps.push_back({key, 0, false}); }
    void Push(std::size_t index) { _steps.push_back({{}, index, true}); }
    void Pop() { _steps.pop_back(); }

    [[nodiscard]] const std::vector<JsonStep>& Steps() const { return _steps; }
    // True when some step is a list index: the place moves when the list is reordered.
    [[nodiscard]] bool InList() const {
        for (const auto& step : _steps) {
            if (step.IsIndex) return true;
        }
        return false;
    }
    // "InventoryState.ItemsByIds.soft", "StartItems[2].Count".
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const auto& step : _steps) {
            if (step.IsIndex) {
                text += "[" + std::to_string(step.Index) + "]";
            } else {
                if (!text.empty()) text += '.';
                text += step.Key;
            }
        }
        return text;
    }

private:
    std::vector<JsonStep> _steps;
};

} // namespace detail

// Reads a JSON value into a record under Policy's rules. Errors name the file and key through ctx.
template <class Policy>
class JsonReader {
public:
    using Value = typename Policy::Value;

    JsonReader(ReadContext& ctx, Policy& policy) : _ctx(ctx), _policy(policy) {}

    template <class T>
    void Read(const Value& j, T& out);

    // Reads the value under key (of an object) or index (of a list) into out.
    template <class T>
    void ReadChild(const Value& j, std::string_view key, T& out) {
        const KeyScope scope(_ctx, key);
        _path.Push(key);
        ReadGuarded(j, out);
        _path.Pop();
    }
    template <class T>
    void ReadItem(const Value& j, std::size_t index, T& out) {
        const KeyScope scope(_ctx, index);
        _path.Push(index);
        ReadGuarded(j, out);
        _path.Pop();
    }

    // Runs read() one key deeper, for a policy's own types; a bad value is not caught here.
    template <class F>
    void Inside(std::string_view key, F&& read) {
        const KeyScope scope(_ctx, key);
        _path.Push(key);
        std::forward<F>(read)();
        _path.Pop();
    }

    [[noreturn]] void Expected(std::string_view what, const Value& j) const {
        _ctx.Fail("expected " + std::string(what) + ", got " + detail::Shown(j));
    }

    [[nodiscard]] ReadContext& Context() { return _ctx; }
    [[nodiscard]] const detail::JsonPath& Path() const { return _path; }

private:
    // Visits each field; remembers which keys a field took.
    class FieldVisitor {
    public:
        FieldVisitor(JsonReader& reader, const Value& object) : _reader(reader), _object(object) {}

        template <class U>
        void operator()(std::string_view key, U& field) {
            _known.push_back(key);
            const auto it = _object.find(key);
            if (it == _object.end()) return;
            _reader.ReadChild(*it, key, field);
        }

        [[nodiscard]] bool Knows(std::string_view key) const {
            for (const auto known : _known) {
                if (known == key) return true;
            }
            return false;
        }

    private:
        JsonReader& _reader;
        const Value& _object;
        std::vector<std::string_view> _known;
    };

    template <class T>
    void ReadGuarded(const Value& j, T& out) {
        if constexpr (Policy::SkipsBadValues) {
            try {
                Read(j, out);
            } catch (const DataError& error) {
                _policy.BadValue(error);
            }
        } else {
            Read(j, out);
        }
    }

    template <class I>
    void ReadInteger(const Value& j, I& out) {
        using Limits = std::numeric_limits<I>;
        const auto outOfRange = [&] {
            Expected("an integer in [" + std::to_string(Limits::min()) + ", " + std::to_string(Limits::max()) + "]",
                     j);
        };
        if (j.is_number_unsigned()) {
            const auto value = j.template get<std::uint64_t>();
            if (!std::in_range<I>(value)) outOfRange();
            out = static_cast<I>(value);
        } else if (j.is_number_integer()) {
            const auto value = j.template get<std::int64_t>();
            if (!std::in_range<I>(value)) outOfRange();
            out = static_cast<I>(value);
        } else if (j.is_number_float()) {
            // Tools that write every number as floating point still give whole counts.
            constexpr double exactLimit = 9007199254740992.0; // 2^53
            const double value = j.template get<double>();
            if (std::trunc(value) != value) Expected("an integer", j);
            if (std::fabs(value) > exactLimit) outOfRange();
            const auto whole = static_cast<std::int64_t>(value);
            if (!std::in_range<I>(whole)) outOfRange();
            out = static_cast<I>(whole);
        } else {
            Expected("an integer", j);
        }
    }

    template <class T>
    void ReadSharedPtr(const Value& j, T& out);

    ReadContext& _ctx;
    Policy& _policy;
    detail::JsonPath _path;
};

template <class Policy>
template <class T>
void JsonReader<Policy>::Read(const Value& j, T& out) {
    if constexpr (Policy::template Handles<T>) {
        _policy.Read(*this, j, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Expected("a bool", j);
        out = j.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        detail::CheckedInt<T> value{};
        ReadInteger(j, value);
        out = static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Expected("a number", j);
        const double value = j.template get<double>();
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            Expected("a number in float range", j);
        }
        out = static_cast<T>(value);
    } else if constexpr (std::is_enum_v<T>) {
        detail::CheckedInt<std::underlying_type_t<T>> value{};
        ReadInteger(j, value);
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Expected("a string", j);
        out = j.template get_ref<const std::string&>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) Expected("an array", j);
        T values;
        values.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            ReadItem(j[i], i, item);
            values.push_back(std::move(item));
        }
        out = std::move(values);
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!j.is_object()) Expected("an object", j);
        T values;
        for (const auto& [key, item] : j.items()) ReadChild(item, key, values[key]);
        out = std::move(values);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        Read(j, value);
        out = std::move(value);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        if (!j.is_object()) Expected("an object", j);
        for (glm::length_t i = 0; i < T::length(); ++i) {
            const char* name = detail::ComponentName<T::length()>(i);
            if (const auto it = j.find(name); it != j.end()) ReadChild(*it, name, out[i]);
        }
    } else if constexpr (detail::IsAssetRef<T>::value) {
        using Target = typename T::ValueType;
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) Expected("an asset name", j);
        const std::string& name = j.template get_ref<const std::string&>();
        if (name.empty()) {
            out.Reset();
            return;
        }
        const auto* resolver = _ctx.template FindResolver<Target>();
        if (resolver == nullptr || !*resolver) _ctx.Fail("no resolver for asset \"" + name + "\"");
        auto asset = (*resolver)(name);
        if (!asset) _ctx.Fail("unresolved asset \"" + name + "\"");
        out.Reset(name, std::move(asset));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        ReadSharedPtr(j, out);
    } else if constexpr (requires(T& record, FieldVisitor& visitor) { record.Fields(visitor); }) {
        if (!j.is_object()) Expected("an object", j);
        FieldVisitor visitor(*this, j);
        out.Fields(visitor);
        for (const auto& [key, item] : j.items()) {
            if (!visitor.Knows(key)) _policy.UnknownKey(*this, key, item);
        }
    } else {
        static_assert(detail::AlwaysFalse<T>, "type cannot be read from JSON: give it a Fields(visitor) member");
    }
}

template <class Policy>
template <class T>
void JsonReader<Policy>::ReadSharedPtr(const Value& j, T& out) {
    using Element = std::remove_const_t<typename T::element_type>;
    if (j.is_null()) {
        out.reset();
        return;
    }
    // Types registered by name are read through the registry, which speaks plain nlohmann::json.
    if constexpr (std::is_polymorphic_v<Element> && std::is_same_v<Value, nlohmann::json>) {
        if (!j.is_object()) Expected("an object or null", j);
        if (const auto typeIt = j.find("$type"); typeIt != j.end()) {
            const TypeRegistry::Entry<Element>* entry = nullptr;
            {
                const KeyScope scope(_ctx, "$type");
                if (!typeIt->is_string()) Expected("a type name", *typeIt);
                const auto& typeName = typeIt->template get_ref<const std::string&>();
                entry = TypeRegistry::FindByName<Element>(typeName);
                if (entry == nullptr) _ctx.Fail("unknown type \"" + typeName + "\"");
            }
            // The value's fields sit beside "$type", so its key paths do not include it.
            out = entry->Read(j, _ctx);
            return;
        }
        if constexpr (std::is_abstract_v<Element> || !std::is_default_constructible_v<Element>) {
            _ctx.Fail("missing \"$type\" for an abstract type");
        } else {
            auto value = std::make_shared<Element>();
            Read(j, *value);
            out = std::move(value);
        }
    } else {
        auto value = std::make_shared<Element>();
        Read(j, *value);
        out = std::move(value);
    }
}

// Writes a record as a JSON value under Policy's rules.
template <class Policy>
class JsonWriter {
public:
    using Value = typename Policy::Value;

    explicit JsonWriter(Policy& policy) : _policy(policy) {}

    template <class T>
    [[nodiscard]] Value Write(const T& value);

    // The value written under key (of an object) or index (of a list).
    template <class T>
    [[nodiscard]] Value WriteChild(std::string_view key, const T& value) {
        _path.Push(key);
        Value j = Write(value);
        _path.Pop();
        return j;
    }
    template <class T>
    [[nodiscard]] Value WriteItem(std::size_t index, const T& value) {
        _path.Push(index);
        Value j = Write(value);
        _path.Pop();
        return j;
    }

    // The value write() gives, one key deeper, for a policy's own types.
    template <class F>
    [[nodiscard]] Value Inside(std::string_view key, F&& write) {
        _path.Push(key);
        Value j = std::forward<F>(write)();
        _path.Pop();
        return j;
    }

    [[nodiscard]] const detail::JsonPath& Path() const { return _path; }

private:
    class FieldVisitor {
    public:
        FieldVisitor(JsonWriter& writer, Value& object) : _writer(writer), _object(object) {}

        template <class U>
        void operator()(std::string_view key, const U& field) {
            AddKey(_object, std::string(key), _writer.WriteChild(key, field));
        }

    private:
        JsonWriter& _writer;
        Value& _object;
    };

    template <class T>
    [[nodiscard]] Value WriteSharedPtr(const T& value);

    // A record's keys and a map's keys are unique, so an insertion-ordered object takes each new
    // key at its end without the linear search its operator[] makes: a large record's save is
    // otherwise quadratic in its key count.
    static void AddKey(Value& object, std::string key, Value&& value) {
        auto& members = object.template get_ref<typename Value::object_t&>();
        if constexpr (requires { members.emplace_back(std::move(key), std::move(value)); }) {
            members.emplace_back(std::move(key), std::move(value));
        } else {
            members.insert_or_assign(std::move(key), std::move(value));
        }
    }

    Policy& _policy;
    detail::JsonPath _path;
};

template <class Policy>
template <class T>
typename JsonWriter<Policy>::Value JsonWriter<Policy>::Write(const T& value) {
    if constexpr (Policy::template Handles<T>) {
        return _policy.Write(*this, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<detail::CheckedInt<T>>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return _policy.NonFinite(*this, static_cast<double>(value));
        if constexpr (std::is_same_v<T, float>) {
            return detail::ShortestDouble(value);
        } else {
            return static_cast<double>(value);
        }
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<detail::CheckedInt<std::underlying_type_t<T>>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value) {
        Value array = Value::array();
        for (std::size_t i = 0; i < value.size(); ++i) array.push_back(WriteItem(i, value[i]));
        return array;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Value object = Value::object();
        for (const auto& [key, item] : value) AddKey(object, key, WriteChild(key, item));
        return object;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? Write(*value) : Value(nullptr);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        Value object = Value::object();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            const char* name = detail::ComponentName<T::length()>(i);
            object[name] = WriteChild(name, value[i]);
        }
        return object;
    } else if constexpr (detail::IsAssetRef<T>::value) {
        return value.Name().empty() ? Value(nullptr) : Value(value.Name());
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return WriteSharedPtr(value);
    } else if constexpr (requires(T& record, FieldVisitor& visitor) { record.Fields(visitor); }) {
        Value object = Value::object();
        FieldVisitor visitor(*this, object);
        // Fields is one non-const template for both directions; the writer only reads the fields.
        const_cast<T&>(value).Fields(visitor);
        return object;
    } else {
        static_assert(detail::AlwaysFalse<T>, "type cannot be written as JSON: give it a Fields(visitor) member");
    }
}

template <class Policy>
template <class T>
typename JsonWriter<Policy>::Value JsonWriter<Policy>::WriteSharedPtr(const T& value) {
    using Element = std::remove_const_t<typename T::element_type>;
    if (!value) return nullptr;
    if constexpr (std::is_polymorphic_v<Element> && std::is_same_v<Value, nlohmann::json>) {
        const std::type_info& dynamicType = typeid(*value);
        if (dynamicType != typeid(Element)) {
            const auto* entry = TypeRegistry::FindByType<Element>(dynamicType);
            if (entry == nullptr) throw DataError(std::string("cannot write unregistered type ") + dynamicType.name());
            return entry->Write(*value);
        }
        if constexpr (std::is_abstract_v<Element>) {
            return nullptr; // an abstract type is never the dynamic type
        } else {
            return Write(static_cast<const Element&>(*value));
        }
    } else {
        return Write(static_cast<const Element&>(*value));
    }
}

} // namespace engine::storage
