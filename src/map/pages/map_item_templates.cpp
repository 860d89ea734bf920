// The pins' templates and the map pictures of the content's picture ids,
// drawn in code until packaged ones replace them. Pins are laid out in map
// units (a page is 1024 wide and 768 high), the units the content places
// them in.

#include <string>
#include <string_view>

#include "content/race_tier.h"
#include "core/device/renderer_extensions.h"
#include "engine/assets/material.h"
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "map/pages/boss_race_map_item.h"
#include "map/pages/map_pages_builder.h"
#include "map/pages/mechanic_map_item.h"
#include "map/pages/ranking_race_map_item.h"
#include "map/pages/street_race_map_item.h"
#include "menu/displays/loading_spinner.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_button_flash.h"
#include "text/spritable_rich_text.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Side of a race pin's square face and of every pin's touch box; the name, badge and top rows are
// placed from it, so they move with it.
constexpr float kPinSize = 110;
// Both fit inside the 110 face: the big picture leaves a 5 unit border, the small one 17.
constexpr float kSmallPicture = 76, kBigPicture = 100;
// Text labels are sized in map units.
constexpr float kTextScale = 10;

// The position is set after parenting, so it is relative to the parent. A lower z is nearer the
// viewer, which is why parts drawn on top get negative ones.
GameObject* Child(GameObject& parent, const std::string& name, Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  object->transform().SetLocalPosition(local);
  return object;
}

// The panel is requested under the object's name, so the object must be named before it gets a
// face.
engine::SpriteDisplay* Face(GameObject& object, float width, float height, Color color, int order = 0) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(menu_pictures::Panel(object.name, width, height));
  display->SetColor(color);
  display->SetSortingOrder(order);
  return display;
}

engine::TextLabel* Caption(GameObject& parent, const std::string& name, Vector3 local, int size, std::string text) {
  GameObject* object = Child(parent, name, local);
  engine::TextLabel* label = object->AddComponent<engine::TextLabel>();
  label->SetFontSize(size);
  label->SetCharacterSize(kTextScale);
  label->SetColor(Color::White());
  label->SetAnchor(engine::TextPivot::Center);
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetText(std::move(text));
  return label;
}

// A caption in the player's language.
StringLabel* Words(GameObject& parent, const std::string& name, Vector3 local, int size, const char* textId) {
  // The StringLabel writes through its display, so the display and the text id are set before
  // AutoInit and Refresh. The font size is read after them: a size of 20 with an effective font
  // size of 40 gives a character size of 10 × 20 / 40 = 5.
  engine::TextLabel* mesh = Caption(parent, name, local, size, "");
  StringLabel* label = mesh->gameObject().AddComponent<StringLabel>();
  label->display = mesh;
  label->SetId(textId);
  label->AutoInit();
  label->Refresh();
  // The language's font comes at its own size; the character size brings it to the size asked for.
  mesh->SetCharacterSize(kTextScale * static_cast<float>(size) / static_cast<float>(mesh->EffectiveFontSize()));
  return label;
}

// Text passes from the RichStringLabel through the SpritableRichText to the RichTextLabel, so all
// three sit on one object and are linked here. The centre lies at y -85, 30 below the face, and
// the 220 wide box lets a name reach 55 units past the pin on either side.
RichStringLabel* NameText(GameObject& parent) {
  constexpr float kSize = 22;
  GameObject* object = Child(parent, "Name", {0, -kPinSize / 2 - 30, -3});
  engine::RichTextLabel* rich = object->AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(kSize);
  rich->SetRectSize({220, kSize * 1.2f});
  rich->SetAlignment(engine::TextAlignment::Center);
  SpritableRichText* spritable = object->AddComponent<SpritableRichText>();
  spritable->richText = rich;
  RichStringLabel* label = object->AddComponent<RichStringLabel>();
  label->display = spritable;
  return label;
}

// The touch button every pin has, calling the pin's ButtonAction.
void PinButton(MapItem& item, engine::SpriteDisplay& face) {
  // Collider and button sit on the root, while the flash works on the face, which is a child. The
  // method is named through MapItem, whose method table holds ButtonAction, so one binding serves
  // every kind of pin. The button is kept in menuButton because SetRoller hands it the roller
  // later.
  GameObject& root = item.gameObject();
  root.AddComponent<engine::BoxCollider>()->SetSize({kPinSize, kPinSize, 10});
  MenuButton* button = root.AddComponent<MenuButton>();
  button->control = &item;
  button->methodToCall = METHOD_NAME(MapItem, ButtonAction);
  root.AddComponent<MenuButtonFlash>()->sprites.push_back(&face);
  item.menuButton = button;
}

// Builds the parts all race pins share: face, button, name and online badge. T must be a MapItem
// with the pic and multiplayer fields filled here. It returns the component rather than the
// object, so that callers can add their own parts to it.
template <class T>
T* BuildRacePin(const char* name) {
  GameObject* root = GameObject::Create(name);
  T* item = root->AddComponent<T>();
  GameObject* picObject = Child(*root, "Pic", {0, 0, 0});
  engine::SpriteDisplay* pic = Face(*picObject, kPinSize, kPinSize, {0.16f, 0.18f, 0.24f, 1});
  item->pic = pic;
  PinButton(*item, *pic);
  item->nameDisplay = NameText(*root);
  // The online badge with its spinner, shown only while online play can be used.
  GameObject* badge = Child(*root, "Multiplayer", {kPinSize / 2 - 10, kPinSize / 2 - 10, -4});
  // The badge is centred at (45, 45), so its 26 unit face sticks out 3 units past the pin's corner
  // at 55.
  Face(*badge, 26, 26, {0.2f, 0.6f, 0.95f, 1});
  GameObject* spinner = Child(*badge, "Spinner", {0, 0, -1});
  LoadingSpinner* spin = spinner->AddComponent<LoadingSpinner>();
  GameObject* part = Child(*spinner, "Down", {0, 0, 0});
  Face(*part, 14, 4, Color::White());
  spin->down = &part->transform();
  // The spinner is a child of the badge, so this hides both.
  badge->SetActive(false);
  item->multiplayer = badge;
  return item;
}

GameObject* BuildStreetPin() {
  StreetRaceMapItem* item = BuildRacePin<StreetRaceMapItem>("StreetRaceMapItem");
  for (int i = 0; i < 3; ++i) {
    // The three stars are built at one spot, 69 units above the pin's centre; no spacing is set
    // here.
    GameObject* star = Child(item->gameObject(), "Star" + std::to_string(i), {0, kPinSize / 2 + 14, -3});
    Face(*star, 16, 16, {1, 0.85f, 0.2f, 1});
    item->stars.push_back(star);
  }
  return &item->gameObject();
}

GameObject* BuildRankingPin() {
  RankingRaceMapItem* item = BuildRacePin<RankingRaceMapItem>("RankingRaceMapItem");
  // Empty until a position is written to it; it stands 16 units above the face's top edge.
  item->positionDisplay = Caption(item->gameObject(), "Position", {0, kPinSize / 2 + 16, -3}, 24, "");
  return &item->gameObject();
}

GameObject* BuildBossPin() {
  BossRaceMapItem* item = BuildRacePin<BossRaceMapItem>("BossRaceMapItem");
  GameObject* row = Child(item->gameObject(), "Checkboxes", {0, kPinSize / 2 + 16, -3});
  CheckboxGroup* boxes = row->AddComponent<CheckboxGroup>();
  // Replaces the default of 90, which would spread the row far past the pin. Four 20 unit boxes at
  // 26 apart stand from -39 to 39 and reach 49 to each side, inside the face's 55.
  boxes->checkmarkWidth = 26;
  // Four is the most a ladder can show on this pin: CheckboxGroup::Set clamps a larger total and
  // logs it.
  for (int i = 0; i < 4; ++i) {
    GameObject* box = Child(*row, "Box" + std::to_string(i), {0, 0, 0});
    Face(*box, 20, 20, {0.3f, 0.3f, 0.35f, 1});
    // As a child of its box, the mark moves and hides with it, so Set places the boxes only. Box
    // and mark are added in the same turn, which keeps their indexes equal.
    GameObject* mark = Child(*box, "Mark", {0, 0, -1});
    boxes->checkboxes.push_back(box);
    boxes->checkmarks.push_back(Face(*mark, 12, 12, {0.3f, 0.9f, 0.35f, 1}));
  }
  item->checkboxes = boxes;
  return &item->gameObject();
}

GameObject* BuildMechanicPin() {
  GameObject* root = GameObject::Create("MechanicItem");
  MechanicMapItem* item = root->AddComponent<MechanicMapItem>();
  // Without this the template would carry the default RaceInfluence kind.
  item->type = MapItemType::Mechanic;
  GameObject* picObject = Child(*root, "Pic", {0, 0, 0});
  engine::SpriteDisplay* pic = Face(*picObject, 96, 96, {0.45f, 0.47f, 0.52f, 1});
  // The touch box is the common 110 square, so it reaches 7 units past this pin's 96 unit face on
  // each side.
  PinButton(*item, *pic);
  // The name below the pin, as a race pin's; not on the pin's face, which
  // is too narrow for it in some languages.
  GameObject* caption = Child(*root, "Caption", {0, -48 - 22, -2});
  Words(*caption, "Label", {0, 0, 0}, 20, "map_mechanic");
  GameObject* badge = Child(*root, "RaceGroup", {40, 40, -3});
  Face(*badge, 34, 34, {0.95f, 0.55f, 0.1f, 1});
  // The count label is a child of the badge, so switching raceGroup off hides the number too.
  item->raceGroup = badge;
  item->raceDisplay = Caption(*badge, "Races", {0, 0, -1}, 22, "");
  return root;
}

// A map picture: a flat card of its kind's colour, with no words: the pin
// shows its name in the player's language below it. It is a model, so the
// pin's grey look reaches it through "_Grayscale".
struct PictureLook {
  std::string_view prefix;
  Color face;
};
// The first matching prefix wins. No prefix here begins another, so the order is free for now; a
// shorter one such as "map_" would have to stand last.
constexpr PictureLook kLooks[] = {
    {"map_influence", {0.2f, 0.45f, 0.85f, 1}}, {"map_zone", {0.25f, 0.7f, 0.3f, 1}},
    {"map_boss", {0.8f, 0.2f, 0.2f, 1}},        {"boss_", {0.8f, 0.2f, 0.2f, 1}},
    {"rivalrace", {0.75f, 0.25f, 0.45f, 1}},    {"map_daily", {0.55f, 0.3f, 0.75f, 1}},
    {"map_mod", {0.9f, 0.5f, 0.15f, 1}},        {"map_limited", {0.15f, 0.6f, 0.6f, 1}},
    {"map_master", {0.85f, 0.7f, 0.15f, 1}},
};

PictureLook LookOf(const std::string& id) {
  // rfind from position 0 tests the start of the id only: "map_boss_2" matches "map_boss" but not
  // "boss_".
  for (const PictureLook& look : kLooks)
    if (id.rfind(look.prefix, 0) == 0) return look;
  // An id of no known kind still gets a picture, in plain grey.
  return {"", {0.5f, 0.5f, 0.55f, 1}};
}

// Searches the whole id, unlike LookOf, so "map_boss" and "boss_2" are both big.
bool IsBig(const std::string& id) {
  return id.find("boss") != std::string::npos || id.find("rivalrace") != std::string::npos;
}

void RegisterPicture(const std::string& id) {
  // The size suffix is part of the path: "map_zone" is registered as
  // "Sprites/Map/Prefabs/map_zone_small", and a lookup must use the same ending.
  const std::string name = id + (IsBig(id) ? "_big" : "_small");
  const PictureLook look = LookOf(id);
  const float size = IsBig(id) ? kBigPicture : kSmallPicture;
  // The builder can run after this function has returned, so it captures copies. The prefix inside
  // look is only a view, but of a string literal, which lives as long as the program.
  engine::Resources::RegisterTemplate("Sprites/Map/Prefabs/" + name, [name, look, size] {
    GameObject* root = GameObject::Create(name);
    engine::MeshRenderer* card = root->AddComponent<engine::MeshRenderer>();
    // In front of the pin's own picture, whose child it is.
    card->SetLocalBounds(engine::Bounds::FromSize({0, 0, -1}, {size, size, 0}));
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(look.face);
    card->SetSharedMaterial(std::move(material));
    return root;
  });
}

}  // namespace

// Ties each template path to its builder; this must run before a pin is spawned from one of these
// paths. The plain race pin needs the lambda because BuildRacePin returns a component and a
// template is a GameObject.
void RegisterMapItemTemplates() {
  engine::Resources::RegisterTemplate(std::string(RaceMapItem::TemplatePath),
                                      [] { return &BuildRacePin<RaceMapItem>("RaceMapItem")->gameObject(); });
  engine::Resources::RegisterTemplate(std::string(StreetRaceMapItem::TemplatePath), BuildStreetPin);
  engine::Resources::RegisterTemplate(std::string(RankingRaceMapItem::TemplatePath), BuildRankingPin);
  engine::Resources::RegisterTemplate(std::string(BossRaceMapItem::TemplatePath), BuildBossPin);
  engine::Resources::RegisterTemplate(std::string(MapItem::MechanicTemplatePath), BuildMechanicPin);
}

// BuildMapPages calls this before it builds the pages. Ids that are unset or empty are passed
// over.
void RegisterMapPictures(const std::vector<RaceTier>& tiers) {
  for (const RaceTier& tier : tiers) {
    for (const std::optional<std::string>& id :
         {tier.influenceRaceGroup.mapPicId, tier.zoneRaceGroup.mapPicId, tier.bossRaceGroup.mapPicId,
          tier.dailyRaceGroup.mapPicId, tier.modifiedGroup.mapPicId, tier.limitedRaceGroup.mapPicId,
          tier.masterRaceGroup.mapPicId})
      if (id && !id->empty()) RegisterPicture(*id);
    // The ladder's picture once it is won.
    if (tier.influenceRaceGroup.mapPicId && !tier.influenceRaceGroup.mapPicId->empty())
      RegisterPicture(*tier.influenceRaceGroup.mapPicId + "_end");
    // Single boss races can bring a picture of their own besides the group's; null entries in the
    // list are skipped.
    for (const auto& race : tier.bossRaceGroup.races)
      if (race && race->picIdOverride && !race->picIdOverride->empty()) RegisterPicture(*race->picIdOverride);
  }
}
