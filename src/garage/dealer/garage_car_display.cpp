/*
 * Builds the card template in code and makes filled cards from it. RegisterTemplate puts BuildCard
 * under TemplatePath, Create spawns from that path and hands the result to Init, and Init pushes
 * the car's picture, info and stats into the parts BuildCard wired up. Registration therefore has
 * to come before the first Create.
 */
#include "garage/dealer/garage_car_display.h"

#include <string>

#include "core/creation_helper.h"
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/world/game_object.h"
#include "garage/car_info_display.h"
#include "garage/stat_display_group.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/roller.h"
#include "player/player_car.h"

namespace {

constexpr float kWidth = 3;
constexpr float kHeight = 2;

engine::GameObject* BuildCard() {
  engine::GameObject* root = engine::GameObject::Create("GarageCarDisplay");
  GarageCarDisplay* card = root->AddComponent<GarageCarDisplay>();
  engine::SpriteDisplay* face = root->AddComponent<engine::SpriteDisplay>();
  face->SetSprite(menu_pictures::Panel("GarageCarDisplay", kWidth, kHeight));
  face->SetColor({0.1f, 0.12f, 0.2f, 1});
  engine::GameObject* picture = engine::GameObject::Create("Pic");
  picture->transform().SetParent(&root->transform(), false);
  picture->transform().SetLocalPosition({0, 0.3f, -0.01f});
  card->pic = picture->AddComponent<engine::SpriteDisplay>();
  card->carInfoDisplay = root->AddComponent<CarInfoDisplay>();
  card->statsDisplay = root->AddComponent<StatDisplayGroup>();
  // The collider has the face's width and height, so the two must change together.
  root->AddComponent<engine::BoxCollider>()->SetSize({kWidth, kHeight, 0.2f});
  MenuButton* button = root->AddComponent<MenuButton>();
  // The button reaches its handler through this pair: the target object and a method listed in
  // that class's CALLABLE_METHODS.
  button->control = card;
  button->methodToCall = METHOD_NAME(GarageCarDisplay, ButtonAction);
  card->button = button;
  return root;
}

}  // namespace

GarageCarDisplay* GarageCarDisplay::Create(const PlayerCar& car) {
  GarageCarDisplay* card = CreationHelper::Spawn<GarageCarDisplay>(TemplatePath, engine::Vector3::Zero());
  if (card) card->Init(car);
  return card;
}

// A template already under the path is kept, so a repeated call changes nothing.
void GarageCarDisplay::RegisterTemplate() {
  if (!engine::Resources::HasTemplate(TemplatePath)) engine::Resources::RegisterTemplate(std::string(TemplatePath), BuildCard);
}

// Each part is looked up through its Ref and skipped when absent, so a template lacking one of
// them still gets the others filled.
void GarageCarDisplay::Init(const PlayerCar& car) {
  if (engine::SpriteDisplay* picture = pic.Get()) picture->SetSprite(MenuSprites::Instance().GetCarSprite(car.carId));
  if (CarInfoDisplay* info = carInfoDisplay.Get()) info->SetPlayerCar(car);
  if (StatDisplayGroup* stats = statsDisplay.Get()) stats->Set(car.GetCurrentStats());
}

void GarageCarDisplay::SetRoller(Roller* roller) {
  if (MenuButton* pressed = button.Get()) pressed->roller = roller;
}
