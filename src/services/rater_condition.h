#pragma once
// One condition of the rater: a game value compared with the configured
// target, both read afresh at every question. The target is optional: a
// configuration may give none, or one of another type (an integer condition
// whose target reads "abc"), and such a condition is never satisfied.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class ConditionOperator { Equal = 0, NotEqual = 1, LessThan = 2, LEqualThan = 3, GreaterThan = 4, GEqualThan = 5 };

std::string_view ConditionOperatorName(ConditionOperator op);

class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual bool IsSatisfied() const = 0;
  // "3 [GEqualThan] 5 = False"; a value that cannot be read shows as "null".
  virtual std::string GetDebugString() const = 0;
};

namespace rater_detail {
std::string TextOf(int32_t value);
std::string TextOf(bool value);
// The comparison's verdict on game.CompareTo(target), -1, 0 or 1.
bool Holds(ConditionOperator op, int order);
}  // namespace rater_detail

// T is int32_t or bool (false sorts before true).
template <class T>
class Condition final : public ICondition {
 public:
  using TargetGetter = std::function<std::optional<T>()>;
  using GameGetter = std::function<T()>;

  Condition(TargetGetter target, GameGetter game, ConditionOperator op)
      : targetValueGetter(std::move(target)), gameValueGetter(std::move(game)) {
    SetComparisonOperator(op);
  }

  ConditionOperator ComparisonOperator() const { return comparisonOperator; }
  void SetComparisonOperator(ConditionOperator op) {
    comparisonOperator = op;
    evaluator = [op](int order) { return rater_detail::Holds(op, order); };
  }

  bool IsSatisfied() const override {
    const std::optional<T> game = Game();
    const std::optional<T> target = Target();
    if (!game || !target) return false;
    return evaluator(*game < *target ? -1 : (*target < *game ? 1 : 0));
  }

  std::string GetDebugString() const override {
    const std::optional<T> game = Game();
    const std::optional<T> target = Target();
    return (game ? rater_detail::TextOf(*game) : std::string("null")) + " [" +
           std::string(ConditionOperatorName(comparisonOperator)) + "] " +
           (target ? rater_detail::TextOf(*target) : std::string("null")) + " = " +
           rater_detail::TextOf(IsSatisfied());
  }

 private:
  std::optional<T> Game() const { return gameValueGetter ? std::optional<T>(gameValueGetter()) : std::nullopt; }
  std::optional<T> Target() const { return targetValueGetter ? targetValueGetter() : std::nullopt; }

  TargetGetter targetValueGetter;
  GameGetter gameValueGetter;
  ConditionOperator comparisonOperator = ConditionOperator::Equal;
  std::function<bool(int order)> evaluator;
};
