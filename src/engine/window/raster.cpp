#include "engine/window/raster.h"

#include <algorithm>
#include <cmath>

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
  for (int y = clipY0; y < clipY1; ++y) std::fill_n(&target->at(clipX0, y), clipX1 - clipX0, color);
}

void Raster::ClearDepth() {
  for (int y = clipY0; y < clipY1; ++y)
    std::fill_n(depth.begin() + static_cast<ptrdiff_t>(y) * target->width + clipX0, clipX1 - clipX0, kFar);
}

void Raster::Blend(ByteColor& dst, Color src) const {
  const float a = std::clamp(src.a, 0.0f, 1.0f);
  if (a >= 1) {
    dst = {ToByte(src.r), ToByte(src.g), ToByte(src.b), 255};
    return;
  }
  const float keep = 1 - a;
  dst.r = ToByte(src.r * a + dst.r / 255.0f * keep);
  dst.g = ToByte(src.g * a + dst.g / 255.0f * keep);
  dst.b = ToByte(src.b * a + dst.b / 255.0f * keep);
  dst.a = 255;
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
  const int width = target->width;

  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const float px0 = static_cast<float>(x0) + 0.5f;
    float w0 = e0.At(px0, py), w1 = e1.At(px0, py), w2 = e2.At(px0, py);
    for (int x = x0; x < x1; ++x, w0 += e0.a, w1 += e1.a, w2 += e2.a) {
      if (!Inside(w0, e0) || !Inside(w1, e1) || !Inside(w2, e2)) continue;
      const float l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
      const float z = l0 * a.z + l1 * b.z + l2 * c.z;
      const size_t index = static_cast<size_t>(y) * width + x;
      if (paint.depthTest && !(z <= depth[index])) continue;
      ByteColor& dst = target->pixels[index];
      if (opaque) {
        dst = solid;
      } else if (!texture) {
        Blend(dst, tint);
      } else {
        const float q = l0 * a.invW + l1 * b.invW + l2 * c.invW;
        const float u = (l0 * a.u * a.invW + l1 * b.u * b.invW + l2 * c.u * c.invW) / q;
        const float v = (l0 * a.v * a.invW + l1 * b.v * b.invW + l2 * c.v * c.invW) / q;
        const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, texture->width - 1);
        const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, texture->height - 1);
        const Color texel = texture->pixels[static_cast<size_t>(ty) * texture->width + tx].ToColor();
        const Color src = texel * tint;
        if (src.a <= 0) continue;
        Blend(dst, src);
      }
      if (paint.depthWrite) depth[index] = z;
    }
  }
}

void Raster::FillRect(float fx0, float fy0, float fx1, float fy1, float z, const RasterPaint& paint) {
  const int x0 = std::max(clipX0, static_cast<int>(std::lround(std::min(fx0, fx1))));
  const int x1 = std::min(clipX1, static_cast<int>(std::lround(std::max(fx0, fx1))));
  const int y0 = std::max(clipY0, static_cast<int>(std::lround(std::min(fy0, fy1))));
  const int y1 = std::min(clipY1, static_cast<int>(std::lround(std::max(fy0, fy1))));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t index = static_cast<size_t>(y) * target->width + x;
      if (paint.depthTest && !(z <= depth[index])) continue;
      Blend(target->pixels[index], paint.tint);
      if (paint.depthWrite) depth[index] = z;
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
  for (int y = y0; y < y1; ++y) {
    const int my = std::clamp(static_cast<int>((static_cast<float>(y) + 0.5f - fy0) * sy), 0, maskHeight - 1);
    const uint8_t* row = mask + static_cast<size_t>(my) * maskWidth;
    for (int x = x0; x < x1; ++x) {
      const size_t index = static_cast<size_t>(y) * target->width + x;
      if (depthTest && !(z <= depth[index])) continue;
      const int mx = std::clamp(static_cast<int>((static_cast<float>(x) + 0.5f - fx0) * sx), 0, maskWidth - 1);
      const uint8_t coverage = row[mx];
      if (coverage == 0) continue;
      Color src = tint;
      src.a *= coverage / 255.0f;
      Blend(target->pixels[index], src);
    }
  }
}

}  // namespace engine
