/*
 * Keeps one process-wide screen description, built on first use; SetCurrent overwrites it in place
 * and Current returns a reference to it.
 */
#include "engine/scene/ScreenInfo.h"

namespace engine::scene {

namespace {
ScreenInfo& Storage() {
    static ScreenInfo current;
    return current;
}
} // namespace

const ScreenInfo& ScreenInfo::Current() { return Storage(); }

void ScreenInfo::SetCurrent(const ScreenInfo& info) { Storage() = info; }

} // namespace engine::scene
