#pragma once

namespace Common::Configs {

// Debug switches of the shipped build.
struct DebugConfig {
    // Every battle action that starts writes one log line.
    bool IsDebugBattleActions = true;
    // The board's hint search logs each candidate placement.
    bool IsDebugHintContacts = true;
    bool IsOftenSave = true;

    template <class V>
    void Fields(V& v) {
        v("IsDebugBattleActions", IsDebugBattleActions);
        v("IsDebugHintContacts", IsDebugHintContacts);
        v("IsOftenSave", IsOftenSave);
    }
};

} // namespace Common::Configs
