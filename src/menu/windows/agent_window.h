#pragma once
// The agent's window over a pane: a body text and one button. While it is
// open it takes the back key, which closes it without the button's action.
// The tutorial's agent speaks through popups today; this window is what a
// screen would show instead, for an agent's word that needs no choice.

#include <functional>
#include <string>
#include <vector>

#include "core/escape_backable.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"
#include "text/rich_string_label.h"
#include "text/string_label.h"

class AgentWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(AgentWindow, Window, ButtonPressed)

 public:
  static inline engine::Ref<AgentWindow> instance;

  engine::Ref<StringLabel> labelDisplay;
  engine::Ref<RichStringLabel> bodyDisplay;
  std::function<void()> buttonAction;
  engine::Ref<StringLabel> buttonLabelDisplay;

  // Becomes the instance and hides itself.
  void Init();
  // The body shows `bodyId` with `bodyArgs`; the title id is not shown.
  void SetText(const std::string& titleId, const std::string& bodyId, std::vector<std::string> bodyArgs = {});
  void SetButton(const std::string& labelId, std::function<void()> action);
  // Hides the window, then runs the button's action.
  void ButtonPressed();
  // Shown, it answers the back key; hidden, it lets it go.
  void SetActive(bool active) override;
  // The back key hides it; the button's action does not run.
  void EscapeButtonAction() override;

 protected:
  void OnDestroy() override;

 private:
  bool registered = false;
};
