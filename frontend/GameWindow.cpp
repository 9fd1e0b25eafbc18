/*
 * Owns an SDL window, its renderer and one streaming texture of the logical size. Open acquires
 * the first two in order and gives back what it holds when a step fails; the constructor adds the
 * texture. PumpEvents brings the translator up to date with the window before it hands over input,
 * and Present uploads a finished frame and scales it into the letterbox. The two fit the picture
 * separately, because mouse events count window units and drawing counts output pixels.
 */
#include "frontend/GameWindow.h"

#include "frontend/EventTranslator.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace frontend {

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int logicalWidth, int logicalHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::core::Log::Warning(std::string("No window: ") + SDL_GetError() + "; playing headless");
        return nullptr;
    }
    // The whole phone picture on screen: shrunk to the display when it is taller, never grown.
    int width = logicalWidth;
    int height = logicalHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The window takes at most nine tenths of the usable area. A 1000 by 2000 picture on a
        // 1600 by 1000 area gets min(1, 1.44, 0.45), so the window is about 450 by 900.
        const float fit = std::min({1.0F, 0.9F * static_cast<float>(usable.w) / static_cast<float>(logicalWidth),
                                    0.9F * static_cast<float>(usable.h) / static_cast<float>(logicalHeight)});
        width = std::max(1, static_cast<int>(static_cast<float>(logicalWidth) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(logicalHeight) * fit));
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        engine::core::Log::Warning(std::string("No window: ") + SDL_GetError() + "; playing headless");
        // SDL counts subsystem starts, so each failure after the start has to give its own back.
        // The warning comes first, since later SDL calls may replace the error text.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the constructor
    // makes _frame.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        engine::core::Log::Warning(std::string("No window renderer: ") + SDL_GetError() + "; playing headless");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, logicalWidth, logicalHeight));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : _window(window), _renderer(renderer), _logicalWidth(logicalWidth), _logicalHeight(logicalHeight) {
    // SDL_UpdateTexture copies bytes without converting them, so frames given to Present must be
    // ARGB8888 too.
    _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, logicalWidth,
                               logicalHeight);
}

GameWindow::~GameWindow() {
    // Texture, renderer, window: each depends on the next, so they go in this order.
    if (_frame != nullptr) SDL_DestroyTexture(_frame);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::Present(const SDL_Surface& frame) {
    // The upload reads a whole texture's worth of rows, so a frame of another size is dropped.
    if (_frame == nullptr || frame.w != _logicalWidth || frame.h != _logicalHeight) return;
    SDL_UpdateTexture(_frame, nullptr, frame.pixels, frame.pitch);
    int outputWidth = 0;
    int outputHeight = 0;
    // Not GetSize(): on a high-DPI display a window 400 units wide may have 800 output pixels.
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    const PixelRect viewport = Letterbox(_logicalWidth, _logicalHeight, outputWidth, outputHeight).Viewport();
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect target{viewport.X, viewport.Y, viewport.Width, viewport.Height};
    SDL_RenderCopy(_renderer, _frame, nullptr, &target);
    SDL_RenderPresent(_renderer);
}

void GameWindow::PumpEvents(EventTranslator& translator) {
    const glm::ivec2 size = GetSize();
    translator.SetWindowSize(size.x, size.y);
    translator.SetLetterbox(GetLetterbox());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Events queued behind a resize belong to the new size, so the fit changes in mid-queue.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            translator.SetWindowSize(event.window.data1, event.window.data2);
            translator.SetLetterbox(Letterbox(_logicalWidth, _logicalHeight, event.window.data1, event.window.data2));
        }
        translator.Handle(event);
    }
}

Letterbox GameWindow::GetLetterbox() const {
    const glm::ivec2 size = GetSize();
    return {_logicalWidth, _logicalHeight, size.x, size.y};
}

glm::ivec2 GameWindow::GetSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

} // namespace frontend
