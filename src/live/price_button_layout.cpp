/*
 * Builds price buttons, singly or as a cash and premium pair, out of menu parts. Button makes the
 * touchable face and a scaled-down content child with icon and amount, and gives both to the
 * PriceButton that later fills them. Group makes two such buttons whose presses go to the
 * PriceButtonGroup, which passes them on to the screen's control. Prices are not set here.
 */
#include "live/price_button_layout.h"

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "live/price_button.h"
#include "live/price_button_group.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::GameObject;
using menu_parts::Child;

// The content's units per menu unit.
constexpr float kContentScale = 100;

}  // namespace

namespace price_parts {

PriceButton* Button(engine::Transform& parent, const std::string& name, engine::Vector3 local, const ButtonLook& look,
                    engine::Color color, CurrencyType currency, engine::Behaviour& target,
                    engine::MethodDelegate action, const std::string& actionName) {
  GameObject* object = Child(parent, name, local);
  menu_parts::Panel(*object, look.width, look.height, color, look.order);
  PriceButton* button = menu_parts::Touch<PriceButton>(*object, look.width, look.height, menu_parts::kScreenTargetDepth,
                                                       target, action, actionName);
  button->currency = currency;

  GameObject* content = Child(object->transform(), "Content", {0, look.contentY, -0.01f});
  // Children of this object are placed in hundredths of a menu unit, so PriceButton's shift of 10
  // for a wide amount moves the icon by 0.1 menu unit.
  content->transform().SetLocalScale({1 / kContentScale, 1 / kContentScale, 1});
  // With the default look the height of 0.8 gives 0.8 * 100 * 0.45 = 36. The icon's centre then
  // lies at -140 + 36 = -104 and the amount at 18, both in content units.
  const float iconSize = look.height * kContentScale * 0.45f;
  GameObject* icon = Child(content->transform(), "Icon", {-look.width * kContentScale / 2 + iconSize, 0, 0});
  icon->transform().SetLocalScale({iconSize, iconSize, 1});
  button->sprite = icon->AddComponent<engine::SpriteDisplay>();
  button->sprite->SetSprite(MenuSprites::Instance().GetCurrencySprite(
      currency == CurrencyType::Premium ? CurrencySpriteKind::PremiumOrangeSmall : CurrencySpriteKind::CashSmall));
  button->sprite->SetSortingOrder(look.order + 1);
  button->display = menu_parts::PixelLabel(content->transform(), "Amount", {iconSize / 2, 0, 0}, look.pixels);
  // The face is drawn at look.order, so the label needs the next order up, like the icon, to stay
  // visible over it.
  button->display->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(look.order + 1);
  return button;
}

PriceButtonGroup* Group(engine::Transform& parent, const std::string& name, engine::Vector3 local,
                        const GroupLook& look, engine::Behaviour& control, const std::string& actionName) {
  GameObject* object = Child(parent, name, local);
  // PriceButtonGroup::Init is not called here. The positions it records are the offsets given to
  // the buttons below, so it has to run after this and before a price is set.
  PriceButtonGroup* group = object->AddComponent<PriceButtonGroup>();
  group->control = &control;
  // With the default look the centres are 1.6 from the middle and the faces 1.4 to each side,
  // leaving a gap of 0.4 for the "or".
  group->cashButton = Button(object->transform(), look.cashName, {-look.spacing, 0, 0}, look.button, look.cashColor,
                             CurrencyType::Cash, *group, METHOD_NAME(PriceButtonGroup, BuyWithCashAction), actionName);
  group->premiumButton =
      Button(object->transform(), look.premiumName, {look.spacing, 0, 0}, look.button, look.premiumColor,
             CurrencyType::Premium, *group, METHOD_NAME(PriceButtonGroup, BuyWithPremiumAction), actionName);
  GameObject* orObject = Child(object->transform(), "Or", {0, 0, -0.01f});
  engine::TextLabel* orLabel = menu_parts::ScreenWords(orObject->transform(), "OrLabel", {0, 0, 0}, 18, "dealer_or");
  orLabel->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(look.button.order + 1);
  group->orGameobject = orObject;
  return group;
}

}  // namespace price_parts
