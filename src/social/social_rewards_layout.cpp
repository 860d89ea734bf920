/*
 * Builds the gift centre's objects in code and stores the ones the pane later changes in the
 * pane's fields. BuildGiftCentre makes one layer scaled to pixels and hangs everything under it:
 * the pane's own panels first, then two hidden windows of friend rows. The rows are not built here
 * but registered as templates, which the list builder spawns later under each window's strip. Two
 * things decide what is seen and tapped: the sorting order for drawing, and the z place for touch,
 * where a smaller z is nearer.
 */
#include "social/social_rewards_layout.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/clip_area.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/player_box_roller.h"
#include "menu/widgets/roller_control.h"
#include "social/return_favor_player_box.h"
#include "social/social_media.h"
#include "social/social_rewards_pane.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::PixelWords;

// The depth of the touch boxes, the same for buttons, greyed covers, the blocker and the roller's
// area, so that their z places alone decide which one is in front.
constexpr float kTargetDepth = 15;
// The windows stand in front of the pane's own buttons.
constexpr float kWindowZ = -60;
// The pane's panels, buttons and text stay under the windows' (from kOrder).
constexpr int kPaneOrder = 1;
// The pane's faces lie at 1, its button faces at 2 and its text at 3. A new layer has to fit below
// kOrder, or it would show through an open window.
constexpr int kPaneText = kPaneOrder + 2;
// Within a window the steps are: frame 0, row 1, button 2, label 3, tick 4, cover 5, the cover's
// label 6, each added to kOrder.
constexpr int kOrder = menu_parts::kWindowOrder;
constexpr float kRowWidth = 800, kRowHeight = 120;
// The upper edge of the list's frame, measured from the window's centre.
constexpr float kListTop = 215;
constexpr float kWindowWidth = 880, kWindowHeight = 700;

const Color kPanelColor{0.12f, 0.15f, 0.26f, 1};
const Color kWindowColor{0.08f, 0.1f, 0.19f, 1};
const Color kRowColor{0.17f, 0.21f, 0.34f, 1};
const Color kFuelColor{0.2f, 0.62f, 0.3f, 1};
const Color kBoostColor{0.2f, 0.45f, 0.85f, 1};
const Color kGreyColor{0.35f, 0.35f, 0.38f, 1};
const Color kTickColor{0.95f, 0.8f, 0.2f, 1};
const Color kSentColor{0.05f, 0.06f, 0.1f, 0.9f};
const Color kCashColor{0.85f, 0.65f, 0.1f, 1};

// Text is drawn in the order of a renderer beside it.
engine::TextLabel* Over(engine::TextLabel* label, int order = kOrder + 3) {
  // The default order, kOrder + 3, is one above a window button's default face. Text on the pane
  // itself must pass kPaneText instead.
  label->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(order);
  return label;
}

// Makes a face, a touch area of the same size and a label one order above the face. A tap runs the
// action on the target. The label's object is named "Label" in both cases; without a textId it has
// no words yet and the caller fills it in.
GameObject* Button(Transform& parent, const std::string& name, Vector3 local, float width, float height, Color color,
                   engine::Behaviour& target, engine::MethodDelegate action, const char* textId, int pixels = 20,
                   int order = kOrder + 2) {
  GameObject* button = Child(parent, name, local);
  Panel(*button, width, height, color, order);
  menu_parts::Touch(*button, width, height, kTargetDepth, target, action, name);
  if (textId)
    Over(PixelWords(button->transform(), "Label", {0, 0, -1}, pixels, textId), order + 1);
  else
    Over(PixelLabel(button->transform(), "Label", {0, 0, -1}, pixels), order + 1);
  return button;
}

// A button's tick in its corner: active = ticked.
GameObject* Tick(Transform& button, float width, float height) {
  // The centre lies 16 px in from the right and upper edges, which leaves 4 px around the 24 px
  // square. On a 190 by 84 button that is x = 95 - 16 = 79 and y = 42 - 16 = 26.
  GameObject* tick = Child(button, "Check", {width / 2 - 16, height / 2 - 16, -2}, false);
  Panel(*tick, 24, 24, kTickColor, kOrder + 4);
  return tick;
}

// Covers a button whose gift went out.
GameObject* SentMark(Transform& row, Vector3 local) {
  // It takes the button's x and y but its own z, in front of the button at -1 and the greyed cover
  // at -3. Its order lies above the tick's, so a ticked button is covered whole.
  GameObject* mark = Child(row, "Sent", {local.x, local.y, -4}, false);
  Panel(*mark, 190, 84, kSentColor, kOrder + 5);
  Over(PixelWords(mark->transform(), "Label", {0, 0, -1}, 22, "gift_sent"), kOrder + 6);
  return mark;
}

// One send button of a row, with its tick; a requester row also has the
// greyed one shown when the friend did not ask for that gift.
void RowButton(ReturnFavorPlayerBox& box, bool fuel, bool requester) {
  // The same size for the button, its tick's corner and the greyed cover; SentMark repeats it as
  // 190 by 84, so a change here is needed there too.
  constexpr float kW = 190, kH = 84;
  Transform& row = box.transform();
  // These x places match the select-all buttons in BuildFriendWindow, so each of those stands over
  // the column it ticks.
  const Vector3 at{fuel ? 130.0f : 330.0f, 0, -1};
  // The names, the action, the text and the box's fields are all chosen by the same flag; a mix-up
  // in one of them would tick or cover the other gift's button.
  GameObject* button = Button(row, fuel ? "SendFuel" : "SendPowerBoost", at, kW, kH, fuel ? kFuelColor : kBoostColor,
                              box,
                              fuel ? METHOD_NAME(ReturnFavorPlayerBox, SendFuelCheck)
                                   : METHOD_NAME(ReturnFavorPlayerBox, SendPowerBoostCheck),
                              fuel ? "gift_fuel" : "gift_power_boost");
  (fuel ? box.sendFuelBtn : box.sendPowerBoostBtn) = button->GetComponent<MenuButton>();
  (fuel ? box.sendFuelCheckbox : box.sendPowerBoostCheckbox) = Tick(button->transform(), kW, kH);
  (fuel ? box.fuelSentTxt : box.powerBoostSentTxt) = SentMark(row, at);
  // A donor's row stops here, so its greyed fields and its buttonSendFuel and buttonSendPowerBoost
  // stay unset.
  if (!requester) return;
  // It lies at the same place as the live button but nearer, and starts hidden.
  GameObject* grey = Child(row, fuel ? "SendFuelGray" : "SendPowerBoostGray", {at.x, at.y, -3}, false);
  // kOrder + 5 draws the face over the live button's label (+3) and tick (+4).
  engine::SpriteDisplay* face = Panel(*grey, kW, kH, kGreyColor, kOrder + 5);
  Over(PixelWords(grey->transform(), "Label", {0, 0, -1}, 20, fuel ? "gift_fuel" : "gift_power_boost"), kOrder + 6);
  // Taps on a greyed button reach nothing under it.
  grey->AddComponent<engine::BoxCollider>()->SetSize({kW, kH, kTargetDepth});
  (fuel ? box.buttonSendFuel : box.buttonSendPowerBoost) = button;
  (fuel ? box.buttonSendFuelGray : box.buttonSendPowerBoostGray) = grey;
  (fuel ? box.sendFuelGrayBtn : box.sendPbGrayBtn) = face;
}

// Builds one row of either list. The template's path also becomes the object's name.
GameObject* BuildRow(const char* path, bool requester) {
  GameObject* root = GameObject::Create(path);
  // Made in the world's units, as the list builder keeps a row's world size
  // when it hangs it under the pixel-laid-out list.
  root->transform().SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  Panel(*root, kRowWidth, kRowHeight, kRowColor, kOrder + 1);
  // Both kinds of row get this component, which is what the pane looks for when it collects the
  // rows of either list; a requester's row gets a second one besides.
  auto* box = root->AddComponent<ReturnFavorPlayerBox>();
  if (requester) root->AddComponent<ReturnAskPlayerBox>();
  GameObject* picture = Child(root->transform(), "Picture", {-330, 0, -1});
  // If the display is one unit wide, the picture covers x from -380 to -280, and the name,
  // anchored at its left end, starts 15 px further right at -265.
  picture->transform().SetLocalScale({100, 100, 1});
  engine::SpriteDisplay* display = picture->AddComponent<engine::SpriteDisplay>();
  display->SetSortingOrder(kOrder + 2);
  box->playerPictureMesh = display;
  box->playerName = Over(PixelLabel(root->transform(), "Name", {-265, 0, -1}, 26, engine::TextPivot::MiddleLeft));
  // The two calls fill separate fields of the box; neither depends on the other.
  RowButton(*box, true, requester);
  RowButton(*box, false, requester);
  return root;
}

// A window of friend rows over the pane: its header, the select-all ticks,
// the list under its roller (cut off at the window's frame) and the send
// buttons.
struct FriendWindow {
  // Plain pointers that only carry the parts from BuildFriendWindow to BuildGiftCentre, which puts
  // them into the pane's fields.
  GameObject* root = nullptr;
  engine::TextLabel* header = nullptr;
  GameObject* checkAllFuel = nullptr;
  GameObject* checkAllPowerBoost = nullptr;
  // The strip the rows hang under; it is the same object that bears the roller.
  GameObject* list = nullptr;
  PlayerBoxRoller* roller = nullptr;
};

FriendWindow BuildFriendWindow(SocialRewardsPane& pane, Transform& parent, const std::string& name,
                               engine::MethodDelegate close) {
  // Both lists use this one layout and differ only in the window's name and its close action. The
  // select-all and send buttons call the same pane methods in either window, and the pane tells
  // the lists apart by its askWindowOpen.
  FriendWindow window;
  GameObject* root = Child(parent, name, {0, -10, kWindowZ}, false);
  Panel(*root, kWindowWidth, kWindowHeight, kWindowColor, kOrder);
  // Takes every tap meant for the pane under the window.
  GameObject* blocker = Child(root->transform(), "Blocker", {0, 0, 5});
  // Much wider than the 880 px window, so taps beside it are caught as well. At z 5 it lies behind
  // all the window's own buttons, which therefore still get theirs.
  blocker->AddComponent<engine::BoxCollider>()->SetSize({2600, 760, kTargetDepth});
  Transform& t = root->transform();
  window.header = Over(PixelLabel(t, "Header", {-30, 310, -1}, 24));
  // Lets markup in the header's text take effect.
  window.header->SetRichText(true);
  // The button is made without a textId because its "X" is no string id; the label is then found
  // by the name Button gives it.
  Button(t, "CloseButton", {400, 310, -2}, 60, 60, {0.6f, 0.22f, 0.2f, 1}, pane, close, nullptr, 28)
      ->transform()
      .Find("Label")
      ->GetComponent<engine::TextLabel>()
      ->SetText("X");

  // Its tick is a part of its own, kept in window.checkAllFuel: the pane reads it to know whether
  // the next tap ticks or clears the rows.
  GameObject* allFuel = Button(t, "CheckAllFuelButton", {130, 250, -2}, 190, 60, kFuelColor, pane,
                               METHOD_NAME(SocialRewardsPane, CheckAllFuelToSend), "gift_all", 18);
  GameObject* allBoosts = Button(t, "CheckAllPowerBoostButton", {330, 250, -2}, 190, 60, kBoostColor, pane,
                                 METHOD_NAME(SocialRewardsPane, CheckAllPowerBoostToSend), "gift_all", 18);
  window.checkAllFuel = Tick(allFuel->transform(), 190, 60);
  window.checkAllPowerBoost = Tick(allBoosts->transform(), 190, 60);

  // Three rows show; the rows hang under the roller's strip, which starts at
  // the list's top, and the frame cuts off the ones scrolled past it.
  constexpr float kListHeight = 3 * -SocialMedia::kPlayerBoxRowStep;
  // The row step is negative, as rows go downwards, so the height is three times its opposite.
  // With a step of -130, for example, the height is 390 and the frame's centre lies at 215 - 195 =
  // 20, which puts its upper edge back at 215.
  GameObject* frame = Child(t, "ListFrame", {0, kListTop - kListHeight / 2, -1});
  engine::ClipArea* clip = frame->AddComponent<engine::ClipArea>();
  // As wide as the window, so only the upper and lower edges cut rows off.
  clip->size = {kWindowWidth, kListHeight};
  constexpr float kStripY = kListHeight / 2 - kRowHeight / 2 - 5;
  // The strip's origin is where a row at 0 has its centre. With a list height of 390, kStripY is
  // 195 - 60 - 5 = 130: the row's upper edge is at 190, 5 px below the frame's at 195.
  GameObject* strip = Child(frame->transform(), "PlayerBoxes", {0, kStripY, 0});
  window.roller = strip->AddComponent<PlayerBoxRoller>();
  window.roller->camScale = menu_parts::kPixelHalfHeight;
  // The roller's range is in the strip's own place; the list builder sets its end.
  window.roller->start = kStripY;
  // Equal ends mean a range of zero length until the list is built.
  window.roller->end = kStripY;
  window.list = strip;
  // Behind the rows' buttons, in front of the blocker.
  GameObject* touch = Child(frame->transform(), "RollerTouch", {0, 0, 2});
  // Covers the whole visible list, so a drag that starts between two buttons still reaches the
  // roller. It is no larger than the frame, which leaves the header and the send buttons out of
  // its reach.
  touch->AddComponent<engine::BoxCollider>()->SetSize({kWindowWidth, kListHeight, kTargetDepth});
  touch->AddComponent<RollerControl>()->roller = window.roller;

  // These two send to the ticked rows of the open list; the buttons in the rows only tick.
  Button(t, "SendFuelButton", {-160, -295, -2}, 280, 64, kFuelColor, pane, METHOD_NAME(SocialRewardsPane, SendFuel),
         "gift_send_fuel");
  Button(t, "SendPowerBoostButton", {160, -295, -2}, 280, 64, kBoostColor, pane,
         METHOD_NAME(SocialRewardsPane, SendPowerBoost), "gift_send_pb");
  window.root = root;
  return window;
}

GameObject* PanelOf(Transform& parent, const std::string& name, Vector3 local, float width, float height,
                    const char* titleId) {
  // The title's centre is 28 px below the panel's upper edge: y = 125 - 28 = 97 for a height of
  // 250, and 65 - 28 = 37 for 130.
  GameObject* panel = Child(parent, name, local);
  Panel(*panel, width, height, kPanelColor, kPaneOrder);
  Over(PixelWords(panel->transform(), "Title", {0, height / 2 - 28, -1}, 22, titleId), kPaneText);
  return panel;
}

void BuildReceivedGifts(SocialRewardsPane& pane, Transform& root) {
  GameObject* gifts = PanelOf(root, "ReceivedGifts", {-235, 100, 0}, 440, 250, "gift_received");
  Transform& t = gifts->transform();
  Over(PixelWords(t, "FuelName", {-120, 40, -1}, 22, "gift_fuel"), kPaneText);
  // Only the place for the count is made here; the pane's RefreshFuelStatus writes the number.
  pane.fuelIndicatorDisplay = Over(PixelLabel(t, "FuelCount", {-120, -10, -1}, 40), kPaneText);
  Button(t, "UseFuelButton", {-105, -80, -1}, 180, 60, kFuelColor, pane, METHOD_NAME(SocialRewardsPane, UseFuel),
         "gift_use", 20, kPaneOrder + 1);
  Over(PixelWords(t, "PowerBoostName", {105, 40, -1}, 22, "gift_power_boost"), kPaneText);
  pane.powerBoostIndicatorDisplay = Over(PixelLabel(t, "PowerBoostCount", {105, -10, -1}, 40), kPaneText);
  Button(t, "UsePowerBoostButton", {105, -80, -1}, 180, 60, kBoostColor, pane,
         METHOD_NAME(SocialRewardsPane, UsePowerBoost), "gift_use", 20, kPaneOrder + 1);
  // The whole panel is handed over, as the pane hides it while nobody is logged in.
  pane.windowMechanicGifts = gifts;
}

// A panel of a fuel and a boost button: the sends or the asks.
GameObject* GiftButtons(SocialRewardsPane& pane, Transform& root, const char* name, float y, const char* titleId,
                        const char* verb, engine::MethodDelegate fuel, engine::MethodDelegate boost) {
  // The objects' names come from two words: "Send" with "SendSimple" gives "SendPanel" and
  // "SendSimpleFuelButton", while "Ask" with "Ask" gives "AskPanel" and "AskFuelButton".
  GameObject* panel = PanelOf(root, std::string(name) + "Panel", {235, y, 0}, 440, 130, titleId);
  Button(panel->transform(), std::string(verb) + "FuelButton", {-105, -20, -1}, 180, 56, kFuelColor, pane, fuel,
         "gift_fuel", 20, kPaneOrder + 1);
  Button(panel->transform(), std::string(verb) + "PowerBoostButton", {105, -20, -1}, 180, 56, kBoostColor, pane,
         boost, "gift_power_boost", 20, kPaneOrder + 1);
  return panel;
}

void BuildSendAndAsk(SocialRewardsPane& pane, Transform& root) {
  // These buttons ask for a request without naming friends, unlike the send buttons in the
  // windows, which pass on the ticked rows.
  pane.sendWindowFb = GiftButtons(pane, root, "Send", 165, "gift_send_title", "SendSimple",
                                  METHOD_NAME(SocialRewardsPane, SendFuelSimple),
                                  METHOD_NAME(SocialRewardsPane, SendPowerBoostSimple));
  pane.askWindowFb = GiftButtons(pane, root, "Ask", 45, "gift_ask_title", "Ask",
                                 METHOD_NAME(SocialRewardsPane, AskFuel),
                                 METHOD_NAME(SocialRewardsPane, AskPowerBoost));

  // Stands where the gifts, send and ask panels are, over both columns. All four are built as
  // shown; the pane's CheckFbStatus picks between this one and the other three whenever the pane
  // is about to show.
  GameObject* login = PanelOf(root, "LoginPanel", {0, 100, 0}, 900, 250, "gift_login_info");
  Button(login->transform(), "LoginButton", {0, -40, -1}, 260, 70, kBoostColor, pane,
         METHOD_NAME(SocialRewardsPane, LoginToFb), "gift_login", 24, kPaneOrder + 1);
  pane.windowNoFb = login;
}

// The two lists' buttons, each with its greyed look for an empty list.
void BuildListButtons(SocialRewardsPane& pane, Transform& root) {
  // Makes the button and its greyed look at one place and stores both through the references, so
  // the pane can show one and hide the other.
  const auto pair = [&](const char* name, Vector3 at, engine::MethodDelegate open, const char* textId,
                        const char* emptyId, engine::Ref<GameObject>& live, engine::Ref<GameObject>& none) {
    live = Button(root, name, at, 440, 80, {0.55f, 0.3f, 0.6f, 1}, pane, open, textId, 22, kPaneOrder + 1);
    // Empty until the first count says otherwise (none comes offline).
    live->SetActive(false);
    // Has a face and a label but no touch area, so tapping it opens nothing.
    GameObject* empty = Child(root, std::string(name) + "Empty", at);
    Panel(*empty, 440, 80, kGreyColor, kPaneOrder + 1);
    Over(PixelWords(empty->transform(), "Label", {0, 0, -1}, 22, emptyId), kPaneText);
    none = empty;
  };
  pair("ReturnFavorButton", {-235, -75, 0}, METHOD_NAME(SocialRewardsPane, ReturnFavorAction), "gift_donors",
       "gift_no_donors", pane.returnFavourDonors, pane.returnFavourNoDonors);
  pair("ReturnAskButton", {235, -75, 0}, METHOD_NAME(SocialRewardsPane, ReturnAskRequestsAction), "gift_requesters",
       "gift_no_requesters", pane.returnAskRequesters, pane.returnAskNoRequesters);
}

void BuildDaily(SocialRewardsPane& pane, Transform& root) {
  GameObject* daily = Child(root, "Daily", {0, -220, 0});
  Panel(*daily, 910, 130, kPanelColor, kPaneOrder);
  Transform& t = daily->transform();
  // The open task and the finished one are two objects at the same place, of which the pane shows
  // one at a time.
  GameObject* todo = Child(t, "DailyToDo", {0, 0, 0});
  Over(PixelWords(todo->transform(), "Task", {-150, 25, -1}, 22, "gift_daily_task"), kPaneText);
  GameObject* cash = Child(todo->transform(), "Cash", {-150, -25, -1});
  Panel(*cash, 200, 44, kCashColor, kPaneOrder + 1);
  // Left without text here; the pane's InitDaily writes the day's cash.
  pane.dailyRewardLabel = Over(PixelLabel(cash->transform(), "Amount", {0, 0, -1}, 28), kPaneText);
  GameObject* done = Child(t, "DailyCompleted", {0, 0, 0}, false);
  Over(PixelWords(done->transform(), "Done", {-150, 0, -1}, 26, "gift_daily_done"), kPaneText);
  pane.dailyToDo = todo;
  pane.dailyCompleted = done;
  // Hangs under the panel itself and not under either state, so the time left stays visible when
  // the task is done.
  pane.timeUntilDailyEnd = Over(PixelLabel(t, "DailyTimer", {290, 0, -1}, 36), kPaneText);
}

}  // namespace

void RegisterGiftCentreTemplates() {
  // What is registered is a function that builds a row, not a finished row. It has to be in place
  // before the list builder asks for the path, and the flag must fit the path: true adds the
  // greyed covers and the second component.
  engine::Resources::RegisterTemplate(SocialMedia::kDonorBoxTemplate,
                                      [] { return BuildRow(SocialMedia::kDonorBoxTemplate, false); });
  engine::Resources::RegisterTemplate(SocialMedia::kRequesterBoxTemplate,
                                      [] { return BuildRow(SocialMedia::kRequesterBoxTemplate, true); });
}

void BuildGiftCentre(SocialRewardsPane& pane) {
  GameObject* layer = Child(pane.transform(), "GiftCentre", {0, 0, 0});
  // Because of this scale, places and sizes below the layer are given in pixels; a part hung
  // directly under the pane would come out in world units.
  layer->transform().SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  Transform& root = layer->transform();
  Over(PixelWords(root, "Title", {0, 250, -1}, 30, "gift_title"), kPaneText);
  BuildReceivedGifts(pane, root);
  BuildSendAndAsk(pane, root);
  BuildListButtons(pane, root);
  BuildDaily(pane, root);

  // Both windows are children of the same layer as the panels and stand in front of them through
  // kWindowZ and kOrder, not through the order they are made in.
  FriendWindow donors =
      BuildFriendWindow(pane, root, "ReturnFavorWindow", METHOD_NAME(SocialRewardsPane, CloseReturnFavorAction));
  pane.returnFavorWindow = donors.root;
  pane.returnFavorWindowHeader = donors.header;
  pane.checkAllFuel = donors.checkAllFuel;
  pane.checkAllPowerBoost = donors.checkAllPowerBoost;
  // The pane passes this strip and its roller to InitReturnData, which fills the list.
  pane.playerBoxesParent = donors.list;
  pane.playerBoxRoller = donors.roller;
  FriendWindow askers = BuildFriendWindow(pane, root, "ReturnAskWindow",
                                          METHOD_NAME(SocialRewardsPane, CloseReturnAskRequestsAction));
  // The second window's parts go to fields of their own, so the two lists never share a tick, a
  // header or a roller.
  pane.returnAskRequestsWindow = askers.root;
  pane.returnAskWindowHeader = askers.header;
  pane.checkAllAskFuel = askers.checkAllFuel;
  pane.checkAllAskPowerBoost = askers.checkAllPowerBoost;
  pane.playerBoxesAskParent = askers.list;
  pane.playerBoxAskRoller = askers.roller;
}
