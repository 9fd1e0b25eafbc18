#pragma once

namespace engine::di {

// Called once after the container has built its services.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace engine::di
