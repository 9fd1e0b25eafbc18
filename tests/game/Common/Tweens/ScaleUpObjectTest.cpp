/*
 * Runs a pulse component that grows and shrinks the box, with its data taken either from the
 * component itself or from JSON settings read off the disk. SetUp writes the settings into a
 * temporary folder and builds the asset provider over it. Add then puts a pulse on the box and
 * constructs it with that provider and the tween manager, after which a test starts an operation,
 * steps frames and reads the local scale.
 */
#include "Common/Tweens/ScaleUpObject.h"

#include "Infrastructure/AssetProvider.h"
#include "TweenTestScene.h"

#include "engine/storage/Resources.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using Common::Formats::ScaleUpDataType;
using Common::Tweens::ScaleUpData;
using Common::Tweens::ScaleUpObject;
using tweentest::Near;

// Settings with a default pulse to 2 and a named one ("Big") to 3, both 1 s linear.
struct ScaleUpObjectTest : tweentest::TweenScene {
    // The fixture's own address is part of the folder name, so two fixtures alive at once in a
    // process do not write to the same place.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("scaleup-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::unique_ptr<engine::storage::Resources> resources;
    std::unique_ptr<Infrastructure::AssetProvider> assets;

    // Each ofstream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the provider is built. The first file names the second, which holds
    // the pulses.
    void SetUp() override {
        TweenScene::SetUp();
        std::filesystem::create_directories(root);
        std::ofstream(root / "GameSettings.json") << R"({ "ScaleUpSettings": "ScaleUpSettings" })";
        std::ofstream(root / "ScaleUpSettings.json") << R"({
            "DefaultData": { "To": { "x": 2, "y": 2, "z": 2 }, "Ease": 0, "Time": 1 },
            "ScaleUpDataTypes": [ { "Id": "Big", "Data": { "To": { "x": 3, "y": 3, "z": 3 }, "Ease": 0, "Time": 1 } } ]
        })";
        resources = std::make_unique<engine::storage::Resources>(root);
        assets = std::make_unique<Infrastructure::AssetProvider>(*resources);
    }
    void TearDown() override {
        TweenScene::TearDown();
        std::filesystem::remove_all(root);
    }

    // Construct follows at once, so a test never operates on a pulse without settings and tweens.
    // The returned reference is to the component on the box and ends with its removal.
    ScaleUpObject& Add(ScaleUpObject&& prototype) {
        auto& pulse = box.AddComponent<ScaleUpObject>(std::move(prototype));
        pulse.Construct(*assets, tweens);
        return pulse;
    }
    // Growing from 1 to 5 linearly over 1 s adds 0.4 a frame, so five frames read 3 and ten read
    // 5. The expected scales in the tests below rest on this.
    static ScaleUpData Custom(bool ignoreTimeScale, bool onAwake = false) {
        ScaleUpData data;
        data.To = glm::vec3(5);
        data.Ease = engine::tween::Ease::Linear;
        data.Time = 1;
        data.IsIgnoreTimeScale = ignoreTimeScale;
        data.OnAwake = onAwake;
        return data;
    }
    [[nodiscard]] glm::vec3 Scale() const { return transform.GetLocalScale(); }
};

TEST_F(ScaleUpObjectTest, DataComesFromItsOwnPulseOrTheSettingsByKey) {
    struct Case {
        const char* name;
        ScaleUpObject pulse;
        float to;
    };
    Case cases[] = {{"custom", ScaleUpObject(Custom(false)), 5},
                    {"named", ScaleUpObject(ScaleUpDataType("Big")), 3},
                    {"unknown key", ScaleUpObject(ScaleUpDataType("Nope")), 2},
                    {"no key", ScaleUpObject(), 2}};
    for (auto& c : cases) {
        // The pulse is moved out of the case here; only the name and the expected value are used
        // afterwards.
        auto& pulse = Add(std::move(c.pulse));
        EXPECT_FLOAT_EQ(pulse.Data().To.x, c.to) << c.name;
        box.RemoveComponent(pulse);
    }
}

TEST_F(ScaleUpObjectTest, OperationsSetTheScaleAndTheFlag) {
    auto& pulse = Add(ScaleUpObject(Custom(false)));
    pulse.ScaleUp();
    Frames(10);
    EXPECT_TRUE(Near(Scale(), glm::vec3(5)));
    EXPECT_TRUE(pulse.IsScaleUp);

    int arrived = 0;
    // The flag drops as soon as ScaleDown is called, while the scale needs ten frames to get back
    // to 1 and the callback comes once at the end.
    pulse.ScaleDown([&] { ++arrived; });
    EXPECT_FALSE(pulse.IsScaleUp);
    Frames(10);
    EXPECT_TRUE(Near(Scale(), glm::vec3(1)));
    EXPECT_EQ(arrived, 1);

    pulse.ForceScaleUp();
    EXPECT_TRUE(Near(Scale(), glm::vec3(5)));
    EXPECT_TRUE(pulse.IsScaleUp);
    // Clearing resets the scale but not the flag, so it takes ForceScaleDown to lower the flag
    // afterwards.
    pulse.ClearScaleUpAndDown();
    EXPECT_TRUE(Near(Scale(), glm::vec3(1)));
    EXPECT_TRUE(pulse.IsScaleUp) << "clearing keeps the flag";
    pulse.ForceScaleDown();
    EXPECT_FALSE(pulse.IsScaleUp);
}

TEST_F(ScaleUpObjectTest, ASecondScaleUpRestartsFromTheCurrentScaleWithoutCompletingTheFirst) {
    auto& pulse = Add(ScaleUpObject(Custom(false)));
    pulse.ScaleUp();
    Frames(5);
    EXPECT_TRUE(Near(Scale(), glm::vec3(3)));
    // The second tween runs from 3 to 5 over a fresh second, so five more frames reach 4. Had the
    // first one gone on, the scale would be 5 by then.
    pulse.ScaleUp();
    EXPECT_TRUE(Near(Scale(), glm::vec3(3))) << "the first tween jumped to its end";
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(5);
    EXPECT_TRUE(Near(Scale(), glm::vec3(4)));
}

TEST_F(ScaleUpObjectTest, ScaleUpAndDownSnapsToTheStartScaleThenGrowsAndShrinks) {
    transform.SetLocalScale(glm::vec3(1));
    auto& pulse = Add(ScaleUpObject(Custom(false)));
    pulse.ScaleUp();
    Frames(5);
    // From the snap back to 1, ten frames grow to 5 and the next five shrink to 3. The last six
    // make 2.1 s in all against a 2 s pulse, a spare frame that absorbs rounding in the summed
    // steps.
    pulse.ScaleUpAndDown();
    EXPECT_TRUE(Near(Scale(), glm::vec3(1)));
    EXPECT_FALSE(pulse.IsScaleUp);
    Frames(10);
    EXPECT_TRUE(Near(Scale(), glm::vec3(5)));
    Frames(5);
    EXPECT_TRUE(Near(Scale(), glm::vec3(3)));
    Frames(6);
    EXPECT_TRUE(Near(Scale(), glm::vec3(1)));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(ScaleUpObjectTest, TheStartScaleIsCapturedOnceAtTheFirstOperation) {
    transform.SetLocalScale(glm::vec3(0.5F));
    auto& pulse = Add(ScaleUpObject(Custom(false)));
    pulse.ForceScaleUp();
    EXPECT_TRUE(Near(pulse.StartScale(), glm::vec3(0.5F)));
    // A scale set from outside after the first operation does not become the new start: shrinking
    // returns to the captured 0.5, not to 9.
    transform.SetLocalScale(glm::vec3(9));
    pulse.ForceScaleDown();
    EXPECT_TRUE(Near(Scale(), glm::vec3(0.5F)));
}

TEST_F(ScaleUpObjectTest, OnlyPulsesThatIgnoreTimeScalePlayWhilePaused) {
    for (const bool ignore : {false, true}) {
        transform.SetLocalScale(glm::vec3(1));
        auto& pulse = Add(ScaleUpObject(Custom(ignore)));
        pulse.ScaleUp();
        Frames(5, true);
        EXPECT_TRUE(Near(Scale(), ignore ? glm::vec3(3) : glm::vec3(1))) << ignore;
        box.RemoveComponent(pulse);
        scene.EndFrame();
        // Five frames leave the 1 s tween unfinished in both passes, so it is ended here before
        // the next pass sets the scale again.
        tweens.KillAll();
    }
}

TEST_F(ScaleUpObjectTest, OnAwakeGrowsWhenTheObjectStarts) {
    auto& pulse = Add(ScaleUpObject(Custom(false, true)));
    // The scene was already awakened in SetUp, so this update is what starts the newly added
    // component. The flag is up before any tween frame has run.
    scene.Update();
    EXPECT_TRUE(pulse.IsScaleUp);
    Frames(10);
    EXPECT_TRUE(Near(Scale(), glm::vec3(5)));
}

} // namespace
