#pragma once
#include "frontend/Letterbox.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace frontend {

class EventTranslator;

// The desktop window the game plays in: a portrait picture of the game's logical size, resizable,
// with bars where the window's shape differs from the phone's.
class GameWindow {
public:
    // Null, after one warning saying why, when no window can be opened (no display).
    [[nodiscard]] static std::unique_ptr<GameWindow> Open(const std::string& title, int logicalWidth, int logicalHeight);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Shows a frame of the logical size, letterboxed.
    void Present(const SDL_Surface& frame);
    // Hands every waiting event to the translator, keeping its letterbox in step with the window.
    void PumpEvents(EventTranslator& translator);
    // The fit of the picture in window coordinates (those mouse events use).
    [[nodiscard]] Letterbox GetLetterbox() const;
    [[nodiscard]] glm::ivec2 GetSize() const;

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, int logicalWidth, int logicalHeight);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _frame = nullptr;
    int _logicalWidth;
    int _logicalHeight;
};

} // namespace frontend
