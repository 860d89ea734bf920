#pragma once
// What the window tests read of a stand-in service's full-window card (a
// shown ad, the offerwall): its grey-blue over the whole picture, its word
// along the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/window/image.h"

inline void ExpectStandInCard(const engine::Image& shot, int wordFrom, int wordTo, const char* word) {
  const auto at = [&shot](int x, int y) {
    return shot.at(std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
  };
  for (const auto& [x, y] : {std::pair{40, 40}, std::pair{640, 600}, std::pair{1240, 100}, std::pair{200, 680}}) {
    const engine::ByteColor c = at(x, y);
    EXPECT_TRUE(c.b > c.r && c.b > c.g && c.b >= 80 && c.b <= 150 && c.r >= 50 && c.g - c.r < 20)
        << x << "," << y << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
  }
  int white = 0;
  for (int x = wordFrom; x < wordTo; ++x) {
    const engine::ByteColor c = at(x, 360);
    white += c.r > 200 && c.g > 200 && c.b > 200;
  }
  EXPECT_GT(white, 5) << "the word " << word;
}
