/*
 * Converts colours to 8-bit channels and to and from hue, saturation and value. Both hue
 * conversions cut the wheel into the same six sectors, so a change to one must be matched in the
 * other.
 */
#include "engine/math/color.h"

#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
  // Written so that NaN lands on 0 too.
  const float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
  // Rounds instead of truncating: 0.5 gives 127.5, which becomes 128 in the default rounding mode.
  return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
}

}  // namespace

ByteColor Color::ToByteColor() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

void Color::ToHsv(Color color, float& h, float& s, float& v) {
  const float max = std::max({color.r, color.g, color.b});
  const float min = std::min({color.r, color.g, color.b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  if (!(delta > 0.0f)) {
    h = 0.0f;
    return;
  }
  float sector;
  if (max == color.r) {
    sector = (color.g - color.b) / delta;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5, wrapped to 5.5, so
    // hue is about 0.917.
    if (sector < 0.0f) sector += 6.0f;
  } else if (max == color.g) {
    sector = 2.0f + (color.b - color.r) / delta;
  } else {
    sector = 4.0f + (color.r - color.g) / delta;
  }
  h = sector / 6.0f;
  // A tiny negative sector plus 6 can round to 6, which would make the hue 1.
  if (h >= 1.0f) h -= 1.0f;
}

Color Color::FromHsv(float h, float s, float v) {
  if (!(s > 0.0f)) return {v, v, v, 1.0f};
  h -= std::floor(h);
  if (!(h >= 0.0f && h < 1.0f)) h = 0.0f;  // NaN/inf, or rounding up to 1
  const float scaled = h * 6.0f;
  // Hue 0.5 scales to sector 3 with f = 0; at full saturation and value p is 0 and q is 1, giving
  // cyan (0, 1, 1).
  const int sector = static_cast<int>(scaled);
  const float f = scaled - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

}  // namespace engine
