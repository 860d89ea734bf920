/*
 * Fills the credits label on showing, then measures the laid-out text after kRollerEndDelay to set
 * where the roller ends. The close button and the back key both go through Hide, which undoes the
 * registration made in Show.
 */
#include "menu/windows/credits_window.h"

#include <string>

#include "content/game_data.h"
#include "core/device/escape_button_handler.h"
#include "engine/render/rich_text_label.h"
#include "menu/widgets/vertical_roller.h"

void CreditsWindow::Show() {
  Window::Show();
  EscapeButtonHandler::Register(*this);
  const GameData* data = GameData::instance().get();
  if (engine::RichTextLabel* text = label.Get()) text->SetText(data && data->creditsJoined ? *data->creditsJoined : "");
  Invoke(METHOD_NAME(CreditsWindow, RefreshRollerEnd), kRollerEndDelay);
}

void CreditsWindow::Hide() {
  Window::Hide();
  EscapeButtonHandler::Deregister(*this);
}

void CreditsWindow::RefreshRollerEnd() {
  engine::RichTextLabel* text = label.Get();
  VerticalRoller* scroll = roller.Get();
  if (!text || !scroll) return;
  text->RebuildLayout();
  // A first top of 0 and a last bottom of -5000, at scale 0.01, give an end of 50.
  const auto& lines = text->textInfo().lineInfo;
  // In the roller's units: the label may be laid out in units of its own.
  scroll->end = lines.empty() ? 0 : (lines.front().top - lines.back().bottom) * text->transform().localScale().y;
}

void CreditsWindow::HideAction() { Hide(); }

void CreditsWindow::EscapeButtonAction() { Hide(); }
