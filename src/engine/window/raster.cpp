#include "engine/window/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr float kFar = 3.0e38f;

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct Edge {
  float a, b, c;  // a*x + b*y + c
  bool topLeft;
  float At(float x, float y) const { return a * x + b * y + c; }
};

// Edge from p to q with the triangle's interior positive (counter-clockwise
// on screen after the caller fixed the orientation).
Edge MakeEdge(const RasterVertex& p, const RasterVertex& q) {
  Edge e{p.y - q.y, q.x - p.x, p.x * q.y - p.y * q.x, false};
  // In y-down pixels with positive-inside orientation, a top edge is
  // horizontal going left and a left edge goes down.
  e.topLeft = (e.a == 0 && e.b < 0) || e.a > 0;
  return e;
}

bool Inside(float w, const Edge& e) { return w > 0 || (w == 0 && e.topLeft); }

// src over dst with src's weight out of 256.
inline void BlendWeighted(ByteColor& dst, ByteColor src, int give) {
  const int keep = 256 - give;
  const ByteColor mixed{static_cast<uint8_t>((src.r * give + dst.r * keep + 128) >> 8),
                        static_cast<uint8_t>((src.g * give + dst.g * keep + 128) >> 8),
                        static_cast<uint8_t>((src.b * give + dst.b * keep + 128) >> 8), 255};
  // Stored as one word: left to itself the compiler writes the four bytes one by one.
  uint32_t word;
  std::memcpy(&word, &mixed, sizeof word);
  std::memcpy(static_cast<void*>(&dst), &word, sizeof word);
}

}  // namespace

Raster::Raster(Image& image) : target(&image), depth(image.pixels.size(), kFar) { ResetClip(); }

void Raster::Retarget(Image& image) {
  target = &image;
  depth.assign(image.pixels.size(), kFar);
  ResetClip();
}

void Raster::SetClip(int x0, int y0, int x1, int y1) {
  clipX0 = std::clamp(x0, 0, target->width);
  clipX1 = std::clamp(x1, clipX0, target->width);
  clipY0 = std::clamp(y0, 0, target->height);
  clipY1 = std::clamp(y1, clipY0, target->height);
}

void Raster::ClearColor(ByteColor color) {
  // Filled as words: a fill of four-byte structs goes a byte at a time.
  static_assert(sizeof(ByteColor) == sizeof(uint32_t));
  uint32_t word = 0;
  std::memcpy(&word, &color, sizeof word);
  // Locals only in the loop: a byte store could alias any member.
  const int x0 = clipX0, x1 = clipX1, width = target->width;
  ByteColor* const pixels = target->pixels.data();
  for (int y = clipY0; y < clipY1; ++y) {
    ByteColor* row = pixels + static_cast<size_t>(y) * width;
    for (int x = x0; x < x1; ++x) std::memcpy(static_cast<void*>(row + x), &word, sizeof word);
  }
}

void Raster::ClearDepth() {
  for (int y = clipY0; y < clipY1; ++y)
    std::fill_n(depth.begin() + static_cast<ptrdiff_t>(y) * target->width + clipX0, clipX1 - clipX0, kFar);
}

void Raster::FillTriangle(const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0,
                          const RasterPaint& paint) {
  const float area = (b0.x - a.x) * (c0.y - a.y) - (b0.y - a.y) * (c0.x - a.x);
  if (!(std::fabs(area) > 1e-8f)) return;  // also drops NaN
  // Positive inside: swap to make the winding the same for every triangle.
  const RasterVertex& b = area > 0 ? b0 : c0;
  const RasterVertex& c = area > 0 ? c0 : b0;
  const Edge e0 = MakeEdge(b, c), e1 = MakeEdge(c, a), e2 = MakeEdge(a, b);
  const float total = e0.At(a.x, a.y);
  if (!(total > 0)) return;
  const float inv = 1 / total;

  const int x0 = std::max(clipX0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(clipX1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
  const int y0 = std::max(clipY0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(clipY1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
  if (x0 >= x1 || y0 >= y1) return;

  const Texture* texture = paint.texture && paint.texture->HasPixels() ? paint.texture : nullptr;
  const Color tint = paint.tint;
  const bool opaque = !texture && tint.a >= 1;
  const ByteColor solid = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), 255};
  static_assert(sizeof(ByteColor) == sizeof(uint32_t));
  uint32_t solidWord = 0;
  std::memcpy(&solidWord, &solid, sizeof solidWord);
  const int width = target->width;
  // Depth is a plane over the screen: its steps along x and y.
  const float dzdx = (e0.a * a.z + e1.a * b.z + e2.a * c.z) * inv;
  const Edge* edges[3] = {&e0, &e1, &e2};
  // Pixels per unit of each edge's value along a row, for the rows' spans.
  const float stepsPerUnit[3] = {e0.a != 0 ? 1 / e0.a : 0, e1.a != 0 ? 1 / e1.a : 0, e2.a != 0 ? 1 / e2.a : 0};
  const bool depthTest = paint.depthTest, depthWrite = paint.depthWrite;
  const int give = static_cast<int>(std::clamp(tint.a, 0.0f, 1.0f) * 256 + 0.5f);
  float* const depthData = depth.data();
  ByteColor* const pixelData = target->pixels.data();
  TexturePlane tri;
  TintBytes tinted;
  if (texture) {
    // Barycentric weights are the edge values over the total, so anything
    // interpolated is a plane k·x + m·y + n through the three corners.
    auto plane = [&](float at0, float at1, float at2) {
      return Plane{(e0.a * at0 + e1.a * at1 + e2.a * at2) * inv, (e0.b * at0 + e1.b * at1 + e2.b * at2) * inv,
                   (e0.c * at0 + e1.c * at1 + e2.c * at2) * inv};
    };
    tri.affine = a.invW == b.invW && b.invW == c.invW;
    const float wa = tri.affine ? 1 : a.invW, wb = tri.affine ? 1 : b.invW, wc = tri.affine ? 1 : c.invW;
    tri.u = plane(a.u * wa, b.u * wb, c.u * wc);
    tri.v = plane(a.v * wa, b.v * wb, c.v * wc);
    tri.q = plane(wa, wb, wc);
    // Each texel byte times the tint, looked up rather than multiplied per pixel.
    const int tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b), ta = ToByte(tint.a);
    for (int k = 0; k < 256; ++k) {
      tinted.r[k] = static_cast<uint8_t>((k * tr + 127) / 255);
      tinted.g[k] = static_cast<uint8_t>((k * tg + 127) / 255);
      tinted.b[k] = static_cast<uint8_t>((k * tb + 127) / 255);
      // The texel's alpha times the tint's, as a weight out of 256.
      tinted.give[k] = static_cast<uint16_t>((k * ta * 256 + 32512) / 65025);
    }
  }

  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const float px0 = static_cast<float>(x0) + 0.5f;
    // The row's span: where no edge can be outside, give or take a pixel at
    // each end; the exact test below settles those.
    int first = x0, last = x1 - 1;
    for (int k = 0; k < 3; ++k) {
      const Edge* e = edges[k];
      const float w = e->a * px0 + (e->b * py + e->c);
      if (e->a > 0) {
        const float steps = std::clamp(std::floor(-w * stepsPerUnit[k]), 0.0f, static_cast<float>(x1 - x0));
        first = std::max(first, x0 + static_cast<int>(steps) - 1);
      } else if (e->a < 0) {
        const float steps = std::floor(w * -stepsPerUnit[k]) + 1;
        if (steps < 0) first = x1;
        else if (steps < static_cast<float>(x1 - x0)) last = std::min(last, x0 + static_cast<int>(steps));
      } else if (!Inside(w, *e)) {
        first = x1;
      }
    }
    first = std::max(first, x0);
    if (first > last) continue;
    // Edge values are worked out afresh at each pixel (not stepped), so two
    // triangles sharing an edge get exactly opposite values on it.
    const float r0 = e0.b * py + e0.c, r1 = e1.b * py + e1.c, r2 = e2.b * py + e2.c;
    // Each edge's value is monotonic along the row, so the covered pixels are
    // one run: trim the estimate to it and test nothing inside.
    auto covered = [&](int x) {
      const float fx = static_cast<float>(x) + 0.5f;
      return Inside(e0.a * fx + r0, e0) && Inside(e1.a * fx + r1, e1) && Inside(e2.a * fx + r2, e2);
    };
    while (first <= last && !covered(first)) ++first;
    while (last >= first && !covered(last)) --last;
    if (first > last) continue;
    const float px = static_cast<float>(first) + 0.5f;
    float z = ((e0.a * px + r0) * a.z + (e1.a * px + r1) * b.z + (e2.a * px + r2) * c.z) * inv;
    // Locals only in the loops: a byte store could alias any member.
    float* depthRow = depthData + static_cast<size_t>(y) * width;
    ByteColor* row = pixelData + static_cast<size_t>(y) * width;
    if (opaque && depthTest && depthWrite) {
      for (int x = first; x <= last; ++x, z += dzdx) {
        if (!(z <= depthRow[x])) continue;
        // One word per pixel: left to itself the compiler writes the four bytes one by one.
        std::memcpy(static_cast<void*>(row + x), &solidWord, sizeof solidWord);
        depthRow[x] = z;
      }
      continue;
    }
    if (texture) {
      TexturedSpan(row, depthRow, first, last, y, z, dzdx, tri, *texture, tinted, depthTest, depthWrite);
      continue;
    }
    for (int x = first; x <= last; ++x, z += dzdx) {
      if (depthTest && !(z <= depthRow[x])) continue;
      if (opaque)
        row[x] = solid;
      else
        BlendWeighted(row[x], solid, give);
      if (depthWrite) depthRow[x] = z;
    }
  }
}

void Raster::TexturedSpan(ByteColor* row, float* depthRow, int first, int last, int y, float z, float dzdx,
                          const TexturePlane& tri, const Texture& texture, const TintBytes& tint, bool depthTest,
                          bool depthWrite) {
  const float py = static_cast<float>(y) + 0.5f;
  const int maxX = texture.width - 1, maxY = texture.height - 1;
  const ByteColor* texels = texture.pixels.data();
  // Texel coordinates as u/w and v/w over 1/w, each a plane over the screen;
  // when 1/w is the same everywhere (orthographic, or a face square to the
  // view) u and v are planes themselves and need no division.
  float fx = static_cast<float>(first) + 0.5f;
  float uw = tri.u.At(fx, py), vw = tri.v.At(fx, py), q = tri.q.At(fx, py);
  for (int x = first; x <= last; ++x, z += dzdx, uw += tri.u.a, vw += tri.v.a, q += tri.q.a) {
    if (depthTest && !(z <= depthRow[x])) continue;
    const float u = tri.affine ? uw : uw / q;
    const float v = tri.affine ? vw : vw / q;
    // Truncation is the floor from 0 up; below 0 the clamp gives 0 either way.
    const int tx = u > 0 ? std::min(static_cast<int>(u), maxX) : 0;
    const int ty = v > 0 ? std::min(static_cast<int>(v), maxY) : 0;
    const ByteColor t = texels[static_cast<size_t>(ty) * static_cast<size_t>(texture.width) + static_cast<size_t>(tx)];
    const int give = tint.give[t.a];
    if (give <= 0) continue;
    const ByteColor src{tint.r[t.r], tint.g[t.g], tint.b[t.b], 255};
    if (give >= 256)
      row[x] = src;
    else
      BlendWeighted(row[x], src, give);
    if (depthWrite) depthRow[x] = z;
  }
}

void Raster::FillRect(float fx0, float fy0, float fx1, float fy1, float z, const RasterPaint& paint) {
  const int x0 = std::max(clipX0, static_cast<int>(std::lround(std::min(fx0, fx1))));
  const int x1 = std::min(clipX1, static_cast<int>(std::lround(std::max(fx0, fx1))));
  const int y0 = std::max(clipY0, static_cast<int>(std::lround(std::min(fy0, fy1))));
  const int y1 = std::min(clipY1, static_cast<int>(std::lround(std::max(fy0, fy1))));
  const ByteColor src{ToByte(paint.tint.r), ToByte(paint.tint.g), ToByte(paint.tint.b), 255};
  const int give = static_cast<int>(std::clamp(paint.tint.a, 0.0f, 1.0f) * 256 + 0.5f);
  const bool depthTest = paint.depthTest, depthWrite = paint.depthWrite;
  for (int y = y0; y < y1; ++y) {
    float* depthRow = depth.data() + static_cast<size_t>(y) * target->width;
    ByteColor* row = target->pixels.data() + static_cast<size_t>(y) * target->width;
    for (int x = x0; x < x1; ++x) {
      if (depthTest && !(z <= depthRow[x])) continue;
      BlendWeighted(row[x], src, give);
      if (depthWrite) depthRow[x] = z;
    }
  }
}

void Raster::BlendMask(const uint8_t* mask, int maskWidth, int maskHeight, float fx0, float fy0, float fx1,
                       float fy1, float z, Color tint, bool depthTest) {
  if (!mask || maskWidth <= 0 || maskHeight <= 0 || !(fx1 > fx0) || !(fy1 > fy0)) return;
  const int x0 = std::max(clipX0, static_cast<int>(std::lround(fx0)));
  const int x1 = std::min(clipX1, static_cast<int>(std::lround(fx1)));
  const int y0 = std::max(clipY0, static_cast<int>(std::lround(fy0)));
  const int y1 = std::min(clipY1, static_cast<int>(std::lround(fy1)));
  const float sx = maskWidth / (fx1 - fx0), sy = maskHeight / (fy1 - fy0);
  const ByteColor src{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), 255};
  const int alpha = static_cast<int>(std::clamp(tint.a, 0.0f, 1.0f) * 256 + 0.5f);
  for (int y = y0; y < y1; ++y) {
    const int my = std::clamp(static_cast<int>((static_cast<float>(y) + 0.5f - fy0) * sy), 0, maskHeight - 1);
    const uint8_t* maskRow = mask + static_cast<size_t>(my) * maskWidth;
    float* depthRow = depth.data() + static_cast<size_t>(y) * target->width;
    ByteColor* row = target->pixels.data() + static_cast<size_t>(y) * target->width;
    for (int x = x0; x < x1; ++x) {
      if (depthTest && !(z <= depthRow[x])) continue;
      const int mx = std::clamp(static_cast<int>((static_cast<float>(x) + 0.5f - fx0) * sx), 0, maskWidth - 1);
      const int give = (maskRow[mx] * alpha + 127) / 255;
      if (give > 0) BlendWeighted(row[x], src, give);
    }
  }
}

}  // namespace engine
