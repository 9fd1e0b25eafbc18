#pragma once
#include "engine/storage/JsonNumbers.h"
#include "engine/storage/TypeTraits.h"
// The save record's JSON form. Objects keep the order of the record's fields and of its keyed
// collections, so a state stored first is still first after a restart. Reading overwrites only the
// fields whose keys are present; keys the record does not know are reported, not lost.
#include "Common/Save/SaveStates.h"

#include "engine/storage/DataError.h"
#include "engine/storage/ReadContext.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common::Save {

using SaveJsonValue = nlohmann::ordered_json;
using SaveJsonPointer = SaveJsonValue::json_pointer;

// A key of a stored record that this build's record has no field for, with where it sat.
struct UnknownSaveKey {
    SaveJsonPointer Path;
    SaveJsonValue Value;
};

namespace detail {

using engine::storage::detail::AlwaysFalse;
using engine::storage::detail::ShortestDouble;

template <class T>
struct IsSaveStates : std::false_type {};
template <class T>
struct IsSaveStates<SaveStates<T>> : std::true_type {};

using engine::storage::detail::IsOptional;
using engine::storage::detail::IsSharedPtr;
using engine::storage::detail::IsStringMap;
using engine::storage::detail::IsVector;

// Reads one stored value tree into a record, tracking the key path for messages and unknown keys.
class SaveJsonReader {
public:
    SaveJsonReader(engine::storage::ReadContext& ctx, std::vector<UnknownSaveKey>* unknownKeys)
        : _ctx(ctx), _unknownKeys(unknownKeys) {}

    template <class T>
    void Read(const SaveJsonValue& j, T& out);

private:
    class FieldVisitor {
    public:
        FieldVisitor(SaveJsonReader& reader, const SaveJsonValue& object) : _reader(reader), _object(object) {}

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
        SaveJsonReader& _reader;
        const SaveJsonValue& _object;
        std::vector<std::string_view> _known;
    };

    template <class U>
    void ReadChild(const SaveJsonValue& j, std::string_view key, U& out) {
        const engine::storage::KeyScope scope(_ctx, key);
        _path.push_back(std::string(key));
        Read(j, out);
        _path.pop_back();
    }

    template <class U>
    void ReadItem(const SaveJsonValue& j, std::size_t index, U& out) {
        const engine::storage::KeyScope scope(_ctx, index);
        _path.push_back(std::to_string(index));
        Read(j, out);
        _path.pop_back();
    }

    void KeepUnknown(const std::string& key, const SaveJsonValue& value) {
        if (_unknownKeys == nullptr) return;
        _unknownKeys->push_back({_path / key, value});
    }

    [[noreturn]] void Expected(std::string_view what, const SaveJsonValue& j) {
        std::string shown = j.dump();
        constexpr std::size_t limit = 60;
        if (shown.size() > limit) shown = shown.substr(0, limit) + "...";
        _ctx.Fail("expected " + std::string(what) + ", got " + shown);
    }

    template <class I>
    void ReadInteger(const SaveJsonValue& j, I& out) {
        if (j.is_number_unsigned()) {
            const auto value = j.get<std::uint64_t>();
            if (!std::in_range<I>(value)) Expected("an integer in range", j);
            out = static_cast<I>(value);
        } else if (j.is_number_integer()) {
            const auto value = j.get<std::int64_t>();
            if (!std::in_range<I>(value)) Expected("an integer in range", j);
            out = static_cast<I>(value);
        } else if (j.is_number_float()) {
            constexpr double exactLimit = 9007199254740992.0; // 2^53
            const double value = j.get<double>();
            if (std::trunc(value) != value || std::fabs(value) > exactLimit) Expected("an integer", j);
            const auto whole = static_cast<std::int64_t>(value);
            if (!std::in_range<I>(whole)) Expected("an integer in range", j);
            out = static_cast<I>(whole);
        } else {
            Expected("an integer", j);
        }
    }

    engine::storage::ReadContext& _ctx;
    std::vector<UnknownSaveKey>* _unknownKeys;
    SaveJsonPointer _path;
};

template <class T>
void SaveJsonReader::Read(const SaveJsonValue& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Expected("a bool", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Expected("a number", j);
        const double value = j.get<double>();
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) Expected("a number in range", j);
        out = static_cast<T>(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        ReadInteger(j, value);
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Expected("a string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Expected("an array", j);
        T values;
        values.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            ReadItem(j[i], i, item);
            values.push_back(std::move(item));
        }
        out = std::move(values);
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) Expected("an object", j);
        T values;
        for (const auto& [key, item] : j.items()) ReadChild(item, key, values[key]);
        out = std::move(values);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        Read(j, value);
        out = std::move(value);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        auto value = std::make_shared<typename T::element_type>();
        Read(j, *value);
        out = std::move(value);
    } else if constexpr (IsSaveStates<T>::value) {
        if (!j.is_object()) Expected("an object", j);
        for (const auto& [key, item] : j.items()) {
            if (key == "IsEmpty") continue; // follows from the entries; written for other readers
            if (key != "States") {
                KeepUnknown(key, item);
                continue;
            }
            const engine::storage::KeyScope scope(_ctx, key);
            _path.push_back(key);
            if (!item.is_object()) Expected("an object", item);
            T states;
            for (const auto& [id, state] : item.items()) ReadChild(state, id, states.GetOrCreateState(id));
            out = std::move(states);
            _path.pop_back();
        }
    } else if constexpr (requires(T& record, FieldVisitor& visitor) { record.Fields(visitor); }) {
        if (!j.is_object()) Expected("an object", j);
        FieldVisitor visitor(*this, j);
        out.Fields(visitor);
        for (const auto& [key, item] : j.items()) {
            if (!visitor.Knows(key)) KeepUnknown(key, item);
        }
    } else {
        static_assert(AlwaysFalse<T>, "type cannot be read from the save record: give it a Fields(visitor) member");
    }
}


class SaveJsonWriter {
public:
    template <class T>
    [[nodiscard]] static SaveJsonValue Write(const T& value);

private:
    class FieldVisitor {
    public:
        explicit FieldVisitor(SaveJsonValue& object) : _object(object) {}

        template <class U>
        void operator()(std::string_view key, const U& field) {
            _object[std::string(key)] = Write(field);
        }

    private:
        SaveJsonValue& _object;
    };
};

template <class T>
SaveJsonValue SaveJsonWriter::Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no infinity or NaN; writing one would make the whole record unreadable.
        if (!std::isfinite(value)) return 0.0;
        if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(value);
        } else {
            return static_cast<double>(value);
        }
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        SaveJsonValue array = SaveJsonValue::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        SaveJsonValue object = SaveJsonValue::object();
        for (const auto& [key, item] : value) object[key] = Write(item);
        return object;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : SaveJsonValue(nullptr);
    } else if constexpr (IsSharedPtr<T>::value) {
        return value ? Write(*value) : SaveJsonValue(nullptr);
    } else if constexpr (IsSaveStates<T>::value) {
        SaveJsonValue states = SaveJsonValue::object();
        for (const auto& [id, state] : value.States()) states[id] = Write(*state);
        SaveJsonValue object = SaveJsonValue::object();
        object["States"] = std::move(states);
        object["IsEmpty"] = value.IsEmpty();
        return object;
    } else if constexpr (requires(T& record, FieldVisitor& visitor) { record.Fields(visitor); }) {
        SaveJsonValue object = SaveJsonValue::object();
        FieldVisitor visitor(object);
        // Fields is one non-const template for both directions; the writer only reads the fields.
        const_cast<T&>(value).Fields(visitor);
        return object;
    } else {
        static_assert(AlwaysFalse<T>, "type cannot be written to the save record: give it a Fields(visitor) member");
    }
}

} // namespace detail

// Reads j into out; a value of the wrong kind throws engine::storage::DataError naming the key path.
// Keys out has no field for are appended to unknownKeys when it is given.
template <class T>
void ReadSaveJson(const SaveJsonValue& j, T& out, engine::storage::ReadContext& ctx,
                  std::vector<UnknownSaveKey>* unknownKeys = nullptr) {
    detail::SaveJsonReader reader(ctx, unknownKeys);
    reader.Read(j, out);
}

template <class T>
[[nodiscard]] SaveJsonValue WriteSaveJson(const T& value) {
    return detail::SaveJsonWriter::Write(value);
}

// Puts each unknown key back where it was, as long as the object that held it is still there and
// has not gained a key of that name; keys of removed objects go with them.
inline void MergeUnknownKeys(SaveJsonValue& document, const std::vector<UnknownSaveKey>& unknownKeys) {
    for (const auto& unknown : unknownKeys) {
        if (unknown.Path.empty()) continue;
        const SaveJsonPointer parent = unknown.Path.parent_pointer();
        if (!document.contains(parent)) continue;
        SaveJsonValue& holder = document[parent];
        if (!holder.is_object()) continue;
        const std::string& key = unknown.Path.back();
        if (holder.contains(key)) continue;
        holder[key] = unknown.Value;
    }
}

} // namespace Common::Save
