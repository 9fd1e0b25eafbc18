/*
 * Checks that handles to objects and components notice when their target goes away, whether the
 * whole scene is freed or one component is removed. Handles are taken while the target lives, then
 * asked again after it has gone.
 */
#include "engine/scene/Handle.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::scene::Component;
using engine::scene::Handle;
using engine::scene::ObjectHandle;
using engine::scene::Scene;

class Base : public Component {};
class Derived final : public Base {};

TEST(Handle, ReportsItsTargetGoneAfterTheMemoryIsFreed) {
    auto scene = std::make_unique<Scene>("Test");
    auto& object = scene->CreateObject("o");
    const Handle<Derived> derived(object.AddComponent<Derived>());
    const Handle<Base> base = derived;
    const ObjectHandle objectHandle(object);
    const ObjectHandle copy = objectHandle;
    EXPECT_EQ(base.Get(), derived.Get());
    EXPECT_TRUE(copy == objectHandle);

    // From here on object is a dangling reference, so the expectations go through the handles
    // alone.
    scene.reset();
    for (const bool gone : {base.IsDestroyed(), derived.IsDestroyed(), objectHandle.IsDestroyed()}) EXPECT_TRUE(gone);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(objectHandle.operator->(), nullptr);
}

TEST(Handle, AnEmptyHandleIsNotDestroyedAndARemovedComponentIsGoneAtOnce) {
    EXPECT_FALSE(ObjectHandle().IsDestroyed());
    EXPECT_EQ(ObjectHandle(nullptr).Get(), nullptr);

    Scene scene("Test");
    auto& object = scene.CreateObject("o");
    auto& component = object.AddComponent<Derived>();
    const Handle<Derived> handle(component);
    object.RemoveComponent(component);
    // The removal is reported before the frame ends; the null pointer is checked once EndFrame has
    // run.
    EXPECT_TRUE(handle.IsDestroyed());
    scene.EndFrame();
    EXPECT_EQ(handle.Get(), nullptr);
}

} // namespace
