/*
 * Checks how the parameters of a tween description take effect on the tween made from it.
 * AddParameter accepts anything, even null; the list is walked in CreateTween, and that is where a
 * bad entry throws. The tests then look at the tween's settings, the scale of the box over
 * hand-stepped frames and the number of tweens left in the manager.
 */
#include "Common/Tweens/TweenData.h"

#include "Common/Tweens/TweenDescriptions.h"
#include "TweenTestScene.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace Common::Tweens;
using tweentest::Near;

struct TweensFactoryTest : tweentest::TweenScene {};

// A parameter kind the factory does not know.
class Unknown final : public TweenParameter {};

TEST_F(TweensFactoryTest, ParametersApplyInListOrder) {
    auto data = std::make_shared<Scale>(&transform, glm::vec3(2), 1.0F);
    // Two eases are given with another parameter between them. The later OutBounce must replace
    // InBack, and the unscaled setting in the middle must survive both.
    data->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::InBack))
        .AddParameter(std::make_shared<UnscaleTime>())
        .AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::OutBounce));
    const auto tween = data->CreateTween(tweens);
    EXPECT_EQ(tween.Get()->GetEase(), engine::tween::Ease::OutBounce);
    EXPECT_TRUE(tween.Get()->IsUnscaledTime());
}

TEST_F(TweensFactoryTest, FromVersionTurnsAScaleAroundAndLeavesAGroupAlone) {
    transform.SetLocalScale(glm::vec3(1));
    auto scale = std::make_shared<Scale>(&transform, glm::vec3(3), 1.0F);
    // Turned around, the tween from 1 to 3 jumps to 3 at once and runs back to 1, so it reads 2
    // after five frames.
    scale->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear)).AddParameter(std::make_shared<FromVersion>());
    const auto tween = scale->CreateTween(tweens);
    EXPECT_TRUE(Near(transform.GetLocalScale(), glm::vec3(3)));
    Frames(5);
    EXPECT_TRUE(Near(transform.GetLocalScale(), glm::vec3(2)));
    // The first tween has to finish here, because the group below takes its start scale of 1 from
    // the transform.
    Frames(5);
    EXPECT_TRUE(Near(transform.GetLocalScale(), glm::vec3(1)));

    auto inner = std::make_shared<Scale>(&transform, glm::vec3(5), 1.0F);
    inner->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
    auto group = std::make_shared<Group>(GroupType::Parallel);
    group->Add(inner);
    group->AddParameter(std::make_shared<FromVersion>());
    const auto groupTween = group->CreateTween(tweens);
    // This check right after creation tells the directions apart: a turned group would already
    // read 5. Halfway, both directions read 3.
    EXPECT_TRUE(Near(transform.GetLocalScale(), glm::vec3(1)));
    Frames(5);
    EXPECT_TRUE(Near(transform.GetLocalScale(), glm::vec3(3)));
}

TEST_F(TweensFactoryTest, AnEmptyOrUnknownParameterFailsNamingIt) {
    const std::vector<std::shared_ptr<const TweenParameter>> bad{nullptr, std::make_shared<Unknown>()};
    for (const auto& parameter : bad) {
        auto data = std::make_shared<Scale>(&transform, glm::vec3(2), 1.0F);
        // Adding the bad parameter stands outside the try block, so the test also requires that
        // nothing is thrown before CreateTween.
        data->AddParameter(parameter);
        try {
            (void)data->CreateTween(tweens);
            ADD_FAILURE() << "no error for a bad parameter";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "tweenParameter");
        }
    }
}

TEST_F(TweensFactoryTest, ABadParameterLeavesNoTweenRunning) {
    transform.SetLocalScale(glm::vec3(1));
    auto single = std::make_shared<Scale>(&transform, glm::vec3(2), 1.0F);
    single->AddParameter(std::make_shared<Unknown>());
    auto good = std::make_shared<Scale>(&transform, glm::vec3(4), 1.0F);
    auto group = std::make_shared<Group>(GroupType::Sequence);
    group->Add(good);
    group->Add(single);
    auto badGroup = std::make_shared<Group>(GroupType::Parallel);
    badGroup->Add(std::make_shared<Scale>(&transform, glm::vec3(6), 1.0F));
    badGroup->AddParameter(nullptr);
    // The three cases fail at different depths: the description's own parameter, a second part
    // after a good first one, and the group's own parameter after its part. In the last two,
    // tweens made before the error must be taken back as well.
    const std::vector<std::shared_ptr<const TweenData>> cases{single, group, badGroup};
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THROW((void)cases[i]->CreateTween(tweens), std::out_of_range) << i;
        EXPECT_EQ(tweens.ActiveCount(), 0) << i;
        // A tween that survived the error would move the scale away from 1 during these frames,
        // even if the manager's count had missed it.
        Frames(5);
        EXPECT_TRUE(Near(transform.GetLocalScale(), glm::vec3(1))) << i;
    }
}

} // namespace
