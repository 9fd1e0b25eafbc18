#pragma once
#include <functional>

namespace Common::Times {

class IGetProgress {
public:
    virtual ~IGetProgress() = default;
    [[nodiscard]] virtual float GetProgress() const = 0;
};

// A count-up timer its owner advances by hand; it clears itself and calls back once on the
// update that reaches the maximum.
class WaitTimeLogic final : public IGetProgress {
public:
    void Start() { _isWait = true; }
    void SetMaxWaitTime(float seconds) { _maxWaitTime = seconds; }
    void SetIsWait(bool isWait) { _isWait = isWait; }
    void Clear() {
        _isWait = false;
        _currentWaitTime = 0;
        _maxWaitTime = 0;
    }

    // Share of the wait done while running, else 0. A running wait of no length counts as done.
    [[nodiscard]] float GetProgress() const override {
        if (!_isWait) return 0;
        if (_maxWaitTime <= 0) return 1;
        return _currentWaitTime / _maxWaitTime;
    }

    // False when not running; otherwise adds the delta, ends the wait when due and returns true.
    bool TryUpdateWait(float delta, const std::function<void()>& onWaitEnded = {}) {
        if (!_isWait) return false;
        _currentWaitTime += delta;
        if (_maxWaitTime <= _currentWaitTime) {
            Clear();
            if (onWaitEnded) onWaitEnded();
        }
        return true;
    }

    [[nodiscard]] float CurrentWaitTime() const { return _currentWaitTime; }
    [[nodiscard]] float MaxWaitTime() const { return _maxWaitTime; }
    [[nodiscard]] bool IsWait() const { return _isWait; }

private:
    float _maxWaitTime = 0;
    float _currentWaitTime = 0;
    bool _isWait = false;
};

} // namespace Common::Times
