#pragma once
// A rich-text label showing the text of a text id filled with its
// parameters, currency tokens and all, through a SpritableRichText. Unlike
// StringLabel it always looks its id up, so an empty id shows "#ARGH".

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "text/spritable_rich_text.h"

class RichStringLabel : public engine::Behaviour {
 public:
  // Takes the display of its own object when display is not set.
  void Init();
  void Refresh();
  void AutoInit();

  // Store, then Refresh.
  void Refresh(std::string textId, std::vector<std::string> textParameters);
  void RefreshWithId(std::string textId);
  void RefreshWithParams(std::vector<std::string> textParameters);
  // Store only.
  void Set(std::string textId, std::vector<std::string> textParameters);
  void SetId(std::string textId) { id = std::move(textId); }
  void SetParams(std::vector<std::string> textParameters) { parameters = std::move(textParameters); }
  // Shows the text as it is, without a lookup.
  void SetText(std::string text);

  // Lines the text takes now; with forceUpdate laid out first.
  int LineCount(bool forceUpdate);

  engine::Ref<SpritableRichText> display;
  std::string id;
  std::vector<std::string> parameters;
  bool initialised = false;
  bool refreshed = false;

 protected:
  // On its first frame, so whatever set it up at creation has had its say.
  void Start() override { AutoInit(); }

 private:
  void Show(std::string text);
};
