#pragma once
// The developer screens' button grid: the screen cut into 14 columns and 10
// rows, immediate-mode controls placed by cell. The cell size is taken from
// the screen when the grid is first used and kept, so a later resolution
// change does not move the buttons under a finger.

#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/development_build.h"
#include "engine/math/rect.h"

class GUIGrid {
 public:
  static constexpr int32_t GridColumns = 14;
  static constexpr int32_t GridRows = 10;

  static int32_t gridCellWidth();
  static int32_t gridCellHeight();

  // The pixel rect of a block of cells, its top-left cell at (column, row).
  static engine::Rect Cell(int32_t column, int32_t row, int32_t columnSpan = 1, int32_t rowSpan = 1);

  // True in the pass it is pressed.
  static bool Button(int32_t column, int32_t row, std::string_view label);
  static bool Button(int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan, std::string_view label);
  // True in every pass while held.
  static bool RepeatButton(int32_t column, int32_t row, std::string_view label);
  static void Box(int32_t column, int32_t row, std::string_view label);
  static void Box(int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan, std::string_view label);
  // The text after this pass's editing.
  static std::string TextField(int32_t column, int32_t row, std::string_view text);
};
