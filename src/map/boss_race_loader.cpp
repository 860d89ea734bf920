/*
 * Fills the loading screen ahead of a boss race and swaps its spinner for the race button once the
 * game has loaded. Setup draws on the current race and its tier's boss group for the words,
 * figures, boss character and strip. It also hides the race button, which GameLoaded shows again,
 * so Setup has to run first.
 */
#include "map/boss_race_loader.h"

#include <memory>
#include <string>

#include "core/creation_helper.h"
#include "engine/physics/layer_mask.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "menu/pictures/menu_sprites.h"

namespace {

// Setting a parent's layer leaves its children on theirs, so the whole tree is walked, the root
// included.
void MoveToLayer(engine::Transform& root, int layer) {
  root.gameObject().layer = layer;
  for (engine::Transform* child : root.Children()) MoveToLayer(*child, layer);
}

}  // namespace

void BossRaceLoader::GameLoaded() {
  RaceLoader::GameLoaded();
  if (engine::GameObject* spinner = loadingSpinner.Get()) spinner->SetActive(false);
  if (engine::GameObject* button = raceButton.Get()) button->SetActive(true);
}

void BossRaceLoader::Setup() {
  // Read before the early returns, so SetTextContinueBackground has a true base even when there is
  // no boss race to show.
  if (engine::Transform* box = textBackground.Get()) textBackgroundScale = box->localScale();
  const std::shared_ptr<Race>& race = Race::current;
  const auto* data = race ? dynamic_cast<const BossRaceData*>(race->raceData.get()) : nullptr;
  // Any other kind of race leaves the screen untouched, the race button included. Past this point
  // race is known to be set as well.
  if (!data) return;
  RaceTier* tier = RaceManager::Instance().GetTierData(data->Tier());
  if (!tier) return;
  const BossRaceGroup& group = tier->bossRaceGroup;
  if (StringLabel* name = raceNameDisplay.Get()) name->RefreshWithId(group.MapNameId());
  if (StringLabel* words = descriptionDisplay.Get()) words->RefreshWithId(data->entryTextId.value_or(""));
  if (RaceInfoDisplayGroup* info = infoDisplayGroup.Get()) info->SetInfo(*data, race->isPlayerBoosted);
  // One snapshot serves both the checkboxes and the strip, so the two agree.
  const BossCompletion completion = group.GetCurrentBossCompletion();
  if (CheckboxGroup* steps = checkboxes.Get()) steps->Set(completion.totalSteps, completion.currentStep);

  if (engine::SpriteDisplay* picture = bossPic.Get()) {
    engine::Transform& holder = picture->transform();
    // A copy of the child list, so destroying the children cannot disturb the loop. Clearing them
    // first keeps a second Setup from stacking characters.
    const std::vector<engine::Transform*> old = holder.Children();
    for (engine::Transform* child : old) engine::Destroy(child->gameObject());
    if (engine::GameObject* character =
            CreationHelper::SpawnLocal(MenuSprites::GetBigCharacterGameObject(group.MapPicId()), &holder,
                                       kCharacterOffset)) {
      character->transform().SetLocalScale({kCharacterScale, kCharacterScale, kCharacterScale});
      // The spawned character brings its own layers along, so all its parts are moved to the layer
      // named by kLayerName.
      MoveToLayer(character->transform(), engine::LayerMask::LayerIndex(kLayerName));
    }
  }
  if (engine::SpriteDisplay* name = bossNamePic.Get()) name->SetSprite(MenuSprites::GetCharacterNameSprite(group.MapPicId()));
  if (engine::SpriteDisplay* tierPicture = tierPic.Get()) tierPicture->SetSprite(MenuSprites::GetTierSprite(data->Tier()));
  if (engine::GameObject* button = raceButton.Get()) button->SetActive(false);
  // The race is still to be run, hence false for the win.
  if (TierBossProgressIndicator* strip = tierProgress.Get()) strip->Setup(group, completion, data, false);
}

void BossRaceLoader::SetTextContinueBackground(int lineCount) {
  engine::Transform* box = textBackground.Get();
  if (!box) return;
  // The cast keeps the fraction: three lines give 3 / 6 + 0.3 = 0.8, where whole-number division
  // would give 0.3. An original x of 2 becomes 1.6.
  const float width = textBackgroundScale.x * (static_cast<float>(lineCount) / 6 + 0.3f);
  box->SetLocalScale({width, textBackgroundScale.y, textBackgroundScale.z});
  if (engine::Transform* triangle = textBackgroundTriangle.Get()) {
    engine::Vector3 at = triangle->localPosition();
    // The triangle follows the resized box: a width of 1.6 puts it 0.4 above the box's position.
    at.y = width * 0.25f + box->localPosition().y;
    triangle->SetLocalPosition(at);
  }
}
