#pragma once
// Layout enums shared by the text labels.

namespace engine {

// How lines sit against each other (and, for the rich-text label, in its rect).
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Which point of the 3D label's text block sits at the object's origin.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

}  // namespace engine
