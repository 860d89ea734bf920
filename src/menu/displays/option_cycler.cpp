/*
 * Swaps what the chooser shows, then hands both flags to the two-flag Set, which stores them and
 * dims the arrows. The text form hides both pictures and the picture forms hide both texts. The
 * press handlers read the stored flags, so a step is reported only if the last Set allowed it.
 */
#include "menu/displays/option_cycler.h"

#include "core/device/renderer_extensions.h"
#include "engine/world/game_object.h"

namespace {

void ShowArrow(engine::SpriteDisplay* arrow, bool live) {
  if (arrow) RendererExtensions::SetSpriteAlpha(*arrow, live ? 1 : OptionCycler::kDimmedArrowAlpha);
}

}  // namespace

void OptionCycler::Set(bool previous, bool next) {
  hasNext = next;
  ShowArrow(nextArrow.Get(), next);
  hasPrevious = previous;
  ShowArrow(previousArrow.Get(), previous);
}

void OptionCycler::Set(const std::string& text, bool previous, bool next) {
  // The plain label wins when both are present; the rich one is then left as it is.
  if (engine::TextLabel* plain = label.Get()) {
    plain->SetText(text);
    plain->gameObject().SetActive(true);
  } else if (RichStringLabel* rich = tmpLabel.Get()) {
    rich->SetText(text);
    rich->gameObject().SetActive(true);
  }
  if (engine::SpriteDisplay* sprite = pic.Get()) sprite->gameObject().SetActive(false);
  if (engine::MeshRenderer* mesh = meshRendererPic.Get()) mesh->gameObject().SetActive(false);
  Set(previous, next);
}

void OptionCycler::Set(std::shared_ptr<engine::Sprite> sprite, bool previous, bool next) {
  HideTexts();
  if (engine::SpriteDisplay* display = pic.Get()) {
    display->SetSprite(std::move(sprite));
    display->gameObject().SetActive(true);
  }
  Set(previous, next);
}

void OptionCycler::Set(std::shared_ptr<engine::Texture> texture, bool previous, bool next) {
  HideTexts();
  if (engine::MeshRenderer* mesh = meshRendererPic.Get()) {
    mesh->material()->SetMainTexture(std::move(texture));
    mesh->gameObject().SetActive(true);
  }
  Set(previous, next);
}

void OptionCycler::PreviousButtonPressed() {
  // Dimming changes only the arrow's alpha, so this flag is what stops the step. What is shown
  // stays the same until Set is called again.
  if (hasPrevious && changeAction) changeAction(-1);
}

void OptionCycler::NextButtonPressed() {
  if (hasNext && changeAction) changeAction(+1);
}

void OptionCycler::HideTexts() {
  if (engine::TextLabel* plain = label.Get()) plain->gameObject().SetActive(false);
  if (RichStringLabel* rich = tmpLabel.Get()) rich->gameObject().SetActive(false);
}
