/*
 * Drives particle systems by hand with Advance and checks when they stop, what their stop action
 * does to the object and how Play and Stop pass down to child systems. Settings are made before
 * Scene::Awake, because waking is what starts a system that plays on awake.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::scene::ParticleStopAction;
using engine::scene::ParticleSystem;
using engine::scene::Scene;

TEST(ParticleSystem, AOneShotSystemStopsAtItsEndAndAppliesItsStopAction) {
    struct Case {
        ParticleStopAction Action;
        bool ActiveAfter;
        bool DestroyedAfter;
    };
    const Case cases[] = {{ParticleStopAction::None, true, false},
                          {ParticleStopAction::Disable, false, false},
                          {ParticleStopAction::Destroy, true, true}};
    for (const Case& c : cases) {
        Scene scene("Test");
        auto& object = scene.CreateObject("fx");
        auto& system = object.AddComponent<ParticleSystem>();
        system.Duration = 0.5F;
        system.StopAction = c.Action;
        scene.Awake();
        EXPECT_TRUE(system.IsPlaying());
        system.Advance(0.3F);
        EXPECT_TRUE(system.IsPlaying());
        // The two steps add up to 0.6, past the duration of 0.5; after the first, at 0.3, the
        // system was still playing.
        system.Advance(0.3F);
        EXPECT_FALSE(system.IsPlaying());
        // Taken before the frame ends, since the Destroy case leaves object dangling after
        // EndFrame.
        const engine::scene::ObjectHandle handle(object);
        // Destroy leaves the object active until the frame end, so only Disable changes the flag
        // here.
        EXPECT_EQ(object.IsActiveSelf(), c.ActiveAfter);
        scene.EndFrame();
        EXPECT_EQ(handle.IsDestroyed(), c.DestroyedAfter);
    }
}

TEST(ParticleSystem, PlayAndStopReachTheChildSystemsAndLoopsNeverEnd) {
    Scene scene("Test");
    auto& root = scene.CreateObject("fx");
    auto& parent = root.AddComponent<ParticleSystem>();
    auto& child = root.CreateChild("sparks").AddComponent<ParticleSystem>();
    parent.PlayOnAwake = false;
    child.PlayOnAwake = false;
    child.Loop = true;
    scene.Awake();
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // A step far longer than one pass does not end a looping system; only Stop does.
    child.Advance(100);
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

} // namespace
