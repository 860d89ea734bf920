#pragma once
// A race group: the races of one kind inside one tier, how the group shows on
// the race map, whether it is open and how far the player has come in it.
// RaceGroup<T> holds races of the record class T; ProgressableRaceGroup<T> is
// a ladder raced one race after the other. RaceGroupBase is what every group
// answers whatever its race class, for code that walks a tier's groups.
//
// In the content a group holds its races as the element "races" with one
// element "race" per race; the group's class gives the races' class.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/race_data.h"
#include "content/xml_field.h"
#include "engine/math/vector2.h"

class RaceGroupBase {
 public:
  virtual ~RaceGroupBase() = default;

  // The progress part of the career save; empty for a group that keeps none.
  virtual std::string GetSaveString() const { return ""; }
  // One-time set-up for the tier: the tier and the default text ids of every
  // race. Later calls change nothing of that (ladders refresh their races'
  // progress on every call).
  virtual void Setup(int32_t tier) = 0;
  virtual std::string MapPicId() const { return mapPicId.value_or(""); }
  virtual std::string_view DefaultDescriptionId() const { return "map_description_default"; }
  virtual bool CanRace() const { return isUnlocked; }
  virtual std::string_view DefaultNameId() const { return "map_label_default"; }
  // The race the player would race next, as its base record; null when none.
  virtual std::shared_ptr<RaceData> GetCurrentRaceData() const = 0;
  // Applies a text written by GetSaveString; false (logged) when it does not
  // read, and then the group keeps its progress.
  virtual bool LoadFromString(std::string_view /*text*/) { return true; }
  // The text id of the current race; empty when there is none.
  virtual std::string GetCurrentNameId() const;
  // The kind of the first race; Influence when the group holds none.
  virtual RaceVariant Variant() const = 0;

  std::string MapNameId() const { return std::string(DefaultNameId()) + "_maponly"; }
  int32_t Tier() const { return tier; }
  void SetTier(int32_t value) { tier = value; }

  std::optional<std::string> mapPicId;
  engine::Vector2 mapPosition;
  float mapScale = 1;
  bool isSetup = false;
  // The tutorial closes and opens groups; not part of the document.
  bool isUnlocked = true;
  // Carried with the record; nothing reads it.
  bool isBeaten = false;

 private:
  int32_t tier = 0;
};

template <class T>
class RaceGroup : public RaceGroupBase {
  static_assert(std::is_base_of_v<RaceData, T>);

 public:
  RaceGroup() : races{std::make_shared<T>()} {}

  void Setup(int32_t tier) override {
    if (isSetup) return;
    SetTier(tier);
    for (const std::shared_ptr<T>& race : races) {
      if (!race) continue;
      race->SetTier(tier);
      race->SetDefaultStrings(std::string(DefaultNameId()), std::string(DefaultDescriptionId()));
    }
    isSetup = true;
  }

  // The first race.
  virtual std::shared_ptr<T> GetCurrentRace() const { return races.empty() ? nullptr : races.front(); }
  std::shared_ptr<RaceData> GetCurrentRaceData() const final { return GetCurrentRace(); }

  RaceVariant Variant() const override {
    return races.empty() || !races.front() ? RaceVariant::Influence : races.front()->Variant();
  }

  // In ladder order.
  std::vector<std::shared_ptr<T>> races;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Array("races", self.races, "race");
    v.Element("mapPicId", self.mapPicId);
    v.Element("mapPosition", self.mapPosition);
    v.Element("mapScale", self.mapScale);
    v.Element("isBeaten", self.isBeaten);
  }

 protected:
  // The race at a step, held inside the list.
  std::shared_ptr<T> RaceAt(int64_t step) const {
    if (races.empty()) return nullptr;
    return races[static_cast<size_t>(std::clamp<int64_t>(step, 0, static_cast<int64_t>(races.size()) - 1))];
  }
};

// Reads a saved step: a decimal number from 0 to maxStep. A number outside is
// clamped into the range; either fault is logged and answers false.
bool ReadSavedStep(std::string_view text, int32_t maxStep, std::string_view tag, int32_t& step);

// A ladder: each won race advances the group by one step; won through when
// every race is won.
template <class T>
class ProgressableRaceGroup : public RaceGroup<T> {
  static_assert(std::is_base_of_v<ProgressableRaceData, T>);

 public:
  ProgressableRaceGroup() { this->mapPosition = {200, -50}; }

  int32_t MaxStep() const { return static_cast<int32_t>(this->races.size()); }
  int32_t CurrentStep() const { return currentStep; }
  void SetCurrentStep(int32_t value) { currentStep = value; }

  // The race at the current step; once completed, the last race.
  std::shared_ptr<T> GetCurrentRace() const override {
    if (IsCompleted()) return this->races.empty() ? nullptr : this->races.back();
    return this->RaceAt(currentStep);
  }
  // False, changing nothing, once completed.
  bool Advance() {
    if (currentStep >= MaxStep()) return false;
    ++currentStep;
    return true;
  }
  bool IsCompleted() const { return currentStep >= MaxStep(); }
  // A one-race ladder is never open.
  bool CanRace() const override { return this->races.size() >= 2 && this->isUnlocked && !IsCompleted(); }
  // 1 for a ladder without races, which counts as completed.
  float Progress() const {
    return MaxStep() == 0 ? 1.0f : static_cast<float>(currentStep) / static_cast<float>(MaxStep());
  }

  void Setup(int32_t tier) override {
    RaceGroup<T>::Setup(tier);
    for (const std::shared_ptr<T>& race : this->races)
      if (race) race->SetProgress(static_cast<float>(race->step) / static_cast<float>(MaxStep()));
  }

  std::string GetSaveString() const override { return std::to_string(currentStep); }
  bool LoadFromString(std::string_view text) override {
    return ReadSavedStep(text, MaxStep(), GetTag(), currentStep);
  }

  // Developer aid: one race short of the end.
  void SetDebugAlmostWon() { currentStep = MaxStep() - 1; }
  std::string GetTag() const {
    return "[ProgressableRaceGroup/" + std::string(MemberName(this->Variant())) + "] ";
  }

  std::string_view DefaultNameId() const override { return "map_label_influence"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_influence"; }

 private:
  int32_t currentStep = 0;
};
