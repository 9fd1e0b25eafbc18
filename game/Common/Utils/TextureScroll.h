/*
 * Start looks up the renderer once, and Update sets its texture offset from the elapsed time while
 * the handle still resolves.
 */
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Common::Utils {

// Scrolls the main texture of its object's renderer with game time (it stands still while paused).
class TextureScroll final : public engine::scene::Component {
public:
    float scrollSpeedX = 0.5F;
    float scrollSpeedY = 0.5F;

    void Start() override { rend = engine::scene::Handle(GetObject().GetComponent<engine::scene::Renderer>()); }
    void Update() override {
        const float t = engine::core::Time::TimeSinceStart();
        // Computed from total time rather than accumulated, so frame rate doesn't affect it: at
        // speed 0.5, 4 seconds give an offset of 2. Changing a speed midway makes the texture
        // jump.
        if (auto* renderer = rend.Get()) renderer->TextureOffset = glm::vec2(t * scrollSpeedX, t * scrollSpeedY);
    }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        auto copy = std::make_unique<TextureScroll>(*this);
        // Without this the copy would hold the template's renderer until its own Start.
        copy->rend.Reset();
        return copy;
    }

    engine::scene::Handle<engine::scene::Renderer> rend;
};

} // namespace Common::Utils
