#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Renderer.h"

#include <memory>

namespace engine::scene {
class TemplateRegistry;
}

namespace Core::Quadrels::Bonuses {

// A bonus on the board: the kind's icon over its cell. ViewGO stays hidden; the cell's own views
// show that a bonus lies there and when it was cleared.
class MonoBonus final : public engine::scene::Component {
public:
    engine::scene::ObjectHandle ViewGO;
    engine::scene::Handle<engine::scene::Renderer> Icon;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoBonus>(*this);
    }
};

void RegisterBonusTemplates(engine::scene::TemplateRegistry& templates);

} // namespace Core::Quadrels::Bonuses
