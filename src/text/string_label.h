#pragma once
// A 3D text label showing the text of a text id filled with its parameters.
// An empty id shows nothing; a missing id "#ARGH"; parameters that do not
// fit the text "#FOARGH".

#include <string>
#include <vector>

#include "text/font_label.h"

class StringLabel : public FontLabel {
 public:
  void Refresh() override;
  // Only a label with an id refreshes on its own at creation.
  void AutoInit() override;

  // Store, then Refresh.
  void Refresh(std::string textId, std::vector<std::string> textParameters);
  void RefreshWithId(std::string textId);
  void RefreshWithParams(std::vector<std::string> textParameters);
  // Store only.
  void SetId(std::string textId) { id = std::move(textId); }
  void SetParams(std::vector<std::string> textParameters) { parameters = std::move(textParameters); }

  // The text colour's alpha; setting it keeps red, green and blue. Either
  // takes the label first when nothing has yet.
  float GetAlpha();
  void SetAlpha(float alpha);

  std::string id;
  std::vector<std::string> parameters;
};
