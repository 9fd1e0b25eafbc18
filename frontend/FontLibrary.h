#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// One line of text drawn in its colour (alpha apart), ready to copy.
struct TextImage {
    // Null when there is no font: the caller draws a stand-in of the same size.
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
};

// The interface font at any pixel size and the text images made with it, kept while they are
// used. A font file that can't be opened logs one warning naming it; texts then measure as boxes.
class FontLibrary {
public:
    static constexpr int MinPixelSize = 6;
    static constexpr int MaxPixelSize = 160;

    // The renderer must outlive the library.
    FontLibrary(SDL_Renderer& renderer, std::filesystem::path fontFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    [[nodiscard]] bool HasFont() const { return _fontOpened; }
    // The text at the pixel size (clamped to the sizes above) in an opaque colour (0xRRGGBB), made
    // once. Copying an image untinted is the software renderer's quick path, so colours are baked in.
    [[nodiscard]] TextImage Get(std::string_view text, int pixelSize, std::uint32_t rgb = 0xFFFFFF);
    // Frees the images no frame asked for since the call before the last one.
    void EndFrame();
    [[nodiscard]] size_t CachedCount() const { return _images.size(); }

private:
    struct Cached {
        TextImage Image;
        long LastUsed = 0;
    };

    [[nodiscard]] TTF_Font* FontAt(int pixelSize);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    bool _fontOpened = false;
    std::map<int, TTF_Font*> _fonts;
    std::map<std::tuple<int, std::uint32_t, std::string>, Cached, std::less<>> _images;
    long _frame = 0;
};

} // namespace frontend
