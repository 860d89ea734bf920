/*
 * Writes finished texts into the labels of the profile's car and tier rows, leaving out labels
 * that a row does not have.
 */
#include "engine/render/text_label.h"
#include "menu/panes/profile_car_item.h"
#include "menu/panes/profile_tier_item.h"
#include "text/rich_string_label.h"

namespace {

void Show(engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* live = label.Get()) live->SetText(text);
}

}  // namespace

void ProfileCarItem::Set(const std::string& name, const std::string& rating) {
  Show(nameDisplay, name);
  if (RichStringLabel* rich = nameDisplayNew.Get()) rich->SetText(name);
  Show(ratingDisplay, rating);
}

// The shorter Set leaves the best time label as it was, so a reused row keeps its old time unless
// this one is called.
void ProfileCarItem::Set(const std::string& name, const std::string& rating, const std::string& bestTime) {
  Set(name, rating);
  Show(bestTimeDisplay, bestTime);
}

void ProfileTierItem::SetTimes(const std::string& quarter, const std::string& half) {
  Show(quarterTimeDisplay, quarter);
  Show(halfTimeDisplay, half);
}
