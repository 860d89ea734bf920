/*
 * Fills a race pin from its group and then drives its grey look, its bobbing and its online badge.
 * Setup records the rest position and the tier that the bobbing and the badge check read later, so
 * it comes before ToggleAnim and SetMultiplayer. The component's enabled flag serves as the
 * bobbing switch: Setup turns it off, and ToggleAnim turns it on and off. With manualGrayOut set,
 * grey follows SetGrayedOut alone; otherwise SetClickable sets it too.
 */
#include "map/pages/race_map_item.h"

#include <cmath>
#include <string>

#include "content/race_groups.h"
#include "core/creation_helper.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/time.h"
#include "menu/displays/loading_spinner.h"
#include "menu/pictures/menu_sprites.h"
#include "online/multiplayer_controller.h"
#include "text/string_manager.h"

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

// The boss picture that is drawn smaller than the others.
constexpr const char* kLargeBossPicture = "rivalrace_5";
constexpr float kLargeBossScale = 1.6f;
// The picture hangs a little below the pin's point.
constexpr float kPictureDrop = -23;

}  // namespace

RaceMapItem* RaceMapItem::Create() { return CreationHelper::Spawn<RaceMapItem>(TemplatePath, engine::Vector3()); }

RaceMapItem* RaceMapItem::Create(MapItemType kind) {
  RaceMapItem* item = Create();
  if (item) item->type = kind;
  return item;
}

void RaceMapItem::Setup(const RaceGroupBase& group) {
  const std::string mapNameId = group.MapNameId();
  // A map name that is missing from the texts, or empty there, gives way to the group's current
  // name.
  const bool hasMapName = StringManager::Has(mapNameId) && !StringManager::Get(mapNameId).empty();
  if (RichStringLabel* name = nameDisplay.Get()) name->RefreshWithId(hasMapName ? mapNameId : group.GetCurrentNameId());

  if (engine::SpriteDisplay* picture = pic.Get()) {
    const std::string picId = group.MapPicId();
    if (picId.empty()) {
      picture->SetSprite(nullptr);
    } else {
      engine::Transform& holder = picture->transform();
      while (holder.childCount() > 0) {
        engine::GameObject& child = holder.GetChild(0)->gameObject();
        // Copies from an earlier Setup are cleared first. Detaching lowers childCount at once, so
        // the loop ends even if Destroy takes effect later.
        child.transform().SetParent(nullptr, false);
        engine::Destroy(child);
      }
      engine::GameObject* copy = nullptr;
      if (engine::TemplateRef picture = MenuSprites::Instance().GetMapGameObject(picId, false))
        copy = engine::Resources::Instantiate(*picture);
      if (copy) {
        // Hung under the pin's picture as it was made: its own scale, not the world's.
        copy->transform().SetParent(&holder, false);
        copy->transform().SetLocalPosition({0, kPictureDrop, 0});
      }
      // The group's own picture, not a boss race's override.
      if (copy && group.mapPicId.value_or("") == kLargeBossPicture)
        copy->transform().SetLocalScale({kLargeBossScale, kLargeBossScale, kLargeBossScale});
    }
  }

  initialPosition = {group.mapPosition.x, group.mapPosition.y, 0};
  const engine::Vector3 local = transform().localPosition();
  // Only x and y come from the group; the pin keeps its own z, as it does in Update and
  // ToggleAnim.
  transform().SetLocalPosition({initialPosition.x, initialPosition.y, local.z});
  // A tier's daily chain without races of its own (only the first tier's
  // are raced) is still the daily pin.
  if (group.Variant() == RaceVariant::Daily || dynamic_cast<const DailyRaceGroup*>(&group)) manualGrayOut = true;
  // Must follow the manualGrayOut choice above, or a daily pin that cannot be raced would be
  // turned grey here.
  SetClickable(group.CanRace());
  // Stops Update, and so the bobbing, without hiding the pin.
  SetEnabled(false);
  // Until this is set the tier is 0, and the badge check returns early for it.
  tier = group.Tier();
}

void RaceMapItem::SetClickable(bool clickable) {
  MapItem::SetClickable(clickable);
  if (!manualGrayOut) SetGrayscale(clickable ? 0.0f : 1.0f);
}

void RaceMapItem::SetGrayedOut(bool grayed) {
  MapItem::SetGrayedOut(grayed);
  SetGrayscale(grayed ? 1.0f : 0.0f);
}

// The sprite and a model below it name their grey factor differently, so each material gets its
// own property. Without a sprite the model is not reached either.
void RaceMapItem::SetGrayscale(float factor) {
  engine::SpriteDisplay* picture = pic.Get();
  if (!picture) return;
  picture->material()->SetFloat(PictureFactor, factor);
  if (engine::MeshRenderer* model = picture->gameObject().GetComponentInChildren<engine::MeshRenderer>(true))
    model->material()->SetFloat(ModelFactor, factor);
}

void RaceMapItem::ToggleAnim(bool on) {
  if (on) {
    // Counting from now starts the sine at 0, so the pin leaves its rest place without a jump.
    if (!enabled()) animStartTime = Now();
    SetEnabled(true);
    return;
  }
  SetEnabled(false);
  const engine::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({initialPosition.x, initialPosition.y, local.z});
}

void RaceMapItem::Update() {
  const engine::Vector3 local = transform().localPosition();
  // Swings 10 units up and down around the rest height, at 3 radians a second: a full bob takes
  // about 2.1 seconds.
  const float bob = BobHeight * std::sin(BobSpeed * (Now() - animStartTime));
  transform().SetLocalPosition({local.x, initialPosition.y + bob, local.z});
}

// The leaderboards may have come in while the pin was off, so the spinners are checked again.
void RaceMapItem::OnEnable() { CheckMultiplayerLoadStatus(tier); }

void RaceMapItem::SetMultiplayer() {
  if (engine::GameObject* badge = multiplayer.Get()) badge->SetActive(MultiplayerController::CanUseMultiplayer());
  CheckMultiplayerLoadStatus(tier);
}

void RaceMapItem::CheckMultiplayerLoadStatus(int32_t t) {
  engine::GameObject* badge = multiplayer.Get();
  if (t <= 0 || !badge || !MultiplayerController::CanUseMultiplayer()) return;
  // The count stands for tiers from 1 upwards: at 3, the pins of tiers 1 to 3 lose their spinners
  // and tier 4 still waits. Nothing here turns a spinner back on.
  if (MultiplayerController::loadedLeaderboards() < t) return;
  for (LoadingSpinner* spinner : badge->GetComponentsInChildren<LoadingSpinner>(true))
    spinner->gameObject().SetActive(false);
}
