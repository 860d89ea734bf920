// The translation builder: one sheet of text ids and texts becomes the XML
// resource the game reads its texts from.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "content/file_manager.h"
#include "core/debug.h"

namespace {

constexpr std::string_view kSheetPrefix = "Translations - ";

std::string Tagged(std::string_view message) { return std::string(FileManager::GetTag()) + std::string(message); }

bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The writer would put any text where a name goes; a reader would then reject
// the whole file, so a bad id stops the build instead.
bool IsXmlName(std::string_view name) {
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin() + 1, name.end(), [](char c) { return IsNameChar(static_cast<unsigned char>(c)); });
}

size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void FileManager::AddDistinctChars(std::vector<std::string>& list, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string character(text.substr(i, length));
    if (std::find(list.begin(), list.end(), character) == list.end()) list.push_back(std::move(character));
    i += length;
  }
}

bool FileManager::CreateTranslationFromRaw(const std::string& sheetPath, std::string_view code) {
  const Matrix sheet = GetMatrixFromTSVFile(sheetPath);
  if (sheet.empty()) {
    Debug::LogError(Tagged("no translation built from \"" + sheetPath + "\": the sheet could not be read"));
    return false;
  }
  pugi::xml_document document;
  pugi::xml_node strings = document.append_child("strings");
  std::vector<std::string> characters{"o"};
  AddDistinctChars(characters, "0123456789");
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
    const std::string& text = sheet[row][1];
    strings.append_child(id.c_str()).append_attribute("tl") = text.c_str();
    AddDistinctChars(characters, text);
  }
  std::string all;
  for (const std::string& c : characters) all += c;
  strings.append_child("allchars").append_attribute("tl") = all.c_str();
  return WriteAllText("Assets/Resources/XML/Translation/" + std::string(code) + ".xml", SaveDocument(document));
}

bool FileManager::CreateAllTranslations() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(DataPath()) / "Resources" / "Raw";
  std::error_code error;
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
    if (const size_t at = code.find(kSheetPrefix); at != std::string::npos) code.erase(at, kSheetPrefix.size());
    allBuilt = CreateTranslationFromRaw("Assets/Resources/Raw/" + name, code) && allBuilt;
  }
  return allBuilt;
}
