#pragma once
// The dealer's endless strip of tier filters: the item at the centre is
// drawn larger, a highlight under the centre slot fades as the strip moves
// off the current item, and, when limited, one swipe travels at most one
// item from where the finger went down.

#include <optional>

#include "engine/render/sprite_display.h"
#include "engine/world/object.h"
#include "menu/widgets/cyclic_horizontal_list.h"

class FilterList : public CyclicHorizontalList {
 public:
  static constexpr float kCentreScale = 1.2f;
  static constexpr float kScaleDrop = 0.4f;
  // Past one item beyond the press, the strip is pulled back this share a move.
  static constexpr float kPullBack = 0.2f;

  engine::Ref<engine::SpriteDisplay> underlay;
  bool singleSwipeElementLimitEnabled = false;
  // The current item when the finger went down.
  int pressElement = 0;

  void Pressed(engine::Vector2 pointer) override;
  void ApplyMove() override;
  void AutoChangeCurrentElement(int index) override;
  // Steps between two items, counted round a ring one shorter than the
  // strip: the strip's ends sit next to each other and one further.
  int WrapDistance(int a, int b) const;

 private:
  // Where the swipe started: the pressed item's place when the finger went
  // down. The ring moves that item to its far end once the strip has run a
  // few items on, and a pull towards where it has gone would chase it round.
  float PressedCoord() const;
  std::optional<float> pressCoord;
};
