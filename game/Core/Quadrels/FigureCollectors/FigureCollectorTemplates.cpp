/*
 * Registers the recipe that puts a MonoFigureCollector on the root object of the collector
 * template.
 */
#include "Core/Quadrels/FigureCollectors/FigureCollectorTemplates.h"

#include "Core/Quadrels/FigureCollectors/MonoFigureCollector.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace Core::Quadrels::FigureCollectors {

void RegisterFigureCollectorTemplates(engine::scene::TemplateRegistry& templates) {
    // The 0.5 becomes _collectTime, the seconds a bomb or rocket routine waits between Lock and
    // Unlock.
    templates.Register(FigureCollectorTemplateName,
                       [](engine::scene::SceneObject& root) { root.AddComponent<MonoFigureCollector>(0.5F); });
}

} // namespace Core::Quadrels::FigureCollectors
