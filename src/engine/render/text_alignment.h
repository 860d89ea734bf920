#pragma once
// Layout enums shared by the text labels.

namespace engine {

// How lines sit against each other (and, for the rich-text label, in its rect).
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Which point of a text block sits at its anchor: the 3D label's origin, or
// the same point of a GUI control's rect.
enum class TextPivot {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  Center = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

}  // namespace engine
