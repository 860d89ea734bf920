#pragma once
// Fills triangles, rectangles and glyph masks into an Image, with a depth
// buffer and a clip rectangle. Coordinates are image pixels (x right, y down,
// pixel centres at +0.5); depth is the projection's -1 (near) .. 1 (far).
// Edges follow the top-left rule, so two triangles sharing an edge never both
// cover a pixel of it (no seam on a see-through quad).

#include <cstdint>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/math/color.h"
#include "engine/window/image.h"

namespace engine {

struct RasterVertex {
  float x = 0;
  float y = 0;
  float z = 0;     // depth
  float invW = 1;  // 1 / clip w, for perspective-correct texture coordinates
  float u = 0;     // texel coordinates (0..width, 0..height from the top)
  float v = 0;
};

struct RasterPaint {
  Color tint = Color::White();
  // Drawn with its pixels (times the tint) when it has them.
  const Texture* texture = nullptr;
  bool depthTest = true;
  bool depthWrite = true;
};

class Raster {
 public:
  explicit Raster(Image& target);
  // Draws into target from now on (its size may have changed); clip reset.
  void Retarget(Image& newTarget);

  Image& image() { return *target; }
  // The part of the image drawing may touch, half-open [x0, x1) × [y0, y1);
  // kept inside the image.
  void SetClip(int x0, int y0, int x1, int y1);
  void ResetClip() { SetClip(0, 0, target->width, target->height); }
  void GetClip(int& x0, int& y0, int& x1, int& y1) const {
    x0 = clipX0, y0 = clipY0, x1 = clipX1, y1 = clipY1;
  }

  void ClearColor(ByteColor color);
  void ClearDepth();

  void FillTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterPaint& paint);
  // Axis-aligned, at one depth.
  void FillRect(float x0, float y0, float x1, float y1, float z, const RasterPaint& paint);
  // An 8-bit coverage mask (row by row from the top) stretched over the
  // rectangle, coloured by tint.
  void BlendMask(const uint8_t* mask, int maskWidth, int maskHeight, float x0, float y0, float x1, float y1,
                 float z, Color tint, bool depthTest);

 private:
  struct Plane {
    float a, b, c;  // a*x + b*y + c
    float At(float x, float y) const { return a * x + b * y + c; }
  };
  // A triangle's texel coordinates over the screen (u and v times 1/w, and 1/w).
  struct TexturePlane {
    Plane u, v, q;
    bool affine = false;
  };
  // A texel byte's value under the tint, by channel; alpha as a blend weight out of 256.
  struct TintBytes {
    uint8_t r[256], g[256], b[256];
    uint16_t give[256];
  };
  // One row's run of a textured triangle.
  static void TexturedSpan(ByteColor* row, float* depthRow, int first, int last, int y, float z, float dzdx,
                           const TexturePlane& tri, const Texture& texture, const TintBytes& tint, bool depthTest,
                           bool depthWrite);

  Image* target;
  std::vector<float> depth;
  int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

}  // namespace engine
