#include "Infrastructure/GameCommands.h"

#include "Common/Save/SaveService.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/di/Container.h"

#include <ostream>

namespace Infrastructure {

void RegisterGameCommands(engine::app::ScriptRunner& runner, engine::app::Application& application) {
    runner.AddCommand("print-save", [&runner, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-save";
        auto* project = application.GetProjectContainer();
        if (project == nullptr) return "the project has not started";
        runner.Out() << project->Resolve<Common::Save::SaveService>().SerializeGameState() << '\n';
        runner.Out().flush();
        return {};
    });
}

} // namespace Infrastructure
