#pragma once
// Number, colour and random helpers, and the text forms of saved records.
// Every parser here takes text that came from outside (a save, a resource): it
// never throws, and a bad piece is logged and reported to the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/text_form.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

class Helper {
 public:
  // (x - min) / (max - min), not clamped.
  static float ProgressWithinBounds(float x, float min, float max);
  // The same with x first clamped into min..max; 0 for an empty band.
  static float ProgressWithinBoundsClamped(float x, float min, float max);
  // a + (b - a) * t, t not clamped.
  static float ULerp(float a, float b, float t);
  static engine::Vector3 ULerp(const engine::Vector3& a, const engine::Vector3& b, float t);

  // Steps past one end come back in at the other: one past max is min.
  static int32_t ClampRepeat(int32_t value, int32_t min, int32_t max);
  // Steps between two slots of a ring of `count`.
  static int32_t CyclicDistance(int32_t a, int32_t b, int32_t count);
  // Rounds to a multiple of step, leaning away from zero: a remainder above a
  // third of the step goes up (47, 44 -> 50; 43 -> 40 for step 10). A step of 0
  // only rounds to the nearest integer.
  static int32_t RoundTo(float value, int32_t step);
  // 2^n (1 for n <= 0), wrapping like 32-bit arithmetic past 2^30.
  static int32_t NthPowerOfTwo(int32_t n);

  // 0xRRGGBB.
  static engine::Color ColorFromInt(int32_t c);
  static int32_t IntFromColor(const engine::Color& color);

  // 1 outside a..d, falling linearly to m between a and b, m from b to c,
  // rising back to 1 between c and d.
  static float GetInwardTaperedValue(float x, float a, float b, float c, float d, float m);
  // Normal distribution by Box-Muller over two draws of engine::Random. Always
  // finite for finite arguments; the mean itself for a deviation of 0.
  static double GetGaussianRandom(float mean, float deviation);

  // A whole decimal 32-bit number (optional sign, surrounding blanks allowed), or none.
  static std::optional<int32_t> TryParseNullableInt(std::string_view text);
  // from, from + 1, ..., to - 1.
  static std::vector<int32_t> GetOrderedIntList(int32_t from, int32_t to);

  // One value per character: its code minus that of '0' (digits give 0..9).
  static std::vector<int32_t> ParseStringToIntArray(std::string_view text);
  // Pieces between separators as decimal numbers. Empty text is an empty list;
  // any bad piece (an empty one included) gives none, with an error logged.
  static std::optional<std::vector<int32_t>> ParseStringToIntArray(std::string_view text, char separator);
  static std::string IntArrayToString(const std::vector<int32_t>& values, std::string_view separator);
  // True for '1', false for any other character.
  static std::vector<bool> ParseStringToBoolArray(std::string_view text);
  static std::string BoolArrayToString(const std::vector<bool>& values);

  // Flat dictionary text: key, sep, value, sep, ... The first occurrence of a key
  // wins and a last unpaired piece is dropped.
  static OrderedDictionary<std::string, std::string> ParseStringToDictionary(std::string_view text,
                                                                            char separator);
  // Keys and values must not contain the separator: there is no escaping.
  template <class Dictionary>
  static std::string DictionaryToString(const Dictionary& dictionary, char separator) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
      text += TextForm::Of(key);
      text += separator;
      text += TextForm::Of(value);
      text += separator;
    }
    if (!text.empty()) text.pop_back();
    return text;
  }

  // key + " => " + value + "\n" per entry; empty for a null dictionary.
  template <class Dictionary>
  static std::string PrintDictionary(const Dictionary& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
      text += TextForm::Of(key);
      text += " => ";
      text += TextForm::Of(value);
      text += '\n';
    }
    return text;
  }
  template <class Dictionary>
  static std::string PrintDictionary(const Dictionary* dictionary) {
    return dictionary ? PrintDictionary(*dictionary) : std::string();
  }
};
