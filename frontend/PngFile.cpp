/*
 * Reads and writes PNG files through libpng's simplified interface. Pixels are held as 8-bit RGBA
 * whatever the file's own format, and every failure comes back as an empty or false result.
 */
#include "frontend/PngFile.h"

#include <png.h>

#include <cstring>

namespace frontend {

std::uint32_t PixelImage::PixelAt(int x, int y) const {
    // Rows lie one after another, four bytes a pixel: in a picture 10 wide, (3, 2) starts at byte
    // (2 * 10 + 3) * 4 = 92. The caller keeps x and y inside the picture.
    const auto at = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
    return (std::uint32_t{Rgba[at]} << 24) | (std::uint32_t{Rgba[at + 1]} << 16) | (std::uint32_t{Rgba[at + 2]} << 8) |
           std::uint32_t{Rgba[at + 3]};
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& file) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return std::nullopt;
    // Set before the size is computed and the read finished, as both go by this format.
    png.format = PNG_FORMAT_RGBA;
    PixelImage image;
    image.Width = static_cast<int>(png.width);
    image.Height = static_cast<int>(png.height);
    image.Rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.Rgba.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool WritePng(const std::filesystem::path& file, const PixelImage& image) {
    // libpng is given no buffer length, so the size must match first.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Rgba.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4) {
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, file.c_str(), 0, image.Rgba.data(), 0, nullptr) != 0;
}

} // namespace frontend
