#pragma once
// Reading and writing tuning records as JSON. A record lists its fields once:
//   struct MapConfig {
//       std::string SceneName;
//       template <class V> void Fields(V& v) { v("SceneName", SceneName); }
//   };
// A key the JSON lacks keeps the field's constructor value; a key no field reads gets one warning
// naming the file and key; a value of the wrong type or out of range throws DataError naming the
// file and the key path.
#include "engine/storage/DataError.h"
#include "engine/storage/JsonParse.h"
#include "engine/storage/JsonWalker.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine::storage {

// The rules of shipped tuning: any bad value stops the read, keys no field reads are warned about.
struct TuningJsonPolicy {
    using Value = nlohmann::json;
    static constexpr bool SkipsBadValues = false;
    template <class T>
    static constexpr bool Handles = false;

    void BadValue(const DataError& error) { throw error; }

    template <class R>
    void UnknownKey(R& reader, const std::string& key, const Value&) {
        if (key == "$type") return; // names the type of a registered value; read before its fields
        const KeyScope scope(reader.Context(), key);
        reader.Context().Warn("no field reads this key");
    }

    // JSON has no infinity or NaN; nlohmann writes them as null.
    template <class W>
    Value NonFinite(W&, double value) {
        return value;
    }

};

template <class T>
void ReadJson(const nlohmann::json& j, T& out, ReadContext& ctx) {
    TuningJsonPolicy policy;
    JsonReader<TuningJsonPolicy> reader(ctx, policy);
    reader.Read(j, out);
}

template <class T>
nlohmann::json WriteJson(const T& value) {
    TuningJsonPolicy policy;
    JsonWriter<TuningJsonPolicy> writer(policy);
    return writer.Write(value);
}

// Parses text and reads it into out; errors name fileLabel.
template <class T>
void ReadJsonText(std::string_view text, T& out, ReadContext& ctx) {
    const nlohmann::json j = ParseJson(text, ctx.FileLabel());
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
