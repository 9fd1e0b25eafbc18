#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// One shipped JSON file.
struct Asset {
    std::string Name; // file stem
    std::string Path;
    nlohmann::json Json;
};

// Read-only access to the JSON assets the game ships under one root folder.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

    // "<root>/<name>.json"; nullopt when absent. Throws DataError naming the file when it does not
    // parse, std::invalid_argument for a name that could leave the root.
    [[nodiscard]] std::optional<nlohmann::json> LoadJson(std::string_view name) const;

    // Every "*.json" directly under "<root>/<folder>/", in byte order of file name; empty when the
    // folder is absent. Same errors as LoadJson.
    [[nodiscard]] std::vector<Asset> LoadAllJson(std::string_view folder) const;

    // Path of "<root>/<name>.json", checked like LoadJson.
    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const;

private:
    std::filesystem::path _root;
};

} // namespace engine::storage
