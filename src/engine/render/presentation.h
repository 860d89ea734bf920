#pragma once
// The per-frame advance of presentation state, and its reset.
//
// Engine::Step calls Advance once per frame at the end of step 6 (after
// LateUpdate and everything else of that step), before the pre-render hooks:
//   - particle systems on active objects simulate one frame,
//   - rich-text labels changed since their last layout are laid out again.
// Engine::Reset clears the process-wide presentation statics: lightmap and
// render settings (audio resets its own, audio_frame.h). Declared shaders are
// content and stay, like registered resources.

namespace engine {

class Presentation {
 public:
  static void Advance();
  static void ResetAll();
};

}  // namespace engine
