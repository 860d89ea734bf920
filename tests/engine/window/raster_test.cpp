#include "engine/window/raster.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// Two triangles of a quad whose shared diagonal runs through pixel centres:
// every pixel of the quad is covered exactly once, so a see-through quad
// shows no seam (twice blended) and no gap.
TEST(RasterTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
  for (const float alpha : {1.0f, 0.5f}) {
    for (const bool flipped : {false, true}) {
      SCOPED_TRACE(alpha);
      Image image(20, 20, {0, 0, 0, 255});
      Raster raster(image);
      RasterPaint paint;
      paint.tint = {1, 1, 1, alpha};
      const RasterVertex a{2, 2}, b{18, 2}, c{18, 18}, d{2, 18};
      if (flipped) {
        raster.FillTriangle(a, c, b, paint);
        raster.FillTriangle(d, c, a, paint);
      } else {
        raster.FillTriangle(a, b, c, paint);
        raster.FillTriangle(a, c, d, paint);
      }
      std::set<int> shades;
      for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x) shades.insert(image.at(x, y).r);
      EXPECT_EQ(shades.size(), 1u);
      EXPECT_EQ(*shades.begin(), alpha == 1 ? 255 : 128);
      EXPECT_EQ(image.at(1, 1).r, 0);
      EXPECT_EQ(image.at(18, 18).r, 0);
    }
  }
}

TEST(RasterTest, TheNearerDepthWinsAndTheClipHolds) {
  Image image(10, 10, {0, 0, 0, 255});
  Raster raster(image);
  RasterPaint red, green;
  red.tint = Color::Red();
  green.tint = Color::Green();
  raster.FillRect(0, 0, 10, 10, -0.5f, red);
  raster.FillRect(0, 0, 10, 10, 0.5f, green);
  EXPECT_EQ(image.at(5, 5), (ByteColor{255, 0, 0, 255}));
  raster.SetClip(0, 0, 5, 10);
  raster.ClearDepth();
  raster.FillRect(0, 0, 10, 10, 0.5f, green);
  EXPECT_EQ(image.at(2, 5), (ByteColor{0, 255, 0, 255}));
  EXPECT_EQ(image.at(7, 5), (ByteColor{255, 0, 0, 255}));
}

}  // namespace
