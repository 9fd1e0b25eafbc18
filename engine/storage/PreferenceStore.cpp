/*
 * Keeps preferences as a sorted map of JSON values in memory, filled from one file at construction
 * and written back whole by Flush. Getters and setters touch just the map, so a change reaches the
 * disk no sooner than the next Flush. A file that cannot be used is copied aside and the store
 * starts empty. Flush writes a temp file, syncs it, renames it over the target and then syncs the
 * folder, so a reader of the target finds either the old text or the new one.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/DataError.h"
#include "engine/storage/JsonNumbers.h"
#include "engine/storage/JsonParse.h"
#include "engine/storage/JsonText.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine::storage {
namespace {

// One write call may take fewer bytes than asked: if 4 of 10 go out, the view shrinks to the last
// 6 and the loop goes on. A call interrupted by a signal is repeated. On false, errno still holds
// the cause, which Flush reports.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flush's temp files are "<file>.tmp" and the six characters mkstemp picks.
bool IsTempOf(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + ".tmp";
    // For "prefs.json", "prefs.json.tmpa1B2c3" matches, while "prefs.json.tmp-saved" has the right
    // length but is turned down at the dash.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isalnum(c) == 0) return false;
    }
    return true;
}

bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code errorA;
    std::error_code errorB;
    // Differing sizes settle the matter without reading either file. Both calls return the same
    // value on failure, so equal sizes alone prove nothing and the error codes are tested too.
    if (std::filesystem::file_size(a, errorA) != std::filesystem::file_size(b, errorB) || errorA || errorB) {
        return false;
    }
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    std::ostringstream firstText;
    std::ostringstream secondText;
    firstText << first.rdbuf();
    secondText << second.rdbuf();
    return first && second && firstText.str() == secondText.str();
}

// A value as the store's file shows it one level inside the top object: an ASCII string (a saved
// record is one) escaped in one pass, anything else the library's text with its lines indented.
void AppendValueText(std::string& out, const nlohmann::json& value) {
    // When the helper meets a non-ASCII byte it restores out and returns false, so the library's
    // text below starts from an unchanged buffer.
    if (value.is_string() && AppendAsciiJsonString(out, value.get_ref<const std::string&>())) return;
    const std::string text = value.dump(1, '\t');
    for (const char c : text) {
        out += c;
        // Line breaks inside strings are escaped by the dump, so a raw newline here is always
        // layout. The closing brace of a nested object thus moves from column zero to one tab.
        if (c == '\n') out += '\t';
    }
}

// The same text as the whole map dumped with one tab of indent, without copying the values.
std::string StoreText(const std::map<std::string, nlohmann::json, std::less<>>& values) {
    // The library dumps an empty object without a line break, which the loop's framing would add.
    if (values.empty()) return "{}";
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) text += ",\n";
        first = false;
        text += '\t';
        text += nlohmann::json(key).dump();
        text += ": ";
        AppendValueText(text, value);
    }
    text += "\n}";
    return text;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    RemoveStaleTemps();
    Load();
}

void PreferenceStore::RemoveStaleTemps() const {
    // A process killed inside Flush leaves its temp file; the rename never happened, so the file
    // itself still holds the last completed write and the temp is of no use.
    auto folder = _file.parent_path();
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    if (folder.empty()) folder = ".";
    const std::string fileName = _file.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // A folder that does not exist yet, as on a first run, has nothing to clean up.
    if (error) return;
    for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(error)) {
        if (error) return;
        const std::string name = it->path().filename().string();
        if (!IsTempOf(name, fileName) || !it->is_regular_file(error)) continue;
        std::error_code removeError;
        std::filesystem::remove(it->path(), removeError);
        if (removeError) {
            core::Log::Warning("cannot remove the stale temp file " + it->path().string() + " (" +
                               removeError.message() + ")");
        }
    }
}

bool PreferenceStore::KeepCorruptCopy(std::string& where) const {
    // Tries ".corrupt", then ".corrupt.2", ".corrupt.3" and so on, stopping at a copy with the
    // same bytes or at the first free name. On success where holds the copy's path; on failure it
    // holds a phrase that Load puts straight into its log message.
    for (int n = 1;; ++n) {
        auto aside = _file;
        aside += n == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(aside, error)) {
            // The same bad file met again (no write came between): it is kept already.
            if (SameContents(_file, aside)) {
                where = aside.string();
                return true;
            }
            continue;
        }
        // If the existence check itself failed, no copy is tried and that error is the one
        // reported.
        if (!error) std::filesystem::copy_file(_file, aside, std::filesystem::copy_options::none, error);
        where = error ? "could not copy them aside to " + aside.string() + " (" + error.message() + ")"
                      : aside.string();
        return !error;
    }
}

void PreferenceStore::Load() {
    std::error_code error;
    // A failed check is not taken for a missing file: it goes on to the open below, so the trouble
    // gets logged.
    if (!std::filesystem::exists(_file, error) && !error) {
        return; // first run
    }
    std::string problem;
    nlohmann::json root;
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream text;
    if (!in) {
        problem = "cannot open the file";
    } else if (text << in.rdbuf(); in.bad()) {
        problem = "cannot read the file";
    } else {
        try {
            // The label is empty because the log message below already names the file.
            root = ParseJson(text.str(), {});
            if (!root.is_object()) problem = "not a JSON object";
        } catch (const DataError& e) {
            problem = e.what();
        }
    }
    // An empty problem is the mark of success; each failing branch above fills it.
    if (problem.empty()) {
        for (auto& [key, value] : root.items()) {
            _values.emplace(key, std::move(value));
        }
        return;
    }
    // Keep the bad file for a bug report; the next Flush replaces it.
    std::string aside;
    const bool kept = KeepCorruptCopy(aside);
    std::string message = "preferences " + _file.string() + " are unreadable (" + problem + "); ";
    message += kept ? "copied aside to " + aside : aside;
    core::Log::Error(message + "; starting empty");
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->second.is_string()) return std::string(fallback);
    return it->second.get<std::string>();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    // The unsigned test comes first because is_number_integer is also true for unsigned values. A
    // stored 3000000000 does not fit an int and gives the fallback, as does a floating-point
    // number, even a whole one.
    if (it->second.is_number_unsigned()) {
        const auto value = it->second.get<std::uint64_t>();
        return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
    }
    if (it->second.is_number_integer()) {
        const auto value = it->second.get<std::int64_t>();
        return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
    }
    return fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto it = _values.find(key);
    // Integers are accepted here as well, so a value stored by SetInt can be read as a float.
    if (it == _values.end() || !it->second.is_number()) return fallback;
    return it->second.get<float>();
}

std::string PreferenceStore::ValueKind(std::string_view key) const {
    const auto it = _values.find(key);
    return it == _values.end() ? std::string() : std::string(it->second.type_name());
}

std::string PreferenceStore::GetJsonText(std::string_view key) const {
    const auto it = _values.find(key);
    // A string comes back with its quotes and escapes, unlike from GetString. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    return it == _values.end() ? std::string() : it->second.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    _values.insert_or_assign(std::string(key), nlohmann::json(std::move(value)));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), nlohmann::json(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // A plain widening of 0.1f would be saved as 0.10000000149011612.
    _values.insert_or_assign(std::string(key), nlohmann::json(detail::ShortestDouble(value)));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
    }
}

void PreferenceStore::DeleteAll() {
    _values.clear();
}

bool PreferenceStore::Flush() {
    const std::string text = StoreText(_values);

    const auto fail = [&](std::string_view step, const std::string& reason) {
        core::Log::Error("cannot save preferences " + _file.string() + ": " + std::string(step) + ": " + reason);
        return false;
    };

    auto folder = _file.parent_path();
    if (folder.empty()) folder = ".";

    // The temp file sits beside the target so the rename stays within one file system. The folder
    // is made only when the temp file cannot be: a save is a handful of calls into the system, and
    // a check of the folder before each would be one more.
    std::string temp = _file.string() + ".tmpXXXXXX";
    int fd = ::mkstemp(temp.data());
    // ENOENT means the folder is missing, so it is made and the temp file tried once more; other
    // errors go straight to the failure below.
    if (fd < 0 && errno == ENOENT) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return fail("create folder " + folder.string(), error.message());
        // The name is rebuilt because mkstemp needs the six X characters at its end and may have
        // changed them.
        temp = _file.string() + ".tmpXXXXXX";
        fd = ::mkstemp(temp.data());
    }
    if (fd < 0) return fail("create temp file", std::strerror(errno));
    const auto abandon = [&](std::string_view step) {
        // The reason is taken before unlink, which can overwrite errno.
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return fail(step, reason);
    };
    if (!WriteAll(fd, text)) {
        // close can change errno too, and abandon reads it for the log.
        const int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        return abandon("write");
    }
    // The data must be on disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        const int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        return abandon("fsync");
    }
    if (::close(fd) != 0) return abandon("close");
    if (::rename(temp.c_str(), _file.c_str()) != 0) return abandon("rename");

    // Without syncing the folder the rename itself may not survive a power loss.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the rename has happened and no temp file is left, so failures use fail and not
    // abandon. False now means the new text is in place but may not outlast a power loss.
    if (folderFd < 0) return fail("open folder", std::strerror(errno));
    const bool synced = ::fsync(folderFd) == 0;
    const std::string reason = synced ? std::string() : std::strerror(errno);
    ::close(folderFd);
    if (!synced) return fail("fsync folder", reason);
    return true;
}

} // namespace engine::storage
