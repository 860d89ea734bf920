/*
 * Turns numbers, times, ranks and colours into text, and hexadecimal text back into a colour.
 * Several functions cut a value into whole-number parts and pass them with a pattern to
 * CompositeFormat, with a plain or empty text as the fallback. FormatSeconds, the ordinals and the
 * Roman numerals are put together by hand. IntToPlace depends on StringManager, so calling it can
 * load the start language.
 */
#include "text/format_helper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "text/string_manager.h"

namespace {

// The longest value, "-9223372036854775808", takes 20 characters, so 24 bytes are enough and ec
// needs no check.
std::string Decimal(int64_t value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// Reused by every FormatSeconds call; it never needs more than this.
std::string& SharedBuilder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(10);
    return text;
  }();
  return builder;
}

// The text must be used up to its end, or the parse fails and value keeps what it had. The cast
// loses nothing because HexToColor passes two digits at a time, at most 0xFF.
bool HexByte(std::string_view text, uint8_t& value) {
  unsigned int parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, 16);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = static_cast<uint8_t>(parsed);
  return true;
}

}  // namespace

NumberFormat FormatHelper::MakeNumberFormatter() {
  NumberFormat format = NumberFormat::Invariant();
  format.groupSeparator = " ";
  return format;
}

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const NumberFormat FormatHelper::numberFormatter = FormatHelper::MakeNumberFormatter();

std::string FormatHelper::FormatNumber(int64_t value) {
  return CompositeFormat::FormatValue(value, "n0", numberFormatter).value_or(Decimal(value));
}

// The value is widened before llabs because the magnitude of the lowest int32_t, 2147483648, does
// not fit 32 bits.
std::string FormatHelper::FormatTimeMillis(int32_t timeMillis, bool twoDigitSeconds) {
  // Seconds and milliseconds of a negative time would each carry a sign.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(timeMillis));
  // -5007 splits into 5 and 7, which with two-digit seconds gives "05.007" and then "-05.007".
  const FormatArguments parts{magnitude / 1000, magnitude % 1000};
  const std::string text =
      CompositeFormat::Format(twoDigitSeconds ? "{0:D2}.{1:D3}" : "{0:D1}.{1:D3}", parts).value_or(std::string());
  return timeMillis < 0 ? "-" + text : text;
}

std::string FormatHelper::FormatClock(int32_t seconds) {
  const int64_t t = std::max<int64_t>(seconds, 0);
  // Hours do not wrap at a day: 90000 gives "25:00:00". For 3725 the parts are 1, 62 % 60 = 2 and
  // 5.
  const FormatArguments parts{t / 3600, t / 60 % 60, t % 60};
  return CompositeFormat::Format("{0:D2}:{1:D2}:{2:D2}", parts).value_or(std::string());
}

std::string FormatHelper::FormatSeconds(float seconds) {
  // The float's whole part, kept within a 32-bit count as the game's times are.
  int64_t t = 0;
  if (std::isfinite(seconds)) {
    // Truncation goes towards zero, so -0.5 becomes 0 and gets no minus sign.
    const double whole = std::trunc(static_cast<double>(seconds));
    // The clamp comes before the cast because converting an out-of-range floating value to an
    // integer is undefined.
    t = static_cast<int64_t>(std::clamp(whole, -2147483648.0, 2147483647.0));
  } else if (std::isinf(seconds)) {
    t = seconds < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  std::string& out = SharedBuilder();
  out.clear();
  if (t < 0) {
    out += '-';
    t = -t;
  }
  // The seconds left within the hour: 3725 leaves 125 and reads "01:02:05", while 65 has no hour
  // part and reads "1:05".
  const int64_t r = t % 3600;
  if (t >= 3600) {
    // 35999 is the last second before ten hours, so the hours get a leading zero up to there.
    if (t <= 35999) out += '0';
    out += Decimal(t / 3600);
    out += ':';
    if (r < 600) out += '0';
  }
  out += Decimal(r / 60);
  out += ':';
  if (r % 60 <= 9) out += '0';
  out += Decimal(r % 60);
  // Returns a copy, so the next call may clear the builder.
  return out;
}

std::string FormatHelper::IntToOrdinal(int32_t n) {
  const std::string number = Decimal(n);
  if (n < 1) return number;
  // The teens are tested before the last digit: 111 gives "111th", though 121 gives "121st".
  if (n % 100 >= 11 && n % 100 <= 13) return number + "th";
  switch (n % 10) {
    case 1: return number + "st";
    case 2: return number + "nd";
    case 3: return number + "rd";
    default: return number + "th";
  }
}

std::string FormatHelper::IntToPlace(int32_t n) {
  if (n < 1) return Decimal(n);
  const char* id = "place_th";
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) id = "place_st";
    else if (n % 10 == 2) id = "place_nd";
    else if (n % 10 == 3) id = "place_rd";
  }
  // Has is asked first because Get would answer a missing id with its marker text instead of
  // failing.
  return StringManager::Has(id) ? StringManager::Get(id, n) : IntToOrdinal(n);
}

std::string FormatHelper::IntToRoman(int32_t n) {
  static constexpr std::array<const char*, 9> numerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  return n >= 1 && n <= 9 ? numerals[static_cast<size_t>(n - 1)] : "X";
}

// Alpha is dropped, so a colour sent through here and back through HexToColor comes out opaque.
std::string FormatHelper::ColorToHex(engine::ByteColor color) {
  const FormatArguments channels{color.r, color.g, color.b};
  return CompositeFormat::Format("{0:X2}{1:X2}{2:X2}", channels).value_or(std::string());
}

engine::Color FormatHelper::HexToColor(std::string_view text) {
  const engine::Color black = engine::Color::Black();
  // The length check also keeps the substr offsets below within the text.
  if (text.size() != 6 && text.size() != 8) return black;
  // from_chars would take a sign or stop early; only hexadecimal digits count.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return black;
  uint8_t r = 0, g = 0, b = 0, a = 255;
  if (!HexByte(text.substr(0, 2), r) || !HexByte(text.substr(2, 2), g) || !HexByte(text.substr(4, 2), b) ||
      (text.size() == 8 && !HexByte(text.substr(6, 2), a)))
    return black;
  return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
