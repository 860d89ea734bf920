/*
 * Reads an integer preference and clamps the result, default included: default 9 within 0..5 gives
 * 5.
 */
#include "core/prefs_helper.h"

#include "engine/math/scalar.h"
#include "engine/assets/preferences.h"

int32_t PrefsHelper::GetIntClamped(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
  return engine::math::Clamp(engine::Preferences::GetInt(key, defaultValue), min, max);
}
