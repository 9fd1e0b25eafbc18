#pragma once
#include "frontend/FrameDrawer.h"
#include "frontend/PngFile.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace drawtest {

constexpr int Width = 360;
constexpr int Height = 640;

// An RGBA colour packed as the picture holds it.
constexpr std::uint32_t Rgba(int r, int g, int b, int a = 255) {
    return (static_cast<std::uint32_t>(r) << 24) | (static_cast<std::uint32_t>(g) << 16) |
           (static_cast<std::uint32_t>(b) << 8) | static_cast<std::uint32_t>(a);
}

// A 360 x 640 screen, an active scene whose orthographic camera shows 100 pixels a world unit with
// the origin at the screen's centre, a root canvas at scale 1, and a drawer on a black background
// whose sprites come from a fresh folder.
struct DrawTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene* scene = nullptr;
    engine::scene::SceneObject* canvasObject = nullptr;
    std::filesystem::path sprites;
    std::unique_ptr<frontend::FrameDrawer> drawer;

    void SetUp() override {
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(Width, Height));
        scene = &scenes.CreateScene("Draw");
        scenes.SetActiveScene(*scene);
        scene->Awake();
        auto& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::scene::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(3.2F);
        canvasObject = &scene->CreateObject("Canvas");
        auto& canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas.ReferenceResolution = {Width, Height};
        canvasObject->AddComponent<engine::ui::RectTransform>();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        sprites = std::filesystem::temp_directory_path() /
                  ("tb-frontend-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(sprites);
        std::filesystem::create_directories(sprites);
        drawer = MakeDrawer();
    }
    void TearDown() override {
        drawer.reset();
        std::filesystem::remove_all(sprites);
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{});
    }

    [[nodiscard]] std::unique_ptr<frontend::FrameDrawer> MakeDrawer(std::filesystem::path font = TB_DEFAULT_FONT) const {
        frontend::DrawSettings settings;
        settings.SpritesFolder = sprites;
        settings.FontFile = std::move(font);
        settings.Background = {0, 0, 0, 1};
        return std::make_unique<frontend::FrameDrawer>(Width, Height, settings);
    }

    // Draws a frame and gives its picture.
    frontend::PixelImage Frame() {
        drawer->Draw(scenes);
        return drawer->Capture();
    }

    // The pixel at a screen point (from the bottom left, as the game counts).
    static std::uint32_t At(const frontend::PixelImage& image, int x, int y) { return image.PixelAt(x, Height - 1 - y); }

    // A solid picture saved as the sprite of that name.
    void WriteSprite(const std::string& name, int width, int height, std::uint32_t rgba) const {
        frontend::PixelImage image{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            for (int shift : {24, 16, 8, 0}) image.Rgba.push_back(static_cast<std::uint8_t>((rgba >> shift) & 0xFF));
        }
        ASSERT_TRUE(frontend::WritePng(sprites / (name + ".png"), image));
    }

    // An interface element with its bottom left corner and size in screen pixels.
    engine::scene::SceneObject& Element(engine::scene::SceneObject& parent, const std::string& name, glm::vec2 min,
                                        glm::vec2 size) {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchor({0, 0});
        rect.SizeDelta = size;
        rect.AnchoredPosition = min;
        return object;
    }
};

} // namespace drawtest
