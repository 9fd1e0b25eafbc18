/*
 * Gives a progress value as a float through a read-only call.
 */
#pragma once

namespace Common::Times {

class IGetProgress {
public:
    virtual ~IGetProgress() = default;
    [[nodiscard]] virtual float GetProgress() const = 0;
};

} // namespace Common::Times
