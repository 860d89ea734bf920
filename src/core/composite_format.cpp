/*
 * Fills "{index,alignment:specifier}" items in a format string with formatted arguments. Format
 * parses each item and hands its argument to FormatValue, which picks the shortest form, a
 * standard letter format or a custom pattern. Finite numbers, except in hexadecimal, first become
 * a Digits value, so rounding and layout work on decimal digits and not on floating-point
 * arithmetic. Rounding has to come before layout, because a carry can add a digit and a value
 * rounded to zero loses its sign. A malformed item or refused specifier travels up as nullopt, and
 * Format then returns no partial text.
 */
#include "core/composite_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/world/utf8.h"

namespace {

constexpr int kMaxPrecision = 99;
// Alignment wider than this is a malformed item, not a request for megabytes.
constexpr int kMaxAlignment = 100000;

// A decimal number as digits: value = 0.d1 d2 d3 ... x 10^point, without
// leading or trailing zeros. No digits is zero.
struct Digits {
  bool negative = false;
  std::string digits;
  // Position of the decimal point relative to the first digit: 123 is "123" with point 3, 1200 is
  // "12" with point 4, and 0.05 is "5" with point -1.
  int point = 0;

  bool IsZero() const { return digits.empty(); }
};

// Restores the Digits invariant after digits were read or changed. "00120" with point 3 becomes
// "12" with point 1, both meaning 1.2. Dropping a leading zero moves the point, dropping a
// trailing one does not. The negative flag survives on zero, which is why Signed tests IsZero as
// well.
void Normalise(Digits& d) {
  const size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, first);
  d.point -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Digits FromMagnitude(uint64_t magnitude, bool negative) {
  Digits d;
  d.negative = negative;
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  d.digits.assign(buffer, end);
  d.point = static_cast<int>(d.digits.size());
  Normalise(d);
  return d;
}

// Parses to_chars' scientific form "d.ddde+XX".
Digits FromScientific(std::string_view text, bool negative) {
  Digits d;
  d.negative = negative;
  const size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  for (char c : mantissa)
    if (c != '.') d.digits += c;
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  // from_chars accepts a leading minus but not a plus.
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // The scientific form has one digit before its point, while Digits has none: "1.25e+02" gives
  // "125" with point 3.
  d.point = exponent + 1;
  Normalise(d);
  return d;
}

// Every digit of a finite double. x = f 2^e with f below 1 and 53 bits, so
// its exact decimal expansion ends within 53 - e places after the point.
Digits ExactOf(double value) {
  int exponent = 0;
  std::frexp(value, &exponent);
  // 1074 places are enough for the smallest subnormal double, 2^-1074. Large values would give a
  // negative count, which the clamp turns into 0.
  const int decimals = std::clamp(53 - exponent, 0, 1074);
  // Up to 309 whole digits, the point, and the decimals.
  std::array<char, 1500> buffer;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::fixed, decimals);
  if (ec != std::errc()) return {};
  Digits d;
  d.negative = std::signbit(value);
  const std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
  const size_t point = text.find('.');
  // With zero decimals to_chars writes no point, so the whole text is the integer part.
  d.point = static_cast<int>(point == std::string_view::npos ? text.size() : point);
  for (char c : text)
    if (c != '.') d.digits += c;
  Normalise(d);
  return d;
}

// The fewest digits that read back as the same value.
template <class T>
Digits ShortestOf(T value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific);
  if (ec != std::errc()) return {};
  return FromScientific(std::string_view(buffer, end - buffer), std::signbit(value));
}

bool IsInteger(const FormatArgument& v) {
  return v.kind == FormatArgument::Kind::Signed || v.kind == FormatArgument::Kind::Unsigned;
}

Digits ExactDigits(const FormatArgument& v) {
  switch (v.kind) {
    case FormatArgument::Kind::Signed: {
      const bool negative = v.signedValue < 0;
      // Negating in unsigned arithmetic also gives the right magnitude for the lowest int64_t,
      // whose positive counterpart does not fit the signed type.
      const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(v.signedValue)
                                          : static_cast<uint64_t>(v.signedValue);
      return FromMagnitude(magnitude, negative);
    }
    case FormatArgument::Kind::Unsigned: return FromMagnitude(v.unsignedValue, false);
    case FormatArgument::Kind::Single:
    case FormatArgument::Kind::Double: return ExactOf(v.floating);
    case FormatArgument::Kind::Text: break;
  }
  return {};
}

// Keeps the first `keep` digits, ties away from zero.
void RoundAt(Digits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // A negative count means that the first digit lies at least one place below the last kept one,
  // so the result is zero: 0.05 to no decimals has point -1. A count of 0 goes on, since 0.6 must
  // still round up to 1.
  if (keep < 0) {
    d.digits.clear();
    Normalise(d);
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  Normalise(d);
}

// The digits to keep are those before the point plus the decimals: 123.456 to two decimals keeps 3
// + 2 digits, giving 123.46. As floating values arrive with their exact digits, the double 2.675,
// stored slightly below that, rounds to 2.67.
void RoundToDecimals(Digits& d, int decimals) {
  if (!d.IsZero()) RoundAt(d, d.point + decimals);
}

// Empty for values below 1, so that each caller decides whether a zero is shown. Zeros trimmed by
// Normalise are put back here: "12" with point 4 gives "1200".
std::string IntegerPart(const Digits& d) {
  if (d.point <= 0) return {};
  std::string text = d.digits.substr(0, std::min<size_t>(static_cast<size_t>(d.point), d.digits.size()));
  if (static_cast<int>(text.size()) < d.point) text.append(static_cast<size_t>(d.point) - text.size(), '0');
  return text;
}

std::string FractionPart(const Digits& d, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Places outside the stored digits are zeros. For 0.05 (point -1) the first place looks at
    // index -1 and gives '0', the second at index 0 and gives '5'.
    const int at = d.point + i;
    text += at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(at)] : '0';
  }
  return text;
}

std::string Grouped(const std::string& digits, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come, so groups are aligned from the right: seven digits get
    // separators before the second and the fifth.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

// Pass the digits after rounding: -0.001 shown with two decimals has become zero by then and
// prints without a minus.
std::string Signed(const Digits& d, std::string text, const NumberFormat& nf) {
  return d.negative && !d.IsZero() ? nf.negativeSign + text : text;
}

// Takes its digits by value because rounding changes them, and the sign is then decided on the
// rounded copy.
std::string Fixed(Digits d, int decimals, bool group, const NumberFormat& nf) {
  RoundToDecimals(d, decimals);
  std::string whole = IntegerPart(d);
  if (whole.empty()) whole = "0";
  std::string text = group ? Grouped(whole, nf.groupSeparator) : whole;
  if (decimals > 0) text += nf.decimalSeparator + FractionPart(d, decimals);
  return Signed(d, std::move(text), nf);
}

std::string ExponentText(int exponent, char letter, int minDigits, bool alwaysSign) {
  std::string text(1, letter);
  if (exponent < 0) text += '-';
  else if (alwaysSign) text += '+';
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return text + digits;
}

std::string Scientific(Digits d, int decimals, char letter, const NumberFormat& nf) {
  // One digit stands before the separator, hence decimals + 1. The exponent is read only after
  // rounding, because a carry can raise it: 9.996 with two decimals becomes 1.00E+001.
  RoundAt(d, decimals + 1);
  const int exponent = d.IsZero() ? 0 : d.point - 1;
  std::string text(1, d.IsZero() ? '0' : d.digits[0]);
  if (decimals > 0) {
    text += nf.decimalSeparator;
    for (int i = 1; i <= decimals; ++i)
      text += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
  }
  return Signed(d, text + ExponentText(exponent, letter, 3, true), nf);
}

// Digits already rounded to what should show; scientific from `threshold` on.
std::string General(const Digits& d, int threshold, char letter, const NumberFormat& nf) {
  if (d.IsZero()) return "0";
  const int exponent = d.point - 1;
  std::string text;
  // Small values switch below an exponent of -4: 0.0001 stays as it is, 0.00001 becomes 1E-05.
  // With a threshold of 15, 1e15 is the first power of ten in scientific form.
  if (exponent >= threshold || exponent < -4) {
    text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += nf.decimalSeparator + d.digits.substr(1);
    text += ExponentText(exponent, letter, 2, true);
  } else {
    text = IntegerPart(d);
    if (text.empty()) text = "0";
    // Digits to the right of the point, including zeros directly after it: 0.05 has one digit and
    // point -1, so two places. Zero or less means a whole number.
    const int decimals = static_cast<int>(d.digits.size()) - d.point;
    if (decimals > 0) text += nf.decimalSeparator + FractionPart(d, decimals);
  }
  return Signed(d, std::move(text), nf);
}

// Returns nullopt for integers, text and finite values, which tells FormatValue to carry on with
// ordinary formatting.
std::optional<std::string> NonFinite(const FormatArgument& v, const NumberFormat& nf) {
  if (v.kind != FormatArgument::Kind::Single && v.kind != FormatArgument::Kind::Double) return std::nullopt;
  if (std::isnan(v.floating)) return nf.nanSymbol;
  if (std::isinf(v.floating)) return v.floating < 0 ? nf.negativeInfinitySymbol : nf.positiveInfinitySymbol;
  return std::nullopt;
}

std::string Hexadecimal(const FormatArgument& v, int precision, bool upper) {
  uint64_t bits = v.unsignedValue;
  if (v.kind == FormatArgument::Kind::Signed) {
    bits = static_cast<uint64_t>(v.signedValue);
    // Cuts the sign extension down to the argument's own width, so a 32-bit -1 gives eight F
    // digits instead of sixteen. The test for 64 is needed because shifting a 64-bit value by 64
    // is undefined.
    if (v.bits < 64) bits &= (uint64_t{1} << v.bits) - 1;
  }
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
  std::string text(buffer, end);
  if (upper) std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'a' ? c - 32 : c; });
  if (static_cast<int>(text.size()) < precision) text.insert(0, static_cast<size_t>(precision) - text.size(), '0');
  return text;
}

std::string ShortestGeneral(const FormatArgument& v, char letter, const NumberFormat& nf) {
  switch (v.kind) {
    case FormatArgument::Kind::Single: return General(ShortestOf(static_cast<float>(v.floating)), 7, letter, nf);
    case FormatArgument::Kind::Double: return General(ShortestOf(v.floating), 15, letter, nf);
    // Integers never switch to scientific form here, since no exponent reaches INT_MAX.
    default: return General(ExactDigits(v), INT_MAX, letter, nf);
  }
}

// Expects an ASCII letter, as ParseStandard guarantees, and a precision of -1 when none was given.
// Letters outside the switch, and D or X on a non-integer, yield nullopt. The case of the letter
// shows up only in hexadecimal digits and the exponent letter.
std::optional<std::string> Standard(const FormatArgument& v, char letter, int precision, const NumberFormat& nf) {
  const bool upper = letter >= 'A' && letter <= 'Z';
  const bool integer = IsInteger(v);
  switch (upper ? letter : static_cast<char>(letter - 32)) {
    case 'D': {
      if (!integer) return std::nullopt;
      Digits d = ExactDigits(v);
      std::string whole = IntegerPart(d);
      // Zero has an empty integer part, so at least one digit is forced. The sign is added after
      // padding and does not count: -5 with D3 gives -005.
      if (static_cast<int>(whole.size()) < std::max(precision, 1))
        whole.insert(0, static_cast<size_t>(std::max(precision, 1)) - whole.size(), '0');
      return Signed(d, whole, nf);
    }
    case 'X':
      if (!integer) return std::nullopt;
      return Hexadecimal(v, precision, upper);
    case 'F': return Fixed(ExactDigits(v), precision < 0 ? nf.numberDecimalDigits : precision, false, nf);
    case 'N': return Fixed(ExactDigits(v), precision < 0 ? nf.numberDecimalDigits : precision, true, nf);
    case 'P': {
      Digits d = ExactDigits(v);
      // Moving the point two places multiplies by 100 without any rounding error; zero must keep
      // point 0.
      if (!d.IsZero()) d.point += 2;
      return Fixed(d, precision < 0 ? nf.numberDecimalDigits : precision, true, nf) + " " + nf.percentSymbol;
    }
    case 'E': return Scientific(ExactDigits(v), precision < 0 ? 6 : precision, upper ? 'E' : 'e', nf);
    case 'G': {
      const char e = upper ? 'E' : 'e';
      // G0 is treated like a plain G. A positive precision counts significant digits and also
      // serves as the threshold: 1234 with G2 rounds to 1200 and prints as 1.2E+03.
      if (precision <= 0) return ShortestGeneral(v, e, nf);
      Digits d = ExactDigits(v);
      RoundAt(d, precision);
      return General(d, precision, e, nf);
    }
    case 'R': return ShortestGeneral(v, upper ? 'E' : 'e', nf);
    default: return std::nullopt;
  }
}

// ---- Custom patterns ----

std::vector<std::string_view> Sections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

// What one section asks for, collected before output starts, because the first digit place can
// only be filled once the total number of places is known.
struct PatternFacts {
  int integerPlaces = 0;
  int fractionPlaces = 0;
  int firstIntegerZero = -1;  // index among integer places
  int lastFractionZero = -1;  // index among fraction places
  int percents = 0;
  int scaling = 0;  // commas just before the point: each divides by 1000
  bool grouping = false;
};

// Calls visit(char, literalText) for each piece: a pattern character, or 0
// with the literal text it stands for.
template <class Visit>
void WalkPattern(std::string_view section, Visit visit) {
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\') {
      if (i + 1 < section.size()) visit(0, section.substr(++i, 1));
    } else if (c == '\'' || c == '"') {
      const size_t close = section.find(c, i + 1);
      const size_t end = close == std::string_view::npos ? section.size() : close;
      visit(0, section.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
      visit(c, std::string_view());
    } else {
      visit(0, section.substr(i, 1));
    }
  }
}

PatternFacts Analyse(std::string_view section) {
  PatternFacts facts;
  bool afterPoint = false;
  int pendingCommas = 0;
  WalkPattern(section, [&](char c, std::string_view) {
    if (c == '0' || c == '#') {
      if (afterPoint) {
        if (c == '0') facts.lastFractionZero = facts.fractionPlaces;
        ++facts.fractionPlaces;
      } else {
        // A comma means grouping only between integer places, as in "#,##0". Commas still pending
        // at the point or at the end of the section mean scaling instead, so "0,," divides by a
        // million.
        if (pendingCommas > 0 && facts.integerPlaces > 0) facts.grouping = true;
        pendingCommas = 0;
        if (c == '0' && facts.firstIntegerZero < 0) facts.firstIntegerZero = facts.integerPlaces;
        ++facts.integerPlaces;
      }
    } else if (c == ',' && !afterPoint) {
      ++pendingCommas;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      facts.scaling = pendingCommas;
      pendingCommas = 0;
    } else if (c == '%') {
      ++facts.percents;
    }
  });
  if (!afterPoint) facts.scaling = pendingCommas;
  return facts;
}

std::string CustomSection(Digits d, std::string_view section, bool withMinus, const NumberFormat& nf) {
  const PatternFacts facts = Analyse(section);
  // Percent and scaling only move the point: 1234567 with "0,," goes from point 7 to point 1 and
  // then rounds to 1. This has to precede rounding, which depends on the final position.
  if (!d.IsZero()) d.point += 2 * facts.percents - 3 * facts.scaling;
  RoundToDecimals(d, facts.fractionPlaces);

  std::string whole = IntegerPart(d);
  // Every integer place from the first '0' onwards must show a digit. "#00" has three places and
  // its first zero at index 1, so 5 is padded to "05".
  const int minimum = facts.firstIntegerZero < 0 ? 0 : facts.integerPlaces - facts.firstIntegerZero;
  if (static_cast<int>(whole.size()) < minimum) whole.insert(0, static_cast<size_t>(minimum) - whole.size(), '0');
  std::string fraction = FractionPart(d, facts.fractionPlaces);
  // '#' places show no trailing zeros; '0' places always show.
  const size_t lastNonZero = fraction.find_last_not_of('0');
  const int significantDecimals = lastNonZero == std::string::npos ? 0 : static_cast<int>(lastNonZero + 1);
  // With "0.0##", 1.5 shows one decimal because only that one is significant, and 2 also shows one
  // because of the '0' place.
  const int shownDecimals = std::max(significantDecimals, facts.lastFractionZero + 1);

  std::string out;
  // Digits beyond the available places go out at the first place: 1234 with "00" has two extra. A
  // negative result means that the first places stay empty, as for 5 with "##0", where only the
  // third prints.
  const int leading = static_cast<int>(whole.size()) - facts.integerPlaces;
  auto emitWholeDigit = [&](int index) {
    out += whole[static_cast<size_t>(index)];
    // Separators depend on the distance from the last digit, not on where the pattern has its
    // comma.
    const int fromRight = static_cast<int>(whole.size()) - 1 - index;
    if (facts.grouping && fromRight > 0 && fromRight % 3 == 0) out += nf.groupSeparator;
  };
  int integerPlace = 0;
  int fractionPlace = 0;
  bool afterPoint = false;
  bool wholeShown = facts.integerPlaces > 0;
  WalkPattern(section, [&](char c, std::string_view literal) {
    if (c == 0) {
      out += literal;
    } else if ((c == '0' || c == '#') && !afterPoint) {
      if (integerPlace == 0)
        for (int i = 0; i < leading; ++i) emitWholeDigit(i);
      const int index = integerPlace + leading;
      if (index >= 0) emitWholeDigit(index);
      ++integerPlace;
    } else if (c == '0' || c == '#') {
      if (fractionPlace < shownDecimals) out += fraction[static_cast<size_t>(fractionPlace)];
      ++fractionPlace;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      // A pattern such as ".00" has no integer place to carry the whole part, so it goes out
      // before the separator: 12.5 gives 12.50 and 0.5 gives .50.
      if (!wholeShown) {
        out += whole;
        wholeShown = true;
      }
      // When no decimal is shown the separator is left out too, so 5 with "0.##" is just 5.
      if (shownDecimals > 0) out += nf.decimalSeparator;
    } else if (c == '%') {
      out += nf.percentSymbol;
    }
  });
  // The minus goes in front of the finished text, literals included: -5 with "(0)" gives -(5).
  return withMinus ? Signed(d, std::move(out), nf) : out;
}

// Picks the section by sign: the first for positive values, the second for negative ones, the
// third for zero. A missing or empty section falls back to the first.
std::string Custom(const FormatArgument& v, std::string_view pattern, const NumberFormat& nf) {
  const Digits d = ExactDigits(v);
  const std::vector<std::string_view> sections = Sections(pattern);
  if (sections.size() == 1) return CustomSection(d, sections[0], true, nf);
  if (d.IsZero() && sections.size() == 3 && !sections[2].empty()) return CustomSection(d, sections[2], false, nf);
  if (d.negative && !d.IsZero() && !sections[1].empty()) {
    Digits magnitude = d;
    // The second section expresses the sign through its own literals, so the minus is dropped: -5
    // with "0;(0)" gives (5).
    magnitude.negative = false;
    return CustomSection(magnitude, sections[1], false, nf);
  }
  return CustomSection(d, sections[0], true, nf);
}

// "N2" -> letter 'N', precision 2; "N" -> precision -1. False for a custom pattern.
bool ParseStandard(std::string_view specifier, char& letter, int& precision) {
  if (specifier.empty() || specifier.size() > 3) return false;
  const char c = specifier[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  letter = c;
  precision = -1;
  if (specifier.size() == 1) return true;
  for (char digit : specifier.substr(1))
    if (digit < '0' || digit > '9') return false;
  std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), precision);
  return true;
}

// False for empty text, which is how Format rejects an item without an index, such as "{}".
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsStandardLetterPattern(std::string_view specifier) {
  // A letter followed by more than two digits is a precision we refuse, not a
  // custom pattern.
  return specifier.size() > 3 && ((specifier[0] >= 'A' && specifier[0] <= 'Z') ||
                                  (specifier[0] >= 'a' && specifier[0] <= 'z')) &&
         AllDigits(specifier.substr(1));
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

const NumberFormat& NumberFormat::Invariant() {
  // Built from the struct's default values on first use; the returned reference stays valid until
  // static objects are destroyed.
  static const NumberFormat invariant;
  return invariant;
}

// The order of the checks matters. Text is returned unchanged whatever the specifier, and NaN or
// infinity becomes its symbol even with a specifier that would otherwise be refused. Whatever is
// not letter-plus-digits is taken as a custom pattern.
std::optional<std::string> CompositeFormat::FormatValue(const FormatArgument& value, std::string_view specifier,
                                                        const NumberFormat& numbers) {
  if (value.kind == FormatArgument::Kind::Text) return value.text;
  if (std::optional<std::string> special = NonFinite(value, numbers)) return special;
  if (specifier.empty()) return ShortestGeneral(value, 'E', numbers);
  if (IsStandardLetterPattern(specifier)) return std::nullopt;
  char letter = 0;
  int precision = -1;
  if (ParseStandard(specifier, letter, precision)) {
    if (precision > kMaxPrecision) return std::nullopt;
    return Standard(value, letter, precision, numbers);
  }
  return Custom(value, specifier, numbers);
}

std::optional<std::string> CompositeFormat::Format(std::string_view format, std::span<const FormatArgument> arguments,
                                                   const NumberFormat& numbers) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // A doubled brace stands for one literal brace, so "{{0}}" prints {0}. A closing brace on its
    // own makes the whole call fail.
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The item ends at the first closing brace, so a specifier cannot contain braces, even quoted
    // ones.
    const size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view item = format.substr(i + 1, close - i - 1);
    if (item.find('{') != std::string_view::npos) return std::nullopt;
    // Only the first colon separates, and the comma is searched for before it. Specifiers may
    // therefore contain both: "{0:#,##0}" has no alignment, and 1234 with "{0:00:00}" gives 12:34.
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::string_view specifier = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const size_t comma = head.find(',');
    const std::string_view indexText = Trim(head.substr(0, comma));
    // At most six digits, so the conversion below cannot overflow.
    if (!AllDigits(indexText) || indexText.size() > 6) return std::nullopt;
    size_t index = 0;
    std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (index >= arguments.size()) return std::nullopt;
    int alignment = 0;
    if (comma != std::string_view::npos) {
      std::string_view alignText = Trim(head.substr(comma + 1));
      const bool left = !alignText.empty() && alignText.front() == '-';
      if (left) alignText.remove_prefix(1);
      if (!AllDigits(alignText) || alignText.size() > 6) return std::nullopt;
      std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
      if (alignment > kMaxAlignment) return std::nullopt;
      if (left) alignment = -alignment;
    }
    std::optional<std::string> text = FormatValue(arguments[index], specifier, numbers);
    if (!text) return std::nullopt;
    // Padding is measured with utf8::Length and not in bytes. A positive alignment pads on the
    // left, a negative one on the right: 42 with "{0,5}" gets three blanks in front. Text wider
    // than the alignment is never cut.
    const size_t length = engine::utf8::Length(*text);
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (length < width && alignment > 0) out.append(width - length, ' ');
    out += *text;
    if (length < width && alignment < 0) out.append(width - length, ' ');
    // Continues on the closing brace, which the loop's increment then steps over.
    i = close;
  }
  return out;
}
