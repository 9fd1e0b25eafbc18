#pragma once

namespace engine::di {

// Called every frame, before the routines run.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace engine::di
