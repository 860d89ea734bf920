#include "map/privacy_policy_layout.h"

#include "core/device/s_touch_s_cam_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/clip_area.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "map/privacy_policy.h"
#include "menu/displays/progress_bar.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/roller_control.h"
#include "menu/widgets/scroll_bar.h"
#include "menu/widgets/stoppable_scroll.h"
#include "race/hud/hud_text.h"
#include "text/string_manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::Panel;

// In front of the loading screen, which lies at z 0 to 1.
constexpr float kScreenZ = -1;
// Text a step nearer than the faces it sits on.
constexpr float kOver = -0.05f;
constexpr float kPanelWidth = 12;
constexpr float kPanelHeight = 9.6f;
// The scroll view, from its top-left corner.
constexpr float kViewLeft = -5.4f;
constexpr float kViewTop = 3.1f;
constexpr float kViewWidth = 10.2f;
constexpr float kViewHeight = 6.5f;
constexpr float kBarWidth = 0.3f;
constexpr float kThumbLength = 1.2f;
constexpr int kParagraphPixels = 24;
// Text pixels to a unit (720 to 10 units).
constexpr float kPixelsPerUnit = 72;
// The layout rule counts half a text pixel's size per letter, the drawn font
// a little more: lines wrap short of the view's width.
constexpr float kWrapShare = 0.8f;

const Color kPanelColor{0.1f, 0.12f, 0.18f, 1};
const Color kTextColor{0.92f, 0.93f, 0.96f, 1};
const Color kErrorColor{1, 0.62f, 0.2f, 1};

engine::TextLabel* Words(engine::Transform& parent, const char* name, Vector3 local, int pixels, const char* textId,
                         Color color = kTextColor) {
  engine::TextLabel* label = menu_parts::ScreenWords(parent, name, local, pixels, textId);
  label->SetColor(color);
  label->SetFont(StringManager::CurrentFont());
  return label;
}

// A button with its face and caption that calls `action` on the screen; it
// takes presses while the loader still holds the menus' input.
MenuButton* PolicyButton(engine::Transform& parent, const char* name, Vector3 local, float width, Color face,
                   const char* textId, PrivacyPolicy& policy, engine::MethodDelegate action) {
  GameObject* object = Child(parent, name, local);
  Panel(*object, width, 0.8f, face);
  Words(object->transform(), "Label", {0, 0, kOver}, 28, textId, Color::White());
  MenuButton* button = menu_parts::Touch(*object, width, 0.8f, menu_parts::kScreenTargetDepth, policy, action, name);
  button->followsMenuInput = false;
  return button;
}

// The view's content scrolls under a frame that cuts it at the view's edges;
// a touch anywhere on the view drags it.
StoppableScroll* ScrollView(engine::Transform& parent, PrivacyPolicy& policy) {
  GameObject* view = Child(parent, "PolicyViewport", {kViewLeft, kViewTop, kOver}, false);
  engine::ClipArea* frame = view->AddComponent<engine::ClipArea>();
  frame->size = {kViewWidth, kViewHeight};
  frame->center = {kViewWidth / 2, -kViewHeight / 2};
  engine::BoxCollider* area = view->AddComponent<engine::BoxCollider>();
  area->SetCenter({kViewWidth / 2, -kViewHeight / 2, 0});
  area->SetSize({kViewWidth, kViewHeight, menu_parts::kScreenTargetDepth});

  GameObject* content = Child(view->transform(), "PolicyContent", {0, 0, 0}, false);
  StoppableScroll* scroll = content->AddComponent<StoppableScroll>();
  // The content follows the finger one to one on a 10-unit-high screen.
  scroll->speedFactor = 5;
  view->AddComponent<RollerControl>()->roller = scroll;

  GameObject* paragraph = Child(parent, "PolicyParagraph", {0, 0, 0}, false);
  engine::TextLabel* label = paragraph->AddComponent<engine::TextLabel>();
  label->SetFontSize(kParagraphPixels);
  label->SetCharacterSize(menu_parts::kScreenCharacterSize);
  label->SetColor(kTextColor);
  label->SetAnchor(engine::TextPivot::TopLeft);
  label->SetAlignment(engine::TextAlignment::Left);
  label->SetRichText(false);
  label->SetFont(StringManager::CurrentFont());

  policy.scrollView = view;
  policy.contentRect = &content->transform();
  policy.stoppableScroll = scroll;
  policy.paragraphTemplate = paragraph;
  policy.wrapWidth = kViewWidth * kPixelsPerUnit * kWrapShare;
  // The rich-text rule's line: 1.2 times the text's size.
  policy.lineHeight = 1.2f * kParagraphPixels / kPixelsPerUnit;
  policy.viewHeight = kViewHeight;
  return scroll;
}

ScrollBar* Bar(engine::Transform& parent, engine::Camera& camera, Roller& roller) {
  GameObject* bar = Child(parent, "PolicyScrollBar", {kViewLeft + kViewWidth + 0.35f, kViewTop, kOver}, false);
  Panel(*Child(bar->transform(), "PolicyScrollTrack", {0, -kViewHeight / 2, 0}), kBarWidth, kViewHeight,
        {0.22f, 0.25f, 0.32f, 1});
  GameObject* thumb = Child(bar->transform(), "PolicyScrollThumb", {0, -kThumbLength / 2, kOver});
  Panel(*thumb, kBarWidth, kThumbLength, {0.95f, 0.6f, 0.1f, 1});
  engine::BoxCollider* area = bar->AddComponent<engine::BoxCollider>();
  // Wider than it looks, for a finger.
  area->SetCenter({0, -kViewHeight / 2, 0});
  area->SetSize({kBarWidth * 2, kViewHeight, menu_parts::kScreenTargetDepth});
  ScrollBar* scrollBar = bar->AddComponent<ScrollBar>();
  scrollBar->roller = &roller;
  scrollBar->cam = &camera;
  scrollBar->thumb = &thumb->transform();
  scrollBar->length = kViewHeight;
  scrollBar->thumbLength = kThumbLength;
  return scrollBar;
}

ProgressBar* Download(engine::Transform& parent) {
  GameObject* track = Child(parent, "PolicyProgress", {0, -2.4f, kOver}, false);
  Panel(*track, 6.2f, 0.36f, {0.22f, 0.25f, 0.32f, 1});
  // The fill grows from the bar's left end: its pivot sits there.
  GameObject* fill = Child(track->transform(), "PolicyProgressFill", {-3, 0, kOver});
  Panel(*Child(fill->transform(), "Picture", {3, 0, 0}), 6, 0.24f, {0.95f, 0.6f, 0.1f, 1});
  ProgressBar* bar = track->AddComponent<ProgressBar>();
  bar->mainBar = &fill->transform();
  bar->Init();
  return bar;
}

}  // namespace

PrivacyPolicy* BuildPrivacyPolicy(engine::Camera& camera) {
  GameObject* root = GameObject::Create("PrivacyPolicy");
  root->transform().SetLocalPosition({0, 0, kScreenZ});
  engine::Transform& at = root->transform();
  PrivacyPolicy* policy = root->AddComponent<PrivacyPolicy>();
  Panel(*Child(at, "PolicyPanel", {0, 0, 0}), kPanelWidth, kPanelHeight, kPanelColor);
  Words(at, "PolicyTitle", {0, 4.25f, kOver}, 40, "policy_title");

  GameObject* intro = Child(at, "PolicyIntro", {0, 0.9f, kOver});
  Words(intro->transform(), "Text", {0, 0.35f, 0}, 26, "policy_intro");
  Words(intro->transform(), "Acceptance", {0, -0.35f, 0}, 24, "policy_intro_accept");
  policy->initialTextObject = intro;
  policy->startButton = PolicyButton(at, "PolicyStartButton", {0, -1.1f, 0}, 6, {0.2f, 0.62f, 0.3f, 1}, "policy_start",
                                     *policy, METHOD_NAME(PrivacyPolicy, Show));

  engine::TextLabel* error = Words(at, "PolicyError", {0, 3.55f, kOver}, 26, "", kErrorColor);
  error->gameObject().SetActive(false);
  policy->errorTextObject = &error->gameObject();
  policy->errorLine = error->gameObject().GetComponent<HudText>();

  policy->progressBar = Download(at);
  StoppableScroll* scroll = ScrollView(at, *policy);
  policy->scroll = Bar(at, camera, *scroll);
  PolicyButton(at, "PolicyCloseButton", {0, -4.2f, 0}, 7.5f, {0.9f, 0.45f, 0.1f, 1}, "policy_close", *policy,
               METHOD_NAME(PrivacyPolicy, Close));

  GameObject* touch = Child(at, "PolicyTouch");
  STouchSCamController* touches = touch->AddComponent<STouchSCamController>();
  touches->cam = &camera;
  touches->layerMask = engine::Physics::kAllLayers;
  touches->distance = 100;
  policy->eventSystem = touch;
  return policy;
}
