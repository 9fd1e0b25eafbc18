#pragma once

namespace engine::ecs {

class Systems;

// Base of every system; a system implements any mix of the phase interfaces below.
class IEcsSystem {
public:
    virtual ~IEcsSystem() = default;
};

class IEcsPreInitSystem : public virtual IEcsSystem {
public:
    virtual void PreInit(Systems& systems) = 0;
};

class IEcsInitSystem : public virtual IEcsSystem {
public:
    virtual void Init(Systems& systems) = 0;
};

class IEcsRunSystem : public virtual IEcsSystem {
public:
    virtual void Run(Systems& systems) = 0;
};

class IEcsDestroySystem : public virtual IEcsSystem {
public:
    virtual void Destroy(Systems& systems) = 0;
};

class IEcsPostDestroySystem : public virtual IEcsSystem {
public:
    virtual void PostDestroy(Systems& systems) = 0;
};

} // namespace engine::ecs
