/*
 * Runs icon flights frame by frame with a hand-driven clock and checks where the icons are, when
 * they vanish and when the end callback fires. A test builds the service once through the
 * container, starts a flight, then calls Frame to move time on by 0.1 s a step. Icons are fetched
 * from the scene after the start call, since that call creates them. Time and the random source
 * are global, so their state matters to the order of steps.
 */
#include "Common/FlightItems/FlightItemsService.h"

#include "FlightTestScene.h"
#include "Inventories/ItemConfig.h"
#include "Inventories/ItemData.h"

#include "engine/core/Random.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::FlightItems::Point;
using Common::FlightItems::PointSpaceType;
using Common::FlightItems::FlightItemsService;

// The first entry leaves MoveTime to its default, which the tests below take as 0.5 s; stat
// flights take 2 s, or about twenty frames.
constexpr const char* LinearConfig = R"({
    "ShowGiveItemsData": { "$type": "LinearFlightItemsData" },
    "ShowStatData": { "$type": "LinearFlightItemsData", "MoveTime": 2 }
})";

struct FlightItemsServiceTest : flighttest::FlightScene {
    std::shared_ptr<Inventories::ItemConfig> gem = std::make_shared<Inventories::ItemConfig>();
    const Point from{{100, 100, 0}, PointSpaceType::Screen};
    const Point to{{600, 1100, 0}, PointSpaceType::Screen};

    // Build has to run before the service is bound and resolved, as it sets up the scene and
    // container they use.
    FlightItemsService& Service(const std::string& config = {}) {
        Build(config);
        container.BindInterfacesAndSelf<FlightItemsService>();
        gem->Id = "gem";
        gem->Sprite = "GemIcon";
        return container.Resolve<FlightItemsService>();
    }
    // Refers to the shared gem, so sprites a test sets on it before starting a flight are seen by
    // that flight.
    [[nodiscard]] Inventories::ItemData Gems(double count) const {
        return {engine::storage::AssetRef<Inventories::ItemConfig>("Items/Gem", gem), count};
    }
    // One frame of game time, then the scene's frame end.
    void Frame(FlightItemsService& service, float dt = 0.1F) {
        // Time moves first so that Tick works with this frame's step; the scene's frame end comes
        // last and clears what the tick destroyed.
        engine::core::Time::BeginFrame(dt);
        service.Tick();
        scene->EndFrame();
    }
    static bool At(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 0.01F; }
};

// Converting a double outside int's range, or NaN, to int is undefined in C++, so the clamp must
// come first. Fractions are cut, not rounded: 2.9 gives 2 and 0.7 gives 0. NaN and a negative
// limit both give 0.
TEST(FlightItemsServiceCount, IconCountsAreClampedBeforeTheyBecomeWholeNumbers) {
    struct Case {
        double count;
        int max;
        int icons;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{3, 10, 3},     {25, 10, 10},    {0.7, 10, 0},      {2.9, 10, 2},
                          {1e300, 10, 10}, {inf, 10, 10},  {-5, 10, 0},      {-inf, 10, 0},
                          {std::nan(""), 10, 0}, {5, 0, 0}, {5, -3, 0},      {1e12, 2147483647, 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(FlightItemsService::GetItemsCount(c.count, c.max), c.icons) << c.count << " of at most " << c.max;
    }
}

TEST_F(FlightItemsServiceTest, ItemCountsGiveIconsUnderTheFlightLayer) {
    auto& service = Service();
    struct Case {
        double count;
        size_t icons;
    };
    for (const auto& c : {Case{3, 3}, Case{25, 10}, Case{0.7, 0}}) {
        service.ShowGiveItemsAnimation(Gems(c.count), from, to);
        EXPECT_EQ(Icons().size(), c.icons) << c.count;
        for (auto* icon : Icons()) {
            EXPECT_EQ(icon->Icon()->SpriteName, "GemIcon");
            EXPECT_FALSE(icon->Label()->GetObject().IsActiveSelf()) << "an item icon has no label";
            // The icons are destroyed by hand and the frame ended so that the next case counts
            // from none. No tick runs here, so the started flights never move them.
            icon->GetObject().Destroy();
        }
        scene->EndFrame();
    }
}

TEST_F(FlightItemsServiceTest, IconSpritesAreDrawnFromTheItemsFlightSprites) {
    auto& service = Service();
    gem->FlightItemSprites = {"GemA", "GemB", "GemC"};
    engine::core::ScriptedRandom random;
    // The two whole numbers pick sprites by index: 2 gives GemC and 0 gives GemA. The pairs of
    // floats that follow are each icon's direction and scatter radius.
    random.PushInt(2).PushInt(0);
    for (int i = 0; i < 2; ++i) random.PushFloat(0).PushFloat(150);
    // Has to stay in scope across the start call, where the sprites are drawn.
    const engine::core::ScopedRandomSource scoped(random);
    service.ShowGiveItemsAnimation(Gems(2), from, to);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_EQ(icons[0]->Icon()->SpriteName, "GemC");
    EXPECT_EQ(icons[1]->Icon()->SpriteName, "GemA");
}

TEST_F(FlightItemsServiceTest, CircleFlightBurstsRestsAndArrivesAfterAboutThreeSeconds) {
    auto& service = Service();
    int ended = 0;
    service.ShowGiveItemsAnimation(Gems(5), from, to, [&] { ++ended; });
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 5U);
    for (auto* icon : icons) EXPECT_TRUE(At(icon->GetScreenPosition(), from.Position));

    // Ten frames of 0.1 s cover the one-second burst, after which each icon lies 100 to 200 units
    // from the start.
    for (int i = 0; i < 10; ++i) Frame(service);
    std::vector<glm::vec3> scattered;
    for (auto* icon : icons) {
        const float distance = glm::length(icon->GetScreenPosition() - from.Position);
        EXPECT_GE(distance, 100 - 0.01F);
        EXPECT_LE(distance, 200 + 0.01F);
        scattered.push_back(icon->GetScreenPosition());
    }
    // The second second is the rest, so every icon must still be where the burst left it.
    for (int i = 0; i < 10; ++i) Frame(service);
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_TRUE(At(icons[i]->GetScreenPosition(), scattered[i])) << "moved during the rest";
    // Brings the clock to 2.9 s, just short of the end.
    for (int i = 0; i < 9; ++i) Frame(service);
    EXPECT_EQ(ended, 0) << "arrived before 3 s";
    // Adding 0.1 in floats may land slightly under 3, so a few spare frames are allowed; the loop
    // stops at the first end.
    for (int i = 0; i < 3 && ended == 0; ++i) Frame(service);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Icons().empty()) << "icons outlived their flight";
    EXPECT_EQ(service.RunningCount(), 0U);
}

TEST_F(FlightItemsServiceTest, AFlightWithoutIconsStillEndsOnTime) {
    auto& service = Service();
    int ended = 0;
    // A count of 0.7 gives no icon, yet the callback must still come after the full three seconds,
    // as callers may wait for it.
    service.ShowGiveItemsAnimation(Gems(0.7), from, to, [&] { ++ended; });
    for (int i = 0; i < 29; ++i) Frame(service);
    EXPECT_EQ(ended, 0);
    for (int i = 0; i < 3; ++i) Frame(service);
    EXPECT_EQ(ended, 1);
}

TEST_F(FlightItemsServiceTest, LinearFlightMovesEveryIconTogetherToTheTarget) {
    auto& service = Service(LinearConfig);
    std::vector<Common::FlightItems::UIFlightItem*> icons;
    int ended = 0;
    int arrived = 0;
    // The callback reads the icon list by reference, which is filled just after this call. It also
    // shows that the end is reported while the icons still exist and stand on the target.
    service.ShowGiveItemsAnimation(Gems(4), from, to, [&] {
        ++ended;
        for (auto* icon : icons) arrived += At(icon->GetScreenPosition(), to.Position) ? 1 : 0;
    });
    icons = Icons();
    ASSERT_EQ(icons.size(), 4U);
    for (int i = 0; i < 2; ++i) Frame(service);
    // Two frames are 0.2 s of 0.5 s, a share of 0.4: from (100, 100) towards (600, 1100) that is
    // (300, 500).
    const glm::vec3 expected = from.Position + (to.Position - from.Position) * 0.4F;
    for (auto* icon : icons) EXPECT_TRUE(At(icon->GetScreenPosition(), expected));
    for (int i = 0; i < 2; ++i) Frame(service);
    EXPECT_EQ(ended, 0);
    for (int i = 0; i < 2 && ended == 0; ++i) Frame(service);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(arrived, 4);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(FlightItemsServiceTest, FlightsStartedTogetherAdvanceNewestFirstAndEachCallsOnlyItsOwnEnd) {
    auto& service = Service(LinearConfig);
    std::vector<std::string> ended;
    service.ShowGiveItemsAnimation(Gems(1), from, to, [&] { ended.push_back("first"); });
    service.ShowGiveItemsAnimation(Gems(2), from, to, [&] { ended.push_back("second"); });
    // Has no callback, so finishing it must not call an empty function.
    service.ShowGiveItemsAnimation(Gems(1), from, to);
    for (int i = 0; i < 6; ++i) Frame(service);
    // All three flights last equally long and end in the same frame, so the order shows the newest
    // being advanced first.
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(service.RunningCount(), 0U);
}

TEST_F(FlightItemsServiceTest, NothingMovesWhileTheGameIsPaused) {
    auto& service = Service(LinearConfig);
    int ended = 0;
    service.ShowGiveItemsAnimation(Gems(3), from, to, [&] { ++ended; });
    // Twenty frames would be four times the flight's length, so any unscaled time would show. The
    // scale is global and must go back to 1 for the flight to finish and for later tests.
    engine::core::Time::SetTimeScale(0);
    for (int i = 0; i < 20; ++i) Frame(service);
    for (auto* icon : Icons()) EXPECT_TRUE(At(icon->GetScreenPosition(), from.Position));
    EXPECT_EQ(ended, 0);
    engine::core::Time::SetTimeScale(1);
    for (int i = 0; i < 6; ++i) Frame(service);
    EXPECT_EQ(ended, 1);
}

TEST_F(FlightItemsServiceTest, StatFlightShowsOneIconWithItsText) {
    auto& service = Service(LinearConfig);
    int ended = 0;
    service.ShowStatAnimation("AttackIcon", "+5", from, to, [&] { ++ended; });
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 1U);
    EXPECT_EQ(icons[0]->Icon()->SpriteName, "AttackIcon");
    EXPECT_EQ(icons[0]->Label()->GetText(), "+5");
    // One frame more than the 2 s flight needs, to absorb float rounding.
    for (int i = 0; i < 21; ++i) Frame(service);
    EXPECT_EQ(ended, 1);
}

TEST_F(FlightItemsServiceTest, AFlightFollowsATargetThatMoves) {
    auto& service = Service(LinearConfig);
    auto& counter = flightLayer->GetObject().CreateChild("Counter");
    auto& rect = counter.AddComponent<engine::ui::RectTransform>();
    // Anchored at the parent's origin, so the anchored position can be compared directly with a
    // screen point.
    rect.SetAnchor({0, 0});
    rect.AnchoredPosition = {300, 300};
    Common::FlightItems::UIFlightItem* icon = nullptr;
    glm::vec3 arrivedAt{0};
    // The target is given as a transform, not a fixed position. The icon's place is recorded in
    // the callback because the icon is gone once the flight is over.
    service.ShowGiveItemsAnimation(Gems(1), from, Point(counter.GetTransform(), PointSpaceType::Screen),
                                   [&] { arrivedAt = icon->GetScreenPosition(); });
    icon = Icons().at(0);
    Frame(service);
    // Moved after the first frame, in mid-flight: arriving at (500, 900) shows that the target is
    // read again on later ticks.
    rect.AnchoredPosition = {500, 900};
    for (int i = 0; i < 5; ++i) Frame(service);
    EXPECT_TRUE(At(arrivedAt, {500, 900, 0}));
}

} // namespace
