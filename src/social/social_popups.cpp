/*
 * Decides whether a friend request popup may open now, and fills in a popup from the popup
 * service. CanShow only answers; Open and OpenNoConnection do not ask it, so a caller that needs
 * the check makes it first.
 */
#include "social/social_popups.h"

#include <utility>

#include "core/i_popup_service.h"
#include "engine/assets/scene_manager.h"
#include "player/i_tutorial.h"
#include "race/career/race_scenes.h"

namespace SocialPopups {

bool TutorialDone() {
  const ITutorial* tutorial = ITutorial::Current();
  // Without a tutorial object the tutorial counts as done.
  return !tutorial || tutorial->IsDone();
}

bool CanShow() {
  // A popup opened over the loader or a race would go with its scene, and a
  // question with it.
  if (engine::SceneManager::ActiveSceneName() != kMenuSceneName) return false;
  IPopupService* popups = IPopupService::Current();
  return popups && TutorialDone() && !popups->HasActivePopups();
}

bool Open(const std::string& body, std::vector<PopupButtonParams> buttons, bool backCloses,
          std::function<void()> onClose) {
  IPopupService* popups = IPopupService::Current();
  IPopup* popup = popups ? popups->GetCleanPopup() : nullptr;
  // Covers both a missing service and a service with no popup to give.
  if (!popup) return false;
  // Without backCloses the given onClose is dropped and never runs.
  if (backCloses)
    popup->Init(std::move(onClose));
  else
    popup->Init();
  popup->SetLabelExplicit("");
  popup->SetBodyPlain(body);
  popup->SetButtons(std::move(buttons));
  return true;
}

void OpenNoConnection(const std::function<void()>& close) {
  IPopupService* popups = IPopupService::Current();
  IPopup* popup = popups ? popups->GetCleanPopup() : nullptr;
  if (!popup) return;
  // The same function goes to the popup and to its button, so either way out does the same work.
  popup->Init(close);
  popup->SetLabel("popup_no_net_label");
  popup->SetBody("popup_no_net");
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Green, close, true, "popup_ok")});
}

}  // namespace SocialPopups
