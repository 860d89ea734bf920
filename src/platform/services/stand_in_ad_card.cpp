#include "platform/services/stand_in_ad_card.h"

#include <string>
#include <utility>

#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "platform/services/ad_plugin.h"

namespace platform {
namespace {

// Cards alive now: the game is covered while there is one.
int& LiveCards() { return engine::ResettableStatic<StandInAdCard, int>(); }

}  // namespace

StandInAdCard* StandInAdCard::Open(std::function<void()> closed, std::string_view text) {
  engine::GameObject* object = engine::GameObject::Create(std::string(StandInAdPlugin::kCardObject));
  if (!object) return nullptr;
  engine::DontDestroyOnLoad(object);
  auto* card = object->AddComponent<StandInAdCard>();
  card->closed = std::move(closed);
  card->text = text;
  ++LiveCards();
  engine::Input::SetCovered(true);
  return card;
}

void StandInAdCard::Remove() {
  closed = nullptr;
  engine::Destroy(&gameObject());
}

void StandInAdCard::Update() {
  if (engine::Input::CoverKeyPressed(engine::KeyboardKey::Escape)) Close();
}

void StandInAdCard::OnGUI() {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // In front of every other control of the pass.
  const int depth = engine::GUI::depth();
  engine::GUI::SetDepth(-1000);
  // Boxes are see-through; a few of them hide the game as an ad would.
  for (int layer = 0; layer < 4; ++layer) engine::GUI::Box({0, 0, width, height}, "");
  if (engine::GUI::Button({0, 0, width, height}, text)) Close();
  engine::GUI::SetDepth(depth);
}

void StandInAdCard::OnDestroy() {
  if (LiveCards() > 0) --LiveCards();
  engine::Input::SetCovered(LiveCards() > 0);
}

void StandInAdCard::Close() {
  if (!closed) return;
  // The close may open the next card; this one goes first.
  auto then = std::exchange(closed, nullptr);
  engine::Destroy(&gameObject());
  then();
}

}  // namespace platform
