/*
 * Parses dotted text into three integers and writes them back with a padded build number. The text
 * constructor relies on Parse and keeps the zero defaults when it fails.
 */
#include "core/build_version.h"

#include "core/debug.h"
#include "core/helper.h"
#include "core/text_form.h"

BuildVersion::BuildVersion(std::string_view text) {
  if (auto parsed = Parse(text))
    *this = *parsed;
  else
    Debug::LogError("BuildVersion: '" + std::string(text) + "' is not a version");
}

std::optional<BuildVersion> BuildVersion::Parse(std::string_view text) {
  int32_t parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    if (start > text.size()) return std::nullopt;
    const size_t end = text.find('.', start);
    const auto piece = Helper::TryParseNullableInt(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!piece) return std::nullopt;
    parts[i] = *piece;
    // Without another dot, start moves past the end, so "1.2" fails on the third pass.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
  }
  return BuildVersion(parts[0], parts[1], parts[2]);
}

BuildVersion BuildVersion::IncrementBuild() const {
  BuildVersion next = *this;
  // Unsigned arithmetic makes the largest build wrap instead of overflowing a signed integer.
  next.build = static_cast<int32_t>(static_cast<uint32_t>(build) + 1u);
  return next;
}

std::string BuildVersion::ToString() const {
  // Widened to 64 bits so that the lowest int32_t can be negated.
  std::string digits = TextForm::Of(build < 0 ? -static_cast<int64_t>(build) : static_cast<int64_t>(build));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return TextForm::Of(majorVersion) + "." + TextForm::Of(minorVersion) + "." + (build < 0 ? "-" : "") + digits;
}
