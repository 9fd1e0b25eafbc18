#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace frontend {

// Pixels in rows from the top, four bytes each: red, green, blue, alpha.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    [[nodiscard]] std::uint32_t PixelAt(int x, int y) const;
};

// Null when the file is missing or is not a PNG; no log.
[[nodiscard]] std::optional<PixelImage> ReadPng(const std::filesystem::path& file);
// False when the file can't be written; no log.
[[nodiscard]] bool WritePng(const std::filesystem::path& file, const PixelImage& image);

} // namespace frontend
