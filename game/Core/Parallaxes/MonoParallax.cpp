/*
 * Scrolls rows of equally long segments sideways and moves a segment that has gone far enough to
 * the other end of its row, so a few segments repeat without end. Distances are measured from this
 * component's own x position. Segments without a parent move in world space, the others in their
 * parent's space.
 */
#include "Core/Parallaxes/MonoParallax.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Core::Parallaxes {

void MonoParallax::UpdateView(float speed) { UpdateView(speed, engine::core::Time::DeltaTime()); }

void MonoParallax::UpdateView(float speed, float deltaTime) {
    const float rootX = GetTransform().GetPosition().x;
    for (const auto& layerHandle : Layers) {
        const ParallaxLayer* layer = layerHandle.Get();
        if (layer == nullptr || layer->Speed == 0) continue;
        const float a = layer->ObjectLength;
        // The length counts empty handles too, so a lost segment leaves a gap and the others keep
        // their spacing.
        const float length = a * static_cast<float>(layer->ParallaxObjects.size());
        const float step = deltaTime * speed * layer->Speed;
        // Segments share a parent as a rule: its matrix is worked out once for the row, and each
        // segment moves in its parent's space (world x through the matrix's first row).
        const engine::scene::Transform* sharedParent = nullptr;
        glm::mat4 toWorld(1.0F);
        glm::vec3 localStep(0.0F);
        glm::vec3 localLength(0.0F);
        for (const auto& objectHandle : layer->ParallaxObjects) {
            engine::scene::SceneObject* object = objectHandle.Get();
            if (object == nullptr) continue;
            engine::scene::Transform& transform = object->GetTransform();
            const engine::scene::Transform* parent = transform.GetParent();
            if (parent == nullptr) {
                glm::vec3 position = transform.GetPosition();
                position.x += step;
                // With three segments of length 10 and the root at x 0, a segment moving right
                // that reaches 20 jumps back by 30 to -10. For a negative layer speed it is
                // mirrored: at -20 it jumps to 10.
                if (layer->Speed > 0 && rootX <= position.x + a - length) {
                    position.x -= length;
                } else if (layer->Speed < 0 && rootX >= position.x + length - a) {
                    position.x += length;
                }
                transform.SetPosition(position);
                continue;
            }
            // Worked out again whenever the parent differs from the previous segment's, so a row
            // with mixed parents still moves correctly.
            if (parent != sharedParent) {
                sharedParent = parent;
                toWorld = parent->GetLocalToWorldMatrix();
                // Only the 3x3 part is inverted because a step is a direction and must not pick up
                // the parent's position. Under a parent scaled by 2, a world step of 1 becomes a
                // local step of 0.5.
                const glm::mat3 toLocal = glm::inverse(glm::mat3(toWorld));
                localStep = toLocal * glm::vec3(step, 0.0F, 0.0F);
                localLength = toLocal * glm::vec3(length, 0.0F, 0.0F);
            }
            glm::vec3 local = transform.GetLocalPosition() + localStep;
            // World x after the step, so the wrap test below matches the one for segments without
            // a parent.
            const float x = toWorld[0][0] * local.x + toWorld[1][0] * local.y + toWorld[2][0] * local.z + toWorld[3][0];
            if (layer->Speed > 0 && rootX <= x + a - length) {
                local -= localLength;
            } else if (layer->Speed < 0 && rootX >= x + length - a) {
                local += localLength;
            }
            transform.SetLocalPosition(local);
        }
    }
}

} // namespace Core::Parallaxes
