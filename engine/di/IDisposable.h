#pragma once

namespace engine::di {

// Called when the container is disposed, before services are destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine::di
