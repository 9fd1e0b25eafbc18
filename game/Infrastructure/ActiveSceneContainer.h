#pragma once
#include "Common/Utils/Helper.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/di/Container.h"

namespace Infrastructure {

// The container of the active scene's installer; null outside the play scenes. Script commands and
// the cheat panel reach the running scene's services through it.
inline engine::di::Container* ActiveSceneContainer(engine::app::Application& application) {
    auto& scenes = application.Scenes();
    const auto* active = scenes.GetActiveScene();
    for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(scenes)) {
        if (&context->GetObject().GetScene() == active && context->GetContainer() != nullptr) return context->GetContainer();
    }
    return nullptr;
}

} // namespace Infrastructure
