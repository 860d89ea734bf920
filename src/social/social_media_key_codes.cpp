// Key codes between friends: the question of a friend who asked for one, the
// questions the player postponed, the keys received and the free car they
// win.

#include <string>
#include <vector>

#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "menu/control/menu_control.h"
#include "race/career/race_scenes.h"
#include "social/bar_list.h"
#include "social/key_promotion.h"
#include "social/social_media.h"
#include "social/social_media_deleter.h"
#include "social/social_popups.h"
#include "text/string_manager.h"

namespace {

using engine::Preferences;
using platform::GraphObject;

constexpr const char* kTag = "[SocialMedia] ";
constexpr float kFreeCarRetrySeconds = 5;

// Checks each step before reading, so a profile without a usable name gives an empty string and
// the popup can still be built.
std::string NameOf(const GraphObject& profile) {
  return profile.is_object() && profile.contains("name") && profile["name"].is_string()
             ? profile["name"].get<std::string>()
             : std::string();
}

}  // namespace

void SocialMedia::CreatePopupAskForKeyCode(const std::string& requestId, const std::string& friendId) {
  // Returning here loses nothing: the request is not deleted, and a question already postponed
  // stays in its stored list.
  if (!SocialId::Check(friendId, kTag) || !SocialPopups::CanShow()) return;
  engine::Ref<SocialMedia> self(this);
  platform::SocialNetworkClient::Current().GraphRequest(
      friendId, platform::GraphVerb::Get, {}, [self, requestId, friendId](const std::string& error,
                                                                          const GraphObject& profile) {
        // The answer can arrive after the object is gone, hence the test of the Ref. A failed
        // profile request also leaves the request and the stored list as they were.
        if (!self || !error.empty()) return;
        SocialMedia* social = self.Get();
        bool shown = false;
        // Asked again because the screen may have changed while the profile was being fetched.
        if (SocialPopups::CanShow()) {
          const std::string body = StringManager::Get("fc_face_ppup_request_received_1", NameOf(profile), "");
          // The first button and the popup's own callback both postpone the question; only the
          // second button goes on to send a key.
          shown = SocialPopups::Open(
              body,
              {{PopupButtonVariant::Green, [self, friendId] { if (self) self->AskNotNow(friendId); }, true,
                "fc_face_ppup_request_received_btn_2"},
               {PopupButtonVariant::Green, [self, friendId] { if (self) self->AskResend(friendId); }, true,
                "fc_face_ppup_request_received_btn_1"}},
              true, [self, friendId] { if (self) self->AskNotNow(friendId); });
        }
        // A question that could not be put now waits with the postponed
        // ones, and its request stays for the next poll: none is lost.
        if (!shown) {
          social->AskNotNow(friendId);
          return;
        }
        // Deleted only once the question is on screen. Questions repeated by CheckAskPopups carry
        // an empty request id, so there is nothing to delete for them.
        if (!requestId.empty()) SocialMediaDeleter::DeleteRequest(requestId, true);
      });
}

void SocialMedia::AskNotNow(const std::string& friendId) {
  if (!SocialId::Check(friendId, kTag)) return;
  Preferences::SetString(kAskKeyCodeLaterKey, BarList::Add(Preferences::GetString(kAskKeyCodeLaterKey, ""), friendId));
  // Lets IsNewFreeCarNotif show the free-car badge again, now that a question is waiting.
  dailyFreeCarNotifOnce = false;
  // The promotion's badge shows at once when it is on screen, else the next time it is.
  if (IKeyPromotionScreen* promotion = IKeyPromotionScreen::Current())
    promotion->SetSendToFriendIndicatorState(true);
  else
    KeyPromotion::SetSendToFriendIndicatorState(true);
  Preferences::Save();
}

void SocialMedia::AskResend(const std::string& friendId) {
  CreateRequest(SocialRequestKind::Send, SocialGiftKind::RewardKeyCode, true, friendId);
  // The friend leaves the postponed list as soon as the request is begun, without waiting for the
  // dialog's result.
  DeleteAskUserId(friendId);
}

void SocialMedia::DeleteAskUserId(const std::string& friendId) {
  Preferences::SetString(kAskKeyCodeLaterKey, BarList::Remove(Preferences::GetString(kAskKeyCodeLaterKey, ""), friendId));
  Preferences::Save();
}

void SocialMedia::CheckAskPopups() {
  if (askPopupsShown) return;
  askPopupsShown = true;
  // The loop runs over ids split from the text as it was read, so AskNotNow and AskResend can
  // rewrite the stored list meanwhile. An entry stays stored until AskResend removes it, so a
  // question left unanswered comes back in the next run.
  for (const std::string& id : BarList::Split(Preferences::GetString(kAskKeyCodeLaterKey, "")))
    CreatePopupAskForKeyCode("", id);
}

bool SocialMedia::HasPendingKeyCodesRequests() const {
  return !BarList::Split(Preferences::GetString(kAskKeyCodeLaterKey, "")).empty();
}

void SocialMedia::InitFreeCarIndicator() {
  ClearEventsOnReset();
  // True means the badge is cleared. It starts that way and is lit again only when postponed
  // questions exist; without them the promotion's own indicator is switched off too.
  dailyFreeCarNotifOnce = true;
  if (HasPendingKeyCodesRequests())
    dailyFreeCarNotifOnce = false;
  else
    KeyPromotion::SetSendToFriendIndicatorState(false);
}

void SocialMedia::UpdateSavedKeyCodes() {
  // Nothing is lost by leaving early: receivedKeys is untouched, so a call after the tutorial can
  // still store the keys.
  if (!SocialPopups::TutorialDone()) return;
  const std::string old = Preferences::GetString(kKeyCodeIdsKey, "");
  std::string stored = old;
  std::vector<std::string> fresh;
  for (const std::string& id : receivedKeys) {
    // Compared with the growing list, not the one first read, so a repeated id counts once: with
    // 11 stored and 11, 22, 22 received, only 22 is added and announced, one time.
    if (!SocialId::IsValid(id) || BarList::Contains(stored, id)) continue;
    stored = BarList::Add(stored, id);
    fresh.push_back(id);
  }
  Preferences::SetString(kKeyCodeIdsKey, stored);
  Preferences::Save();
  // Tested after the save, so keys that arrive once the car is claimed are still recorded, just
  // not announced.
  if (KeyPromotion::IsFreeCarClaimed()) return;
  for (const std::string& id : fresh) CreatePopupNewKeyReceived(id);
}

void SocialMedia::CreatePopupNewKeyReceived(const std::string& friendId) {
  if (!SocialId::Check(friendId, kTag)) return;
  engine::Ref<SocialMedia> self(this);
  platform::SocialNetworkClient::Current().GraphRequest(
      friendId, platform::GraphVerb::Get, {}, [self](const std::string& error, const GraphObject& profile) {
        // One claim at a time: when two new keys are announced together, the first answer to open
        // its popup sets the flag and the other popup is skipped. The skipped key is already
        // stored.
        if (!self || !error.empty() || !SocialPopups::CanShow() || self->isClaimingKeyCode) return;
        self->isClaimingKeyCode = true;
        const std::string received = StringManager::Get("fc_face_ppup_key_received_1", NameOf(profile), "");
        // Asked when the profile arrives, not when the key was stored. The last key adds a second
        // line to the text and changes the button's label.
        const bool last = KeyPromotion::IsLastKey();
        const std::string body = last ? received + "\n" + StringManager::Get("fc_ppup_succ_6") : received;
        auto promote = [self] {
          if (self) self->TryShowPromotionWindow();
        };
        // The button and the popup's own callback both lead to the promotion, so either way the
        // claim goes on. If the popup does not open, neither will run, and the flag is cleared
        // here so that later keys and CheckFreeCar are not blocked.
        if (!SocialPopups::Open(body,
                                {{PopupButtonVariant::Green, promote, true,
                                  last ? "fc_face_btn_3" : "fc_face_ppup_key_received_2"}},
                                true, promote))
          self->isClaimingKeyCode = false;
      });
}

void SocialMedia::TryShowPromotionWindow() {
  // The social rewards pane is left first, before the promotion's window is asked for.
  if (MenuControl* menu = MenuControl::instance.Get())
    if (menu->GetCurrentPaneType() == PaneType::SocialRewards) menu->GoBack();
  // With a listener the claim flag stays set here, and ending the claim is left to the window's
  // side.
  if (promotionWindowAsked.HasSubscribers()) {
    promotionWindowAsked.Fire();
    return;
  }
  // Without the promotion's window nothing else would end the claim.
  if (!KeyPromotion::IsLastKey()) isClaimingKeyCode = false;
}

void SocialMedia::CheckFreeCar() {
  // All of these must hold in the same check. With three keys stored but a race scene active, for
  // example, the offer waits and the next check tests everything afresh.
  const bool offer = KeyPromotion::KeyCount() >= KeyPromotion::kKeysNeeded && !KeyPromotion::IsFreeCarClaimed() &&
                     engine::SceneManager::ActiveSceneName() == kMenuSceneName && SocialPopups::CanShow() &&
                     !isClaimingKeyCode;
  if (!offer) {
    // The retry finds the method by its name, so CheckFreeCar must stay listed in the class's
    // CALLABLE_METHODS. Each failed check schedules the next; once the offer is made, no further
    // one is scheduled from here.
    BehaviourExtensions::Invoke(*this, METHOD_NAME(SocialMedia, CheckFreeCar), kFreeCarRetrySeconds);
    return;
  }
  auto promote = [self = engine::Ref<SocialMedia>(this)] {
    if (self) self->TryShowPromotionWindow();
  };
  SocialPopups::Open(StringManager::Get("fc_ppup_succ_6"), {{PopupButtonVariant::Green, promote, true, "fc_face_btn_3"}},
                     true, promote);
}

void SocialMedia::MainScreenShown() {
  // CheckFreeCar keeps itself going through its own retries, so starting it on each return to the
  // main screen would add another chain of checks beside the first.
  if (mainScreenShown) return;
  mainScreenShown = true;
  CheckAskPopups();
  CheckFreeCar();
}
