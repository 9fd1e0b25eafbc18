#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::storage {

// The player's saved key-value settings, kept in one JSON object file.
// Changes stay in memory until Flush.
class PreferenceStore {
public:
    // Loads the file; a missing file gives an empty store. An unreadable or corrupt file (one that
    // nests deeper than MaxJsonDepth included) logs one error, is copied aside to "<file>.corrupt"
    // (or "<file>.corrupt.2", ... when that is taken by another copy), and the store starts empty.
    // Temp files a killed Flush left beside the file are removed.
    explicit PreferenceStore(std::filesystem::path file);

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // Getters give the fallback when the key is absent or holds another kind of value.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0F) const;
    // JSON type name of the value under key ("string", "number", "object", ...); empty when absent.
    [[nodiscard]] std::string ValueKind(std::string_view key) const;
    // Compact JSON text of the value under key, whatever its kind; empty when absent.
    [[nodiscard]] std::string GetJsonText(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store atomically (temp file, fsync, rename, fsync of the folder), creating
    // the folder if needed. On failure logs an error naming the file and returns false; the old
    // file stays whole unless only the last step, the folder sync, failed.
    bool Flush();

private:
    void Load();
    void RemoveStaleTemps() const;
    // Copies the unreadable file to the first free "<file>.corrupt[.N]"; where gets the copy's
    // path, or on failure (false) what went wrong.
    [[nodiscard]] bool KeepCorruptCopy(std::string& where) const;

    std::filesystem::path _file;
    std::map<std::string, nlohmann::json, std::less<>> _values;
};

} // namespace engine::storage
