#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

// A sprite's picture as the renderer holds it.
struct Sprite {
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
};

// Sprites by name from "<folder>/<name>.png", loaded on first use. A name with no readable file
// logs one warning naming it and is then drawn as a stand-in by the caller.
class SpriteLibrary {
public:
    // The renderer must outlive the library.
    SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Null when there is no picture for the name (an empty name: null, no warning).
    [[nodiscard]] const Sprite* Find(std::string_view name);

private:
    SDL_Renderer* _renderer;
    std::filesystem::path _folder;
    // A missing sprite is kept with a null texture, so it warns once.
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace frontend
