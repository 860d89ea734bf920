/*
 * Computes small numeric results and converts numbers, colours and lists to and from text, keeping
 * no state of its own between calls. Text without separators is read through ForEachCodePoint, one
 * value per character; separated text is cut by StringExtensions::Split. The whole-number range
 * helpers widen to 64 bits before they add or subtract, so values near the int limits do not
 * overflow on the way.
 */
#include "core/helper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/math/scalar.h"
#include "engine/world/random.h"

namespace {

// Code points of UTF-8 text; a byte that starts no valid sequence counts as one.
template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    uint32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF7) {
      length = 4;
      code = lead & 0x07u;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xC0 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1Fu;
    }
    // Each continuation byte adds six bits: C3 A9 starts with code 3 and becomes (3 << 6) | 0x29 =
    // 0xE9. A cut-off or broken sequence falls back to its lead byte alone, and the bytes after it
    // are read afresh.
    if (length > 1) {
      bool valid = i + length <= text.size();
      for (size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        valid = (next & 0xC0u) == 0x80u;
        code = (code << 6) | (next & 0x3Fu);
      }
      if (!valid) {
        length = 1;
        code = lead;
      }
    }
    visit(code);
    i += length;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Casting a float outside the int range is undefined in C++, so NaN gives 0 and the ends saturate.
// The upper test uses >= because 2147483647 rounds to 2147483648 as a float.
int32_t TruncToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(f);
}

}  // namespace

// Not clamped: in the band 10 to 20, 15 gives 0.5 and 25 gives 1.5. The bounds must differ.
float Helper::ProgressWithinBounds(float x, float min, float max) { return (x - min) / (max - min); }

float Helper::ProgressWithinBoundsClamped(float x, float min, float max) {
  // An empty band has no inside to measure: report its start rather than 0/0.
  if (max == min) return 0;
  return ProgressWithinBounds(engine::math::Clamp(x, min, max), min, max);
}

// t is not clamped, so 1.5 between 0 and 10 gives 15.
float Helper::ULerp(float a, float b, float t) { return a + (b - a) * t; }

engine::Vector3 Helper::ULerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
  return a + (b - a) * t;
}

// Both bounds belong to the range: in 0 to 4, 5 becomes 0 and -1 becomes 4. The value is shifted
// by one span at most, so it must lie no further than one span outside.
int32_t Helper::ClampRepeat(int32_t value, int32_t min, int32_t max) {
  const int64_t v = value, lo = min, hi = max;
  if (lo == hi) return max;
  if (v > hi) return static_cast<int32_t>(v + lo - hi - 1);
  if (v < lo) return static_cast<int32_t>(v + hi - lo + 1);
  return value;
}

// The shorter way round a ring of count places: from 1 to 9 of 10 the direct way is 8 and the way
// around is 2, so the result is 2.
int32_t Helper::CyclicDistance(int32_t a, int32_t b, int32_t count) {
  if (a == b) return 0;
  const int64_t direct = std::abs(static_cast<int64_t>(a) - b);
  const int64_t around = std::abs(static_cast<int64_t>(count) - direct);
  return static_cast<int32_t>(std::min(direct, around));
}

int32_t Helper::RoundTo(float value, int32_t step) {
  const int64_t r = engine::math::RoundToInt(value);
  if (step == 0) return static_cast<int32_t>(r);
  const int64_t s = step;
  const int64_t m = r % s;  // sign of r
  if (m == 0) return static_cast<int32_t>(r);
  // Rounds away from zero once the remainder exceeds a third of the step, not half. With step 10
  // the limit is 3: 13 gives 10, 14 gives 20 and -14 gives -20.
  if (std::abs(m) > s / 3) return static_cast<int32_t>(r >= 1 ? r - m + s : r - m - s);
  return static_cast<int32_t>(r - m);
}

int32_t Helper::NthPowerOfTwo(int32_t n) {
  uint32_t result = 1;
  // Stops once the bit has been shifted out, so n of 32 or more gives 0 without a long loop. A
  // negative n gives 1, and 31 gives the lowest int.
  for (int32_t i = 0; i < n && result != 0; ++i) result <<= 1;
  return static_cast<int32_t>(result);
}

// Reads red, green and blue from the high byte down: 16744448 gives 255, 128 and 0 before the
// division. Alpha is always 1.
engine::Color Helper::ColorFromInt(int32_t c) {
  const int32_t red = c / 65536;
  const int32_t green = c / 256 - red * 256;
  const int32_t blue = c % 256;
  return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
          static_cast<float>(blue) / 255.0f, 1.0f};
}

// Channels are truncated, not rounded, so 0.5 becomes 127; alpha is not stored.
int32_t Helper::IntFromColor(const engine::Color& color) {
  const int64_t value = static_cast<int64_t>(TruncToInt(color.r * 255.0f)) * 65536 +
                        static_cast<int64_t>(TruncToInt(color.g * 255.0f)) * 256 +
                        TruncToInt(color.b * 255.0f);
  return static_cast<int32_t>(value);
}

// Falls from 1 at a to m at b, stays at m until c and climbs back to 1 at d. With 0, 10, 20, 30
// and m = 0.5, both x = 5 and x = 25 give 0.75. The points must be in ascending order.
float Helper::GetInwardTaperedValue(float x, float a, float b, float c, float d, float m) {
  if (x < b) return 1 - (1 - m) * ProgressWithinBoundsClamped(x, a, b);
  if (x < c) return m;
  return m + (1 - m) * ProgressWithinBoundsClamped(x, c, d);
}

double Helper::GetGaussianRandom(float mean, float deviation) {
  // ln(0) is infinite: a first draw of exactly 0 is drawn again. The engine
  // gives 0 once in millions of draws, so a few tries always suffice; the mean
  // is the answer if the generator is broken.
  double u1 = engine::Random::Fraction();
  for (int tries = 0; u1 <= 0 && tries < 16; ++tries) u1 = engine::Random::Fraction();
  const double u2 = engine::Random::Fraction();
  if (u1 <= 0 || deviation == 0) return mean;
  // The Box-Muller transform: two uniform draws make one normally distributed value, which is then
  // scaled by the deviation and moved to the mean.
  return static_cast<double>(mean) + static_cast<double>(deviation) * std::sqrt(-2.0 * std::log(u1)) *
                                         std::sin(2.0 * std::numbers::pi * u2);
}

std::optional<int32_t> Helper::TryParseNullableInt(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus, so the plus is removed by hand; without the inner check
  // "+-5" would pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters, as in "12a"; a number outside the int range sets ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::vector<int32_t> Helper::GetOrderedIntList(int32_t from, int32_t to) {
  std::vector<int32_t> list;
  if (from >= to) return list;
  list.reserve(static_cast<size_t>(static_cast<int64_t>(to) - from));
  // The end is left out: 2 to 5 gives 2, 3, 4.
  for (int64_t i = from; i < to; ++i) list.push_back(static_cast<int32_t>(i));
  return list;
}

std::vector<int32_t> Helper::ParseStringToIntArray(std::string_view text) {
  std::vector<int32_t> values;
  // "102" gives 1, 0, 2. Characters are not checked, so a non-digit gives its distance from '0':
  // 'A' gives 17.
  ForEachCodePoint(text, [&](uint32_t code) { values.push_back(static_cast<int32_t>(code) - '0'); });
  return values;
}

std::optional<std::vector<int32_t>> Helper::ParseStringToIntArray(std::string_view text, char separator) {
  std::vector<int32_t> values;
  // Empty text is a valid empty list, distinct from the nullopt that a single bad piece causes for
  // the whole text.
  if (text.empty()) return values;
  for (const std::string_view piece : StringExtensions::Split(text, separator)) {
    const auto value = TryParseNullableInt(piece);
    if (!value) {
      Debug::LogError("Helper.ParseStringToIntArray: '" + std::string(piece) + "' in '" + std::string(text) +
                      "' is not a whole number");
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

std::string Helper::IntArrayToString(const std::vector<int32_t>& values, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += TextForm::Of(values[i]);
  }
  return text;
}

std::vector<bool> Helper::ParseStringToBoolArray(std::string_view text) {
  std::vector<bool> values;
  // Any character other than '1' counts as false and still takes a place in the list.
  ForEachCodePoint(text, [&](uint32_t code) { values.push_back(code == '1'); });
  return values;
}

std::string Helper::BoolArrayToString(const std::vector<bool>& values) {
  std::string text;
  text.reserve(values.size());
  for (bool value : values) text += value ? '1' : '0';
  return text;
}

OrderedDictionary<std::string, std::string> Helper::ParseStringToDictionary(std::string_view text,
                                                                            char separator) {
  OrderedDictionary<std::string, std::string> dictionary;
  if (text.empty()) return dictionary;
  const std::vector<std::string_view> pieces = StringExtensions::Split(text, separator);
  // Pieces alternate between key and value, so "a,1,b,2" offers a with 1, then b with 2. A last
  // key without a value is left out.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2)
    dictionary.TryAdd(std::string(pieces[i]), std::string(pieces[i + 1]));
  return dictionary;
}
