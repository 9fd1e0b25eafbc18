/*
 * Draws small scenes through the world drawer and reads single pixels of the resulting frame to
 * check colour, size, stacking, sprites, material tint and camera choice. A test places renderers
 * in the scene, takes a frame and samples points chosen just inside or just outside an expected
 * edge, with screen y growing upwards. A frame is a finished picture, so a change to the scene or
 * a material shows only in a frame taken after it.
 */
#include "frontend/WorldDrawer.h"

#include "DrawTestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace {

using drawtest::Rgba;
using engine::core::LogLevel;
using engine::scene::Renderer;

struct WorldDrawerTest : drawtest::DrawTest {
    // The returned reference lets a test set layer, order, drawn size or material after creation.
    // An empty sprite name gives a plain shape, one unit square before scaling.
    Renderer& Object(const std::string& name, glm::vec3 position, glm::vec4 color, std::string sprite = {}) {
        auto& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Renderer>();
        renderer.Color = color;
        renderer.SpriteName = std::move(sprite);
        return renderer;
    }
};

TEST_F(WorldDrawerTest, AShapeWithoutAPictureShowsInItsColourWhereTheCameraSeesIt) {
    // One world unit is 100 pixels; the origin is the screen's centre (180, 320).
    Object("Red", {1, 2, 0}, {1, 0, 0, 1});
    // Centred at pixel (80, 120). Scaled to 1.5 by 0.5 units it reaches 75 pixels sideways and 25
    // up or down, so 70 across is still blue while 30 up is already background.
    auto& wide = Object("Blue", {-1, -2, 0}, {0, 0, 1, 1});
    wide.GetTransform().SetLocalScale({1.5F, 0.5F, 1});
    Object("Hidden", {0, 0, -20}, {0, 1, 0, 1}); // behind the camera
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 280 + 40, 520 + 40), Rgba(255, 0, 0)) << "inside the red square, away from its label";
    EXPECT_EQ(At(frame, 280 + 60, 520), Rgba(0, 0, 0)) << "past the red square's right edge";
    EXPECT_EQ(At(frame, 80 - 70, 120), Rgba(0, 0, 255)) << "the blue shape is 150 pixels wide";
    EXPECT_EQ(At(frame, 80, 120 + 30), Rgba(0, 0, 0)) << "and 50 tall";
    EXPECT_EQ(At(frame, 180, 320), Rgba(0, 0, 0)) << "nothing behind the camera is drawn";
}

TEST_F(WorldDrawerTest, SortingLayerThenOrderThenCreationDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        std::string firstLayer;
        int firstOrder;
        std::string secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        {"a later layer wins over a higher order", "Foreground", 0, "Default", 9, true},
        {"a higher order wins in one layer", "Default", 2, "Default", 1, true},
        {"equal: the one made later is on top", "Default", 0, "Default", 0, false},
        {"an unlisted layer comes after the listed ones", "Effects", 0, "Foreground", 5, true},
        {"the background layer goes first", "Background", 5, "Default", 0, false},
    };
    // Both squares cover the same pixels, so the sampled colour alone tells which was drawn last.
    // The sample sits 40 pixels off centre on both axes, inside the 50 pixel half width.
    for (const auto& c : cases) {
        auto& first = Object("First", {0, 0, 0}, {1, 0, 0, 1});
        first.SortingLayer = c.firstLayer;
        first.SortingOrder = c.firstOrder;
        auto& second = Object("Second", {0, 0, 0}, {0, 1, 0, 1});
        second.SortingLayer = c.secondLayer;
        second.SortingOrder = c.secondOrder;
        const auto frame = Frame();
        EXPECT_EQ(At(frame, 180 + 40, 320 + 40), c.firstOnTop ? Rgba(255, 0, 0) : Rgba(0, 255, 0)) << c.name;
        // The scene is shared by the cases, so both squares must be gone before the next pair is
        // made; otherwise an older square could cover the sampled pixel.
        first.GetObject().Destroy();
        second.GetObject().Destroy();
        scene->EndFrame();
    }
}

TEST_F(WorldDrawerTest, APictureIsDrawnAtItsSizeAndAMissingOneWarnsOnceAndShowsAShape) {
    WriteSprite("Leaf", 50, 50, Rgba(0, 200, 0));
    // Made anew after the sprite is written, so the drawer used for these frames starts with the
    // picture in place.
    drawer = MakeDrawer();
    engine::core::RecordingLog log;
    Object("Leaf", {-1, 0, 0}, {1, 1, 1, 1}, "Leaf");
    Object("Ghost", {1, 0, 0}, {0.5F, 0.5F, 1, 1}, "Ghost");
    // This extra frame makes the missing sprite come up twice, which is what gives the count of
    // one warning below its meaning.
    Frame();
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 80, 320), Rgba(0, 200, 0)) << "the picture at its centre";
    // The picture reaches 25 pixels from its centre and a unit shape would reach 50, so an empty
    // pixel at 35 tells the two sizes apart.
    EXPECT_EQ(At(frame, 80 + 35, 320), Rgba(0, 0, 0)) << "50 pixels of picture are half a unit";
    EXPECT_EQ(At(frame, 280 + 40, 320 + 40), Rgba(128, 128, 255)) << "the stand-in in the renderer's colour";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Ghost\"")) << "the warning names the sprite";
}

// A drawn size in world units replaces the picture's own; a shared material tints every renderer using it.
TEST_F(WorldDrawerTest, ADrawnSizeSetsTheShapeAndASharedMaterialTintsIt) {
    WriteSprite("Leaf", 50, 50, Rgba(255, 255, 255));
    drawer = MakeDrawer();
    auto material = std::make_shared<engine::scene::Material>();
    material->SetColor(engine::scene::Material::ColorProperty, {0, 1, 0, 1});
    auto& wide = Object("Wide", {-1, 0, 0}, {1, 1, 1, 1}, "Leaf");
    // 120 by 40 pixels reach 60 sideways and 20 up. The sample at 55 lies beyond the 25 that the
    // picture's own size would cover.
    wide.DrawnSize = {1.2F, 0.4F};
    wide.SharedMaterial = material;
    auto& plain = Object("Plain", {1, 2, 0}, {1, 0, 1, 1});
    plain.SharedMaterial = material;
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 80 + 55, 320), Rgba(0, 255, 0)) << "120 pixels wide, tinted green";
    EXPECT_EQ(At(frame, 80, 320 + 25), Rgba(0, 0, 0)) << "and 40 tall";
    // Colours multiply per channel: (1, 0, 1) times (0, 1, 0) is (0, 0, 0). That equals the
    // background, so it is the magenta reading after the material turns white that proves the
    // shape is there.
    EXPECT_EQ(At(frame, 280 + 40, 520 + 40), Rgba(0, 0, 0)) << "magenta times green leaves black";
    material->SetColor(engine::scene::Material::ColorProperty, {1, 1, 1, 1});
    EXPECT_EQ(At(Frame(), 280 + 40, 520 + 40), Rgba(255, 0, 255)) << "a change of the material shows on its users";
}

// A turned child under an unevenly scaled parent: the parent's scale acts along the parent's axes.
TEST_F(WorldDrawerTest, ATurnedChildOfAnUnevenlyScaledParentKeepsItsProportions) {
    auto& parent = scene->CreateObject("Stretched");
    parent.GetTransform().SetLocalScale({2, 1, 1});
    auto& child = parent.CreateChild("Turned");
    // The quarter turn swaps the child's axes, so doubling along the child's own x would give a
    // shape 100 wide and 200 tall. Doubling along the parent's x gives 200 by 100, and the samples
    // at 90 across and 60 up separate the two.
    child.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 0, 1)));
    child.AddComponent<Renderer>().Color = {1, 0, 0, 1};
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 180 + 90, 320), Rgba(255, 0, 0)) << "200 pixels wide";
    EXPECT_EQ(At(frame, 180 + 110, 320), Rgba(0, 0, 0));
    EXPECT_EQ(At(frame, 180 + 30, 320 + 60), Rgba(0, 0, 0)) << "and 100 tall";
}

TEST_F(WorldDrawerTest, TheMainCameraIsTheTaggedOneAndItsMoveShiftsTheWorld) {
    auto& other = scene->CreateObject("Other Camera");
    other.GetTransform().SetPosition({1, 0, -10});
    auto& tagged = other.AddComponent<engine::scene::Camera>();
    tagged.SetOrthographic(true);
    // Keeps the scale the other tests rely on: 320 pixels from centre to top edge over 3.2 units
    // is 100 pixels per unit.
    tagged.SetOrthographicSize(3.2F);
    EXPECT_NE(frontend::WorldDrawer::FindMainCamera(scenes), &tagged) << "untagged: the first camera";
    other.SetTag("MainCamera");
    ASSERT_EQ(frontend::WorldDrawer::FindMainCamera(scenes), &tagged);

    Object("Red", {1, 0, 0}, {1, 0, 0, 1});
    const auto frame = Frame();
    // Seen from x = 1 the square is centred on screen and covers x from 130 to 230, so 220 is red.
    // Seen from x = 0 it would begin at 230 and leave this pixel black.
    EXPECT_EQ(At(frame, 180 + 40, 320 + 40), Rgba(255, 0, 0)) << "the camera looks at x = 1";
}

} // namespace
