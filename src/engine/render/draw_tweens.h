#pragma once
// Tweens of the colours and alphas of what is drawn; each has the drawing
// component as its target, so it dies with it. A renderer's tint is a colour
// property of its own material.

#include <string>

#include "engine/animation/tween.h"
#include "engine/math/color.h"

namespace engine {

class Renderer;
class RichTextLabel;
class SpriteDisplay;
class TextLabel;

class DrawTweens {
 public:
  static TweenPtr Tint(SpriteDisplay& sprite, Color endValue, float duration);
  static TweenPtr Tint(TextLabel& text, Color endValue, float duration);
  static TweenPtr Tint(RichTextLabel& label, Color endValue, float duration);
  static TweenPtr Tint(Renderer& renderer, Color endValue, float duration, std::string property = "_Color");
  static TweenPtr Fade(SpriteDisplay& sprite, float endAlpha, float duration);
  static TweenPtr Fade(TextLabel& text, float endAlpha, float duration);
  static TweenPtr Fade(RichTextLabel& label, float endAlpha, float duration);
  static TweenPtr Fade(Renderer& renderer, float endAlpha, float duration, std::string property = "_Color");
};

}  // namespace engine
