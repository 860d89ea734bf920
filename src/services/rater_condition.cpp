/*
 * Supplies the parts of a condition that do not depend on its value type: operator names, value
 * texts and the verdict. The condition template reduces its two values to an order of -1, 0 or 1,
 * and Holds turns that order into a yes or no.
 */
#include "services/rater_condition.h"

#include "core/text_form.h"

std::string_view ConditionOperatorName(ConditionOperator op) {
  switch (op) {
    case ConditionOperator::Equal: return "Equal";
    case ConditionOperator::NotEqual: return "NotEqual";
    case ConditionOperator::LessThan: return "LessThan";
    case ConditionOperator::LEqualThan: return "LEqualThan";
    case ConditionOperator::GreaterThan: return "GreaterThan";
    case ConditionOperator::GEqualThan: return "GEqualThan";
  }
  return "?";
}

namespace rater_detail {

std::string TextOf(int32_t value) { return TextForm::Of(value); }
std::string TextOf(bool value) { return value ? "True" : "False"; }

// The order is the game value against the target: game 3 and target 5 give -1, so LessThan holds
// and GEqualThan does not.
bool Holds(ConditionOperator op, int order) {
  switch (op) {
    case ConditionOperator::Equal: return order == 0;
    case ConditionOperator::NotEqual: return order != 0;
    case ConditionOperator::LessThan: return order < 0;
    case ConditionOperator::LEqualThan: return order <= 0;
    case ConditionOperator::GreaterThan: return order > 0;
    case ConditionOperator::GEqualThan: return order >= 0;
  }
  // Reached only by a value outside the enumeration, which therefore never satisfies a condition.
  return false;
}

}  // namespace rater_detail
