/*
 * Maps grid cells to pixel rects and passes them to the engine's immediate-mode GUI. The controls
 * get their rects from Cell, which takes the cell size from Size; that function measures the
 * screen on first use and returns the stored numbers afterwards. The short overloads cover one
 * cell, the long ones a block.
 */
#include "devtools/test_scene/gui_grid.h"

#include "engine/input/gui.h"
#include "engine/render/screen.h"
#include "engine/world/resettable_static.h"

namespace {

struct CellSize {
  bool measured = false;
  int32_t width = 0;
  int32_t height = 0;
};

const CellSize& Size() {
  CellSize& size = engine::ResettableStatic<GUIGrid, CellSize>();
  if (!size.measured) {
    size.measured = true;
    // Integer division drops the remainder: a width of 1920 gives cells of 137 pixels, and 14 of
    // them cover 1918, leaving 2 pixels unused at the right.
    size.width = engine::Screen::width() / GUIGrid::GridColumns;
    size.height = engine::Screen::height() / GUIGrid::GridRows;
  }
  return size;
}

}  // namespace

int32_t GUIGrid::gridCellWidth() { return Size().width; }

int32_t GUIGrid::gridCellHeight() { return Size().height; }

engine::Rect GUIGrid::Cell(int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan) {
  const CellSize& size = Size();
  // Nothing is checked against the grid's bounds. With cells of 137 by 108, column 2 and row 1
  // start at (274, 108).
  return {static_cast<float>(column * size.width), static_cast<float>(row * size.height),
          static_cast<float>(columnSpan * size.width), static_cast<float>(rowSpan * size.height)};
}

bool GUIGrid::Button(int32_t column, int32_t row, std::string_view label) {
  return engine::GUI::Button(Cell(column, row), label);
}

bool GUIGrid::Button(int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan, std::string_view label) {
  return engine::GUI::Button(Cell(column, row, columnSpan, rowSpan), label);
}

bool GUIGrid::RepeatButton(int32_t column, int32_t row, std::string_view label) {
  return engine::GUI::RepeatButton(Cell(column, row), label);
}

void GUIGrid::Box(int32_t column, int32_t row, std::string_view label) { engine::GUI::Box(Cell(column, row), label); }

void GUIGrid::Box(int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan, std::string_view label) {
  engine::GUI::Box(Cell(column, row, columnSpan, rowSpan), label);
}

std::string GUIGrid::TextField(int32_t column, int32_t row, std::string_view text) {
  return engine::GUI::TextField(Cell(column, row), text);
}
