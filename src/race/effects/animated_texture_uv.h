#pragma once
// A flip-book: plays the cells of a texture sheet on a renderer's shared
// material, row by row from the top-left, at `fps` cells per second. A run
// either loops or ends by deactivating its object; cells the frame time jumps
// over are skipped.

#include <cstdint>
#include <memory>

#include "engine/assets/material.h"
#include "engine/math/vector2.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/routine.h"

class AnimatedTextureUV : public engine::Behaviour {
 public:
  CALLABLE_METHODS(AnimatedTextureUV, engine::Behaviour, Play)

  // With playOnAwake on an inactive object: activates it, which starts the
  // run; otherwise starts a run.
  void Play();
  // Stops every run; with `deactivate` also the object.
  void Stop(bool deactivate);
  // Shows that cell now.
  void SetFrame(int32_t cell);

  int32_t colCount = 4;
  int32_t rowCount = 4;
  int32_t totalCells = 4;  // at least 1
  int32_t fps = 10;
  bool loop = false;
  bool playOnAwake = false;

  engine::Vector2 cellSize() const { return cell; }
  int32_t currentCell() const { return current; }
  const std::shared_ptr<engine::Material>& material() const { return mat; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Run();
  void Paint(int32_t index);

  engine::Vector2 cell{0.25f, 0.25f};
  int32_t current = 0;
  float cellClock = 0;
  std::shared_ptr<engine::Material> mat;
};
