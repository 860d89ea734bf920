/*
 * Turns the text answers to login, share and dialog calls into true or false and fires the
 * matching event with the result.
 */
#include "social/social_event_listener.h"

#include "core/debug.h"
#include "engine/world/game_object.h"

void SocialEventListener::OnLogin(const std::string& outcome) { LoginFinished.Fire(Succeeded("login", outcome)); }

void SocialEventListener::OnShare(const std::string& outcome) { ShareFinished.Fire(Succeeded("share", outcome)); }

void SocialEventListener::OnDialog(const std::string& outcome) {
  DialogFinished.Fire(Succeeded("dialog", outcome));
}

bool SocialEventListener::Succeeded(std::string_view answer, const std::string& outcome) const {
  // The match is exact, so "True" or an empty text ends as a logged failure.
  if (outcome == "true") return true;
  if (outcome != "false")
    Debug::LogWarning(gameObject().name + ": the " + std::string(answer) + " answer '" + outcome +
                      "' is neither true nor false; taken as a failure");
  return false;
}
