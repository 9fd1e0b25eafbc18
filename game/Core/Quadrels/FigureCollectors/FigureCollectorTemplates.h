#pragma once

namespace engine::scene {
class TemplateRegistry;
}

namespace Core::Quadrels::FigureCollectors {

inline constexpr const char* FigureCollectorTemplateName = "Quadrels/FigureCollector";

// The figure collector: its view with a lock of 0.5 s.
void RegisterFigureCollectorTemplates(engine::scene::TemplateRegistry& templates);

} // namespace Core::Quadrels::FigureCollectors
