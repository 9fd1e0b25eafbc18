#pragma once

namespace engine::di {

// Called every fixed step of game time.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

} // namespace engine::di
