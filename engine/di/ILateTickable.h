#pragma once

namespace engine::di {

// Called every frame, after the routines have run.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

} // namespace engine::di
