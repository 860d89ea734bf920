/*
 * Creates tweens that change the colour or just the alpha of sprites, labels and renderer
 * materials. The overloads differ only in what they hand to two shared templates, which need
 * something pointer-like with color() and SetColor(). Sprites and labels offer these themselves,
 * while a renderer is wrapped in a small adapter that names one material property.
 */
#include "engine/render/draw_tweens.h"

#include <memory>

#include "engine/animation/tweens.h"
#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"

namespace engine {
namespace {

// Drawn is a raw pointer or a shared_ptr and is captured by value, so both lambdas outlive this
// call. A raw pointer does not keep the component alive; target is passed separately because the
// drawn thing may be an adapter and not an engine object.
template <class Drawn>
TweenPtr TintOf(Drawn drawn, const Object* target, Color end, float duration) {
  return Tweens::To([drawn] { return drawn->color(); }, [drawn](const Color& c) { drawn->SetColor(c); }, end,
                    duration)
      ->SetTarget(target);
}

// Works like TintOf but takes only an end alpha; the accessors still read and write the whole
// colour.
template <class Drawn>
TweenPtr FadeOf(Drawn drawn, const Object* target, float endAlpha, float duration) {
  return Tweens::Fade([drawn] { return drawn->color(); }, [drawn](const Color& c) { drawn->SetColor(c); },
                      endAlpha, duration)
      ->SetTarget(target);
}

// The renderer's own material is asked for at every step: assigning a new
// shared material replaces the copy the tween would otherwise hold.
struct MaterialColor {
  // Not owned: the renderer must exist whenever the tween reads or writes the colour.
  Renderer* renderer;
  std::string property;
  Color color() const { return renderer->material()->GetColor(property); }
  void SetColor(const Color& c) const { renderer->material()->SetColor(property, c); }
};

}  // namespace

TweenPtr DrawTweens::Tint(SpriteDisplay& sprite, Color endValue, float duration) {
  return TintOf(&sprite, &sprite, endValue, duration);
}
TweenPtr DrawTweens::Tint(TextLabel& text, Color endValue, float duration) {
  return TintOf(&text, &text, endValue, duration);
}
TweenPtr DrawTweens::Tint(RichTextLabel& label, Color endValue, float duration) {
  return TintOf(&label, &label, endValue, duration);
}
TweenPtr DrawTweens::Tint(Renderer& renderer, Color endValue, float duration, std::string property) {
  // The adapter is on the heap because the getter and setter share it after this function returns;
  // it is freed with the last lambda that holds it. The renderer, not the adapter, is the tween's
  // target.
  return TintOf(std::make_shared<MaterialColor>(MaterialColor{&renderer, std::move(property)}), &renderer, endValue,
                duration);
}

TweenPtr DrawTweens::Fade(SpriteDisplay& sprite, float endAlpha, float duration) {
  return FadeOf(&sprite, &sprite, endAlpha, duration);
}
TweenPtr DrawTweens::Fade(TextLabel& text, float endAlpha, float duration) {
  return FadeOf(&text, &text, endAlpha, duration);
}
TweenPtr DrawTweens::Fade(RichTextLabel& label, float endAlpha, float duration) {
  return FadeOf(&label, &label, endAlpha, duration);
}
TweenPtr DrawTweens::Fade(Renderer& renderer, float endAlpha, float duration, std::string property) {
  // Needs the same shared adapter as the renderer's Tint, for the same lifetime reason.
  return FadeOf(std::make_shared<MaterialColor>(MaterialColor{&renderer, std::move(property)}), &renderer, endAlpha,
                duration);
}

}  // namespace engine
