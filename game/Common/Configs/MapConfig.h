#pragma once
#include <string>

namespace Common::Configs {

// A scene to load, by name.
struct MapConfig {
    std::string SceneName;

    template <class V>
    void Fields(V& v) {
        v("SceneName", SceneName);
    }
};

} // namespace Common::Configs
