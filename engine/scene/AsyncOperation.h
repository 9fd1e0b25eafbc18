#pragma once

namespace engine::scene {

// Progress of a scene or asset operation that completes over frames.
class AsyncOperation {
public:
    [[nodiscard]] bool IsDone() const { return _done; }

private:
    friend class SceneManager;
    bool _done = false;
};

} // namespace engine::scene
