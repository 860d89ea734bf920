#include "menu/widgets/menu_button_flash.h"

void MenuButtonFlash::SetAmp(float amp) {
  // Each renderer's own material: the shared one may brighten other buttons.
  for (const engine::Ref<engine::SpriteDisplay>& sprite : sprites)
    if (engine::SpriteDisplay* live = sprite.Get()) live->material()->SetFloat(kColorAmp, amp);
}
