#pragma once
#include "Common/Formats/EnumValue.h"
#include "Common/Tweens/ScaleUpData.h"

#include <string>
#include <vector>

namespace Common::Tweens {

// A named pulse of the shared settings.
struct ScaleUpObjectInfo {
    std::string Id;
    ScaleUpData Data;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Data", Data);
    }
};

// The game's scale pulses: a default one and named ones, picked by key.
struct ScaleUpSettings {
    ScaleUpData DefaultData;
    std::vector<ScaleUpObjectInfo> ScaleUpDataTypes;

    // The data of the first entry whose Id equals the key exactly, else DefaultData.
    [[nodiscard]] const ScaleUpData& GetScaleUpData(const Formats::ScaleUpDataType& type) const {
        for (const auto& info : ScaleUpDataTypes) {
            if (info.Id == type.Value) return info.Data;
        }
        return DefaultData;
    }

    template <class V>
    void Fields(V& v) {
        v("DefaultData", DefaultData);
        v("ScaleUpDataTypes", ScaleUpDataTypes);
    }
};

} // namespace Common::Tweens
