/*
 * Builds the texts and rewards of a share from translated strings and keeps the latest share of
 * each kind in a table. UpdateShareParameters has SetNewShare make a complete new share, with
 * SetText fetching its texts and Whole turning the two reward texts into numbers, and then stores
 * it over the old entry. The table is a resettable static that holds an entry for every kind from
 * the start.
 */
#include "social/share_list.h"

#include "core/composite_format.h"
#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/world/resettable_static.h"
#include "text/string_manager.h"

namespace {

std::map<ShareKind, Share> MakeTable() {
  std::map<ShareKind, Share> table;
  // The kind is set by hand because a default Share says ShareForFuel, whatever key it is stored
  // under.
  for (ShareKind kind : {ShareKind::ShareForFuel, ShareKind::LevelUp, ShareKind::RaceWon, ShareKind::CarBought,
                         ShareKind::DecalBought, ShareKind::CarPhoto})
    table[kind].kind = kind;
  return table;
}

struct Table {
  std::map<ShareKind, Share> shares = MakeTable();
};

// A reward text that is no whole number (a missing or badly formed
// translation) pays nothing, with one line naming the text id.
int32_t Whole(const std::string& id, const std::string& text) {
  if (const std::optional<int32_t> value = StringExtensions::ParseWhole<int32_t>(text)) return *value;
  Debug::LogWarning("[ShareList] \"" + id + "\" reads \"" + text + "\", no whole number; pays 0");
  return 0;
}

}  // namespace

std::string_view ShareList::Key(ShareKind kind) {
  switch (kind) {
    case ShareKind::ShareForFuel: return "sff";
    case ShareKind::LevelUp: return "levelUp";
    case ShareKind::RaceWon: return "raceWon";
    case ShareKind::CarBought: return "carBought";
    case ShareKind::DecalBought: return "decalBought";
    case ShareKind::CarPhoto: return "carPhoto";
  }
  // Reached only by a value outside the enum; ids built from it would begin with "share__".
  return "";
}

std::map<ShareKind, Share>& ShareList::shares() { return engine::ResettableStatic<ShareList, Table>().shares; }

std::string ShareList::SetText(std::string_view id, const std::optional<std::vector<std::string>>& arguments) {
  // Absent arguments and an empty list differ: the first reads the text by id alone, the second
  // still goes through the overload taking format values, as the caption does.
  if (!arguments) return StringManager::Get(id);
  FormatArguments values;
  for (const std::string& argument : *arguments) values.emplace_back(argument);
  return StringManager::Get(id, values);
}

Share ShareList::SetNewShare(ShareKind kind, const std::optional<std::vector<std::string>>& nameArguments,
                             const std::vector<std::string>& descriptionArguments, const std::string& fuelArgument,
                             const std::string& silverArgument) {
  // For LevelUp this gives "share_levelUp", so the name is looked up as "share_levelUp_linkName".
  const std::string prefix = "share_" + std::string(Key(kind));
  Share share;
  share.kind = kind;
  share.name = SetText(prefix + "_linkName", nameArguments);
  share.caption = SetText(prefix + "_caption", std::vector<std::string>{});
  share.description = SetText(prefix + "_description", descriptionArguments);
  // The amount paid is the number the formatted translation reads, not the argument itself: a text
  // that comes out as "5" pays 5.
  share.fuel = Whole(prefix + "_fuelReward", SetText(prefix + "_fuelReward", std::vector<std::string>{fuelArgument}));
  share.silver =
      Whole(prefix + "_silverReward", SetText(prefix + "_silverReward", std::vector<std::string>{silverArgument}));
  return share;
}

void ShareList::UpdateShareParameters(ShareKind kind, const std::optional<std::vector<std::string>>& nameArguments,
                                      const std::vector<std::string>& descriptionArguments,
                                      const std::string& fuelArgument, const std::string& silverArgument) {
  std::map<ShareKind, Share>& table = shares();
  if (auto entry = table.find(kind); entry != table.end())
    entry->second = SetNewShare(kind, nameArguments, descriptionArguments, fuelArgument, silverArgument);
}
