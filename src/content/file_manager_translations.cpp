// The translation builder: one sheet of text ids and texts becomes the XML
// resource the game reads its texts from; and the reader of that resource.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "content/file_manager.h"
#include "content/xml_document.h"
#include "core/debug.h"

namespace {

constexpr std::string_view kSheetPrefix = "Translations - ";
constexpr std::string_view kAllCharsId = "allchars";

std::string Tagged(std::string_view message) { return std::string(FileManager::GetTag()) + std::string(message); }

// Works on single bytes: from 0x80 up each one passes, so the bytes of a UTF-8 letter outside
// ASCII all count as name characters.
bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The writer would put any text where a name goes; a reader would then reject
// the whole file, so a bad id stops the build instead.
bool IsXmlName(std::string_view name) {
  // The empty test comes first because front() needs a character. "play_1" passes, "1play" fails
  // on its first character and "my id" on the space.
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin() + 1, name.end(), [](char c) { return IsNameChar(static_cast<unsigned char>(c)); });
}

// The length of a UTF-8 sequence, told from its first byte: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives
// 4. A continuation byte (0x80 to 0xBF) gives 1, so the caller moves on by at least one byte
// whatever the text holds.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Characters stay in the order of their first appearance, each held as its whole UTF-8 sequence:
// with "o" in the list, the text "Goé" adds "G" and then "é".
void FileManager::AddDistinctChars(std::vector<std::string>& list, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string character(text.substr(i, length));
    if (std::find(list.begin(), list.end(), character) == list.end()) list.push_back(std::move(character));
    i += length;
  }
}

// The checks all run before the one write at the end, so a sheet that is refused leaves the file
// of an earlier build untouched.
bool FileManager::CreateTranslationFromRaw(const std::string& sheetPath, std::string_view code) {
  const Matrix sheet = GetMatrixFromTSVFile(sheetPath);
  if (sheet.empty()) {
    Debug::LogError(Tagged("no translation built from \"" + sheetPath + "\": the sheet could not be read"));
    return false;
  }
  pugi::xml_document document;
  pugi::xml_node strings = document.append_child("strings");
  // The list starts with "o" and the ten digits, so these are in it whether or not a text uses
  // them. A sheet whose one text is "Go!" gives "o0123456789G!".
  std::vector<std::string> characters{"o"};
  AddDistinctChars(characters, "0123456789");
  // The first two rows are skipped. Row numbers in the messages count from 0, so "row 2" is the
  // third row of the sheet.
  for (size_t row = 2; row < sheet.size(); ++row) {
    const std::string& id = sheet[row][0];
    if (id.empty()) continue;
    if (!IsXmlName(id)) {
      Debug::LogError(Tagged("no translation built from \"" + sheetPath + "\": text id \"" + id + "\" in row " +
                             std::to_string(row) + " is not an XML name"));
      return false;
    }
    if (sheet[row].size() < 2) {
      Debug::LogError(Tagged("no translation built from \"" + sheetPath + "\": row " + std::to_string(row) +
                             " has no text column"));
      return false;
    }
    // Such a row must not reach the document: the list's own entry is appended last and the reader
    // keeps the first of two equal ids, so the row would hide the list.
    if (id == kAllCharsId) {
      Debug::LogWarning(Tagged("\"" + sheetPath + "\" row " + std::to_string(row) + ": the text id \"" +
                               std::string(kAllCharsId) + "\" is the character list's own; row left out"));
      continue;
    }
    const std::string& text = sheet[row][1];
    // The XML writer stops at a NUL, and so would the character list: the
    // text and every character after it would be lost without a word.
    if (text.find('\0') != std::string::npos) {
      Debug::LogError(Tagged("no translation built from \"" + sheetPath + "\": the text in row " +
                             std::to_string(row) + ", column 1 holds a NUL character"));
      return false;
    }
    // The id becomes the element's name and the text its "tl" attribute. A repeated id is written
    // twice; ParseTranslationText then keeps the first.
    strings.append_child(id.c_str()).append_attribute("tl") = text.c_str();
    AddDistinctChars(characters, text);
  }
  std::string all;
  for (const std::string& c : characters) all += c;
  // data() can serve as a C string here because kAllCharsId views a whole string literal, which
  // ends in a NUL.
  strings.append_child(kAllCharsId.data()).append_attribute("tl") = all.c_str();
  return WriteAllText("Assets/Resources/XML/Translation/" + std::string(code) + ".xml", SaveDocument(document));
}

bool FileManager::CreateAllTranslations() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(DataPath()) / "Resources" / "Raw";
  std::error_code error;
  // A missing folder is no failure: there is nothing to build.
  if (!fs::is_directory(folder, error)) return true;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && entry.path().extension() == ".tsv" &&
        name.find(kSheetPrefix.substr(0, kSheetPrefix.size() - 1)) != std::string::npos)
      names.push_back(name);
  }
  if (error) Debug::LogError(Tagged("cannot list \"" + folder.string() + "\": " + error.message()));
  // Directory order differs between file systems; the log should not.
  std::sort(names.begin(), names.end());
  bool allBuilt = !error;
  for (const std::string& name : names) {
    std::string code = fs::path(name).stem().string();
    // "Translations - en.tsv" has the stem "Translations - en", which leaves "en" as the code and
    // so as the name of the XML file.
    if (const size_t at = code.find(kSheetPrefix); at != std::string::npos) code.erase(at, kSheetPrefix.size());
    // The call stands left of && so that it runs even after a failure: one bad sheet does not keep
    // the later ones from being built.
    allBuilt = CreateTranslationFromRaw("Assets/Resources/Raw/" + name, code) && allBuilt;
  }
  return allBuilt;
}

std::optional<FileManager::TranslationTable> FileManager::ParseTranslationFile(std::string_view resourcePath) {
  std::optional<std::string> text = LoadResourceText(resourcePath);
  if (!text) {
    Debug::LogError(Tagged("no translation at \"" + std::string(resourcePath) + "\""));
    return std::nullopt;
  }
  return ParseTranslationText(*text, resourcePath);
}

// The source only names the text in messages. A "strings" element without entries gives an empty
// table, which is a result and not a failure.
std::optional<FileManager::TranslationTable> FileManager::ParseTranslationText(std::string_view text,
                                                                               std::string_view source) {
  const std::string name(source);
  // Strict as the game data: UTF-8 with the characters XML allows, one root,
  // no document type (so no entity is ever expanded). Stray text inside
  // the table is left to the loop below, which skips it.
  if (const std::optional<std::string> fault = XmlDocument::LexicalFault(text, true)) {
    Debug::LogError(Tagged("translation \"" + name + "\" is not well-formed: " + *fault));
    return std::nullopt;
  }
  pugi::xml_document document;
  // The default parse leaves comments, processing instructions and the
  // document type out of the tree.
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!result) {
    Debug::LogError(Tagged("translation \"" + name + "\" is not well-formed: " + result.description() +
                           " at offset " + std::to_string(result.offset)));
    return std::nullopt;
  }
  pugi::xml_node strings = document.child("strings");
  // A root of another name is accepted as long as a "strings" element lies somewhere below it; the
  // first one found counts.
  if (!strings) strings = document.find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "strings"; });
  if (!strings) {
    Debug::LogError(Tagged("translation \"" + name + "\" has no \"strings\" element"));
    return std::nullopt;
  }
  TranslationTable table;
  for (pugi::xml_node node : strings.children()) {
    switch (node.type()) {
      case pugi::node_element: {
        const pugi::xml_attribute tl = node.attribute("tl");
        // This asks whether the attribute exists, not whether it has content: an empty "tl" passes
        // and gives an empty text.
        if (!tl) {
          Debug::LogWarning(Tagged("translation \"" + name + "\": entry \"" + node.name() +
                                   "\" has no \"tl\" text; left out"));
          break;
        }
        std::string value = tl.value();
        // A backslash followed by n becomes one line break. The break is a single character, so
        // the search goes on at at + 1, just behind it.
        for (size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1))
          value.replace(at, 2, "\n");
        if (!table.emplace(node.name(), std::move(value)).second)
          Debug::LogWarning(Tagged("translation \"" + name + "\": text id \"" + node.name() +
                                   "\" occurs again; the first counts"));
        break;
      }
      case pugi::node_pcdata:
      case pugi::node_cdata: {
        const std::string_view content = node.value();
        if (content.find_first_not_of(" \t\r\n") != std::string_view::npos)
          Debug::LogWarning(Tagged("translation \"" + name + "\": text outside an entry left out"));
        break;
      }
      default: break;  // comments, processing instructions
    }
  }
  return table;
}
