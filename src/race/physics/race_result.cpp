/*
 * Formats a result as one bracketed line of name=value pairs: the integers go through
 * std::to_string, the flag, the speed and the optional times through TextForm.
 */
#include "race/physics/race_result.h"

#include "core/text_form.h"

std::string RaceResult::ToString() const {
  return "[RaceResult: timeMillis=" + std::to_string(timeMillis) + ", perfectShifts=" + std::to_string(perfectShifts) +
         ", perfectStart=" + TextForm::Of(perfectStart) + ", earlyShifts=" + std::to_string(earlyShifts) +
         ", lateShifts=" + std::to_string(lateShifts) + ", finishSpeed=" + TextForm::Of(finishSpeed) +
         ", timeTo60Millis=" + TextForm::Of(timeTo60Millis) + ", timeTo100Millis=" + TextForm::Of(timeTo100Millis) +
         "]";
}
