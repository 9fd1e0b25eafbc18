#pragma once
// Compares a container's callback order with the documented order of its bindings. Bindings not
// made yet are left out of the documented list; a taker the list does not know fails the check.
#include "engine/app/SceneContext.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace callbackorder {

using Callback = engine::di::Container::Callback;

struct Case {
    Callback Kind;
    const char* Name;
    std::vector<std::string> Documented;
};

// "Common::Pauses::PauseService" -> "PauseService".
inline std::string ShortName(const std::string& name) {
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

inline void ExpectOrders(const engine::di::Container& container, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::vector<std::string> actual;
        for (const auto& name : container.CallbackOrder(c.Kind)) actual.push_back(ShortName(name));
        std::vector<std::string> expected;
        for (const auto& name : c.Documented) {
            if (std::find(actual.begin(), actual.end(), name) != actual.end()) expected.push_back(name);
        }
        EXPECT_EQ(actual, expected) << c.Name;
    }
}

inline engine::di::Container* SceneContainer(const engine::scene::Scene& scene) {
    for (const auto& object : scene.GetObjects()) {
        if (auto* context = object->GetComponent<engine::app::SceneContext>()) return context->GetContainer();
    }
    return nullptr;
}

} // namespace callbackorder
