/*
 * Turns asset names into paths under one root and parses the JSON found there. Names and folders
 * pass CheckName before they are joined to the root, and both load methods read through ParseFile,
 * so their errors carry the file's path. A missing file or folder is an empty result, while one
 * that cannot be opened or parsed throws.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/DataError.h"
#include "engine/storage/JsonParse.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine::storage {
namespace {

// Asset names come from data files, so one must never reach outside the root.
void CheckName(std::string_view name, bool allowEmpty) {
    const auto refuse = [&](std::string_view why) {
        throw std::invalid_argument("asset name \"" + std::string(name) + "\" refused: " + std::string(why));
    };
    if (name.empty()) {
        if (allowEmpty) return;
        refuse("empty");
    }
    if (name.find('\\') != std::string_view::npos) refuse("backslash");
    if (name.find('\0') != std::string_view::npos) refuse("NUL character");
    // A leading slash is tested apart from is_absolute because on Windows "/x" has no drive and
    // does not count as absolute.
    if (name.front() == '/' || std::filesystem::path(name).is_absolute()) refuse("absolute path");
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash, find gives npos and min cuts it to the name's end. For "a/b"
        // the segments are 0..1 and 2..3, then start becomes 4 and the loop ends. Whole segments
        // are compared, so "a..b" passes.
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") refuse("\"..\"");
        start = end + 1;
    }
}

nlohmann::json ParseFile(const std::filesystem::path& path) {
    const std::string label = path.generic_string();
    // Binary mode keeps line endings as they are on disk, so the parser gets the file's own bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw DataError(label + ": cannot open the file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw DataError(label + ": cannot read the file");
    }
    return ParseJson(text.str(), label);
}

} // namespace

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path Resources::PathOf(std::string_view name) const {
    CheckName(name, false);
    // The suffix is added to the text, not set as an extension, so "a.b" becomes "a.b.json".
    return _root / (std::string(name) + ".json");
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code error;
    // The error_code overload reports failure as false instead of throwing; a folder of that name
    // gives nullopt too.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return ParseFile(path);
}

std::vector<Asset> Resources::LoadAllJson(std::string_view folder) const {
    CheckName(folder, true);
    const auto directory = folder.empty() ? _root : _root / std::string(folder);
    std::vector<Asset> assets;
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        return assets;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".json" && entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // std::string compares as unsigned bytes, so the order does not depend on locale or platform.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    assets.reserve(files.size());
    for (const auto& file : files) {
        // A throw here drops the assets already parsed, so the caller gets the whole folder or
        // none of it.
        assets.push_back(Asset{file.stem().string(), file.generic_string(), ParseFile(file)});
    }
    return assets;
}

} // namespace engine::storage
