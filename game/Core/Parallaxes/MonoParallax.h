#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Core::Parallaxes {

// One row of a background: equal segments laid end to end along x, scrolling at Speed times the
// background's speed and cycling round so the row never runs out.
class ParallaxLayer final : public engine::scene::Component {
public:
    std::vector<engine::scene::ObjectHandle> ParallaxObjects;
    // The row's share of the background's speed; its sign picks the way the row wraps.
    float Speed = 1;
    // World length of one segment.
    float ObjectLength = 0;
};

// The root of a level's side-scrolling background. Built by its template for every instance (the
// handles name objects of the instance, so neither component is copied).
class MonoParallax final : public engine::scene::Component {
public:
    std::vector<engine::scene::Handle<ParallaxLayer>> Layers;

    // One frame of scrolling at speed (world units a second at a layer speed of 1), on the frame's
    // scaled delta. A segment that has gone a row's length less one segment past the root, in its
    // layer's direction, moves to the far end of its row.
    void UpdateView(float speed);
    // The same with an explicit delta.
    void UpdateView(float speed, float deltaTime);
};

} // namespace Core::Parallaxes
