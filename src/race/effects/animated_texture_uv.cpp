/*
 * Shows one cell of a sheet by scaling the texture to a cell's size and shifting its offset. Awake
 * makes the sheet's numbers usable and sets the scale, Run advances the cell by frame time, and
 * Paint turns a cell index into an offset. The current cell and the fractional clock are members,
 * so they are shared by Run and SetFrame.
 */
#include "race/effects/animated_texture_uv.h"

#include <cmath>
#include <string>

#include "core/debug.h"
#include "engine/render/renderer.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"

void AnimatedTextureUV::Awake() {
  if (colCount < 1 || rowCount < 1 || totalCells < 1) {
    Debug::LogWarning("AnimatedTextureUV on '" + gameObject().name + "': a sheet of " + std::to_string(colCount) +
                      " x " + std::to_string(rowCount) + " with " + std::to_string(totalCells) +
                      " cells, played as 1 x 1 with 1");
    // The column and row counts are divisors here and in Paint, so neither may stay at 0.
    colCount = colCount < 1 ? 1 : colCount;
    rowCount = rowCount < 1 ? 1 : rowCount;
    totalCells = totalCells < 1 ? 1 : totalCells;
  }
  if (fps < 0) {
    Debug::LogWarning("AnimatedTextureUV on '" + gameObject().name + "': " + std::to_string(fps) +
                      " cells a second, held on its first cell");
    // A negative rate would step the index below 0; at 0 the clock adds nothing and the run
    // repaints the same cell.
    fps = 0;
  }
  if (const engine::Renderer* renderer = GetComponent<engine::Renderer>()) mat = renderer->sharedMaterial();
  if (!mat) Debug::LogWarning("AnimatedTextureUV on '" + gameObject().name + "' has no material to play on");
  cell = {1.0f / static_cast<float>(colCount), 1.0f / static_cast<float>(rowCount)};
  if (mat) mat->SetTextureScale(engine::Material::kMainTex, cell);
}

void AnimatedTextureUV::OnEnable() {
  if (playOnAwake) StartRoutine(Run());
}

void AnimatedTextureUV::OnDisable() { StopAllRoutines(); }

void AnimatedTextureUV::Paint(int32_t index) {
  if (!mat) return;
  // With 4 columns and 4 rows, index 5 is column 1, row 1, which gives the offset (0.25, 0.5).
  const int32_t column = index % colCount;
  const int32_t row = index / colCount;
  // Texture coordinates count up from the bottom: row 0 is the sheet's top.
  mat->SetTextureOffset(engine::Material::kMainTex,
                        {static_cast<float>(column) * cell.x, 1 - cell.y - static_cast<float>(row) * cell.y});
}

engine::Routine AnimatedTextureUV::Run() {
  current = 0;
  while (true) {
    if (current >= totalCells) {
      // Checked only after the last cell has had its time on screen, so a single run shows that
      // cell before the object goes inactive.
      if (!loop) {
        gameObject().SetActive(false);
        co_return;
      }
      current = 0;
    }
    Paint(current);
    // The fraction left over is kept for the next frame: at 10 cells a second a frame of 0.25 s
    // adds 2.5, moves on 2 cells and keeps 0.5.
    cellClock += engine::Time::deltaTime() * static_cast<float>(fps);
    const float whole = std::floor(cellClock);
    current += static_cast<int32_t>(whole);
    cellClock -= whole;
    co_await engine::NextFrame();
  }
}

void AnimatedTextureUV::Play() {
  if (playOnAwake && !gameObject().activeSelf())
    gameObject().SetActive(true);
  else
    StartRoutine(Run());
}

void AnimatedTextureUV::Stop(bool deactivate) {
  StopAllRoutines();
  if (deactivate) gameObject().SetActive(false);
}

void AnimatedTextureUV::SetFrame(int32_t index) {
  // A run in progress carries on from this cell, as it reads the same index on its next frame.
  current = index;
  Paint(index);
}
