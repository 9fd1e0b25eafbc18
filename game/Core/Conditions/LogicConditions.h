#pragma once
#include "Core/Conditions/Condition.h"

#include <memory>
#include <utility>
#include <vector>

namespace Core::Conditions {

// True when any entry is; stops at the first true one, so later draws never happen. A missing entry
// is skipped; an empty list gives false.
class Condition_Or final : public Condition {
public:
    Condition_Or() = default;
    explicit Condition_Or(std::vector<std::shared_ptr<Condition>> conditions) : _conditions(std::move(conditions)) {}

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("_conditions", _conditions);
    }

private:
    std::vector<std::shared_ptr<Condition>> _conditions;
};

// True when every entry is; stops at the first false one. A missing entry is skipped; an empty list
// gives true.
class Condition_And final : public Condition {
public:
    Condition_And() = default;
    explicit Condition_And(std::vector<std::shared_ptr<Condition>> conditions) : _conditions(std::move(conditions)) {}

    [[nodiscard]] const std::vector<std::shared_ptr<Condition>>& Conditions() const { return _conditions; }
    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("_conditions", _conditions);
    }

private:
    std::vector<std::shared_ptr<Condition>> _conditions;
};

// True when the inner condition is false; without one it logs "condition is null" and gives false.
class Condition_Not final : public Condition {
public:
    Condition_Not() = default;
    explicit Condition_Not(std::shared_ptr<Condition> condition) : _condition(std::move(condition)) {}

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("_condition", _condition);
    }

private:
    std::shared_ptr<Condition> _condition;
};

// Never true: a branch tuning switches off.
class Condition_False final : public Condition {
public:
    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V&) {}
};

} // namespace Core::Conditions
