#pragma once
// The screen the game draws on. Screen positions (touches, camera projections)
// are pixels with the origin at the bottom-left corner and y growing upwards;
// the immediate-mode GUI alone counts y downwards from the top.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width() { return screenWidth; }
  static int height() { return screenHeight; }
  // Tests and the device facts set the size; sizes below one pixel are kept at one
  // so nothing divides by zero.
  static void SetResolution(int newWidth, int newHeight);

 private:
  static inline int screenWidth = kDefaultWidth;
  static inline int screenHeight = kDefaultHeight;
};

}  // namespace engine
