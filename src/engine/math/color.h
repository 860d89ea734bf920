#pragma once
// Colours: Color is linear floats (0..1 for displayable values, alpha
// defaulting to opaque); ByteColor is the 8-bit form of textures and vertices.

#include <algorithm>
#include <cstdint>

namespace engine {

struct ByteColor;

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Transparent() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // All four channels; Lerp clamps t to 0..1.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f));
  }

  // Hue, saturation and value all in 0..1 (hue 0 is red); alpha is ignored.
  // Grey colours report hue 0 and saturation 0.
  static void ToHsv(Color color, float& h, float& s, float& v);
  // Opaque colour from hue (wrapped into 0..1), saturation and value.
  static Color FromHsv(float h, float s, float v);

  // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
  ByteColor ToByteColor() const;

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Component-wise product (tinting).
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
  friend constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

struct ByteColor {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  // Each channel divided by 255.
  constexpr Color ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static ByteColor FromColor(Color c) { return c.ToByteColor(); }

  friend constexpr bool operator==(ByteColor x, ByteColor y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

}  // namespace engine
