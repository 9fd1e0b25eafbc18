#pragma once
// The save record's JSON form. Objects keep the order of the record's fields and of its keyed
// collections, so a state stored first is still first after a restart. Reading overwrites only the
// fields whose keys are present; a value of the wrong kind keeps its field's value and is reported,
// so one bad value never costs the player the rest of the record. Keys the record does not know
// are reported, not lost.
#include "Common/Save/SaveStates.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"
#include "engine/storage/JsonWalker.h"
#include "engine/storage/ReadContext.h"

#include <nlohmann/json.hpp>

#include <cstddef>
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

template <class T>
struct IsSaveStates : std::false_type {};
template <class T>
struct IsSaveStates<SaveStates<T>> : std::true_type {};

// The save record's rules for the shared JSON walk.
class SaveJsonPolicy {
public:
    using Value = SaveJsonValue;
    static constexpr bool SkipsBadValues = true;
    template <class T>
    static constexpr bool Handles = IsSaveStates<T>::value;

    // unknownKeys may be null: unknown keys are then dropped without a word.
    SaveJsonPolicy(std::vector<UnknownSaveKey>* unknownKeys, std::vector<std::string>* problems)
        : _unknownKeys(unknownKeys), _problems(problems) {}

    void BadValue(const engine::storage::DataError& error) {
        if (_problems != nullptr) _problems->push_back(error.what());
    }

    template <class R>
    void UnknownKey(R& reader, const std::string& key, const Value& value) {
        if (_unknownKeys == nullptr) return;
        // A list element has no identity: after the list is sorted or shortened the key would land
        // on another element, so it is dropped instead.
        if (reader.Path().InList()) {
            const engine::storage::KeyScope scope(reader.Context(), key);
            engine::core::Log::Warning(reader.Context().Describe("unknown key in a list element is dropped"));
            return;
        }
        _unknownKeys->push_back({PointerOf(reader.Path()) / key, value});
    }

    template <class W>
    Value NonFinite(W& writer, double value) {
        // JSON has no infinity or NaN; writing one would make the whole record unreadable.
        engine::core::Log::Error("save record: key \"" + writer.Path().Text() + "\": " + std::to_string(value) +
                                 " is not a finite number; written as 0");
        return 0.0;
    }

    template <class R, class T>
    void Read(R& reader, const Value& j, T& out) {
        if (!j.is_object()) reader.Expected("an object", j);
        for (const auto& [key, item] : j.items()) {
            if (key == "IsEmpty") continue; // follows from the entries; written for other readers
            if (key != "States") {
                UnknownKey(reader, key, item);
                continue;
            }
            const Value& stored = item; // a lambda cannot capture a structured binding in every compiler
            reader.Inside(key, [&] {
                if (!stored.is_object()) reader.Expected("an object", stored);
                T states;
                for (const auto& [id, state] : stored.items()) reader.ReadChild(state, id, states.GetOrCreateState(id));
                out = std::move(states);
            });
        }
    }

    template <class W, class T>
    Value Write(W& writer, const T& value) {
        Value object = Value::object();
        object["States"] = writer.Inside("States", [&] {
            Value states = Value::object();
            for (const auto& [id, state] : value.States()) states[id] = writer.WriteChild(id, *state);
            return states;
        });
        object["IsEmpty"] = value.IsEmpty();
        return object;
    }

private:
    static SaveJsonPointer PointerOf(const engine::storage::detail::JsonPath& path) {
        SaveJsonPointer pointer;
        for (const auto& step : path.Steps()) {
            pointer /= step.IsIndex ? std::to_string(step.Index) : std::string(step.Key);
        }
        return pointer;
    }

    std::vector<UnknownSaveKey>* _unknownKeys;
    std::vector<std::string>* _problems;
};

} // namespace detail

// Reads j into out. A value of the wrong kind keeps its field's value and adds a message naming
// the key to problems; only a root that is not an object throws engine::storage::DataError.
// Keys out has no field for are appended to unknownKeys when it is given; those inside list
// elements are dropped with a warning.
template <class T>
void ReadSaveJson(const SaveJsonValue& j, T& out, engine::storage::ReadContext& ctx,
                  std::vector<UnknownSaveKey>* unknownKeys = nullptr, std::vector<std::string>* problems = nullptr) {
    detail::SaveJsonPolicy policy(unknownKeys, problems);
    engine::storage::JsonReader<detail::SaveJsonPolicy> reader(ctx, policy);
    reader.Read(j, out);
}

// The value's JSON; a number JSON cannot hold is written as 0 with an error naming its key.
template <class T>
[[nodiscard]] SaveJsonValue WriteSaveJson(const T& value) {
    detail::SaveJsonPolicy policy(nullptr, nullptr);
    engine::storage::JsonWriter<detail::SaveJsonPolicy> writer(policy);
    return writer.Write(value);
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
