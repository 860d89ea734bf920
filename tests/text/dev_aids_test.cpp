/*
 * Exercises three text helpers: a parser from lines of decimal code points to UTF-8, a component
 * that gives one texture to a list of materials, and a button component that keeps a single
 * instance. The component tests run on the engine fixture and step it where a result appears only
 * after a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/material.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"
#include "text/debug_lang_buttons.h"
#include "text/font_swapper.h"
#include "text/font_unicode_parser.h"

namespace {

TEST(FontUnicodeParserTest, CodePointsBecomeTheirCharacters) {
  // 1046 is 0x416, so its UTF-8 bytes are D0 96; 128512 is 0x1F600 and takes four bytes. Line ends
  // of both kinds, a line without a colon and a blank line add nothing to the result.
  EXPECT_EQ(FontUnicodeParser::Parse("65: LATIN CAPITAL A\n1046: CYRILLIC ZHE\r\n8364: EURO\n128512\n\n"),
            "A\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(FontUnicodeParser::Parse(""), "");
  engine::LogCapture capture;
  // One bad line fails the whole parse, even after a good one, whereas empty input succeeds with
  // an empty string.
  EXPECT_FALSE(FontUnicodeParser::Parse("65: A\nx66: B\n"));
  EXPECT_FALSE(FontUnicodeParser::Parse("55296: a surrogate\n"));
  // 1114112 is 0x110000, one past the highest code point, 0x10FFFF.
  EXPECT_FALSE(FontUnicodeParser::Parse("1114112: past the last\n"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "line 2"));
}

class DevAidsTest : public EngineTest {};

TEST_F(DevAidsTest, TheParserRunsWhenItStarts) {
  FontUnicodeParser* parser = engine::GameObject::Create("Parser")->AddComponent<FontUnicodeParser>();
  parser->textAsset = "79: O\n75: K\n";
  // The text was set after the component was added, so "OK" can only come from a parse made later
  // than that.
  engine::Engine::Step();
  EXPECT_EQ(parser->characters, "OK");
}

TEST_F(DevAidsTest, AFontSetPointsItsMaterialsAtItsTexture) {
  FontSwapper* swapper = engine::GameObject::Create("FontSwapper-test")->AddComponent<FontSwapper>();
  auto first = std::make_shared<engine::Material>("A");
  auto second = std::make_shared<engine::Material>("B");
  // The null in the middle must be skipped without ending the loop, or the second material would
  // keep its old texture.
  swapper->mats = {first, nullptr, second};
  swapper->fontTexture = std::make_shared<engine::Texture>(engine::Texture{"atlas", 512, 512});
  swapper->SwapMatsToCurrent();
  EXPECT_EQ(first->mainTexture(), swapper->fontTexture);
  EXPECT_EQ(second->mainTexture(), swapper->fontTexture);
}

TEST_F(DevAidsTest, OneLanguageButtonsObjectSurvivesScenes) {
  engine::SceneManager::RegisterScene("TextTests.Empty", [] {});
  engine::GameObject* first = engine::GameObject::Create("LangButtons");
  DebugLangButtons* kept = first->AddComponent<DebugLangButtons>();
  engine::GameObject* second = engine::GameObject::Create("LangButtons2");
  second->AddComponent<DebugLangButtons>();
  EXPECT_EQ(DebugLangButtons::instance().Get(), kept);
  // The duplicate's whole object goes, not just its component, and it is gone before any frame has
  // run.
  EXPECT_FALSE(second->IsAlive());
  EXPECT_TRUE(DebugLangButtons::show());

  engine::SceneManager::LoadScene("TextTests.Empty");
  engine::Engine::Step();
  EXPECT_TRUE(first->IsAlive());
  EXPECT_EQ(DebugLangButtons::instance().Get(), kept);
}

}  // namespace
