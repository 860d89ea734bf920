/*
 * Finds text ids by scanning C++ source as plain characters, without parsing it. ScanTextIds
 * blanks the comments, marks what lies inside literals, then searches for each name in kCallees
 * and splits that call's arguments, keeping those that are one plain string literal. Blanking
 * keeps every offset, so the mask, the matches and the line count all refer to the same positions.
 * ScanTextIdsUnder runs this over a folder's sources in sorted order.
 */
#include "text/text_id_scan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

// Says which arguments are tried, not which must be ids: for SpawnPopup(a, "x", "y"), All tries
// three and two pass Literal.
enum class Take { First, All, Last };

struct Callee {
  const char* name;
  Take take;
};

// The calls whose text-id arguments are written as literals.
constexpr Callee kCallees[] = {
    {"StringManager::Get", Take::First},   {"StringManager::Has", Take::First},
    {"RefreshWithId", Take::First},        {"SetLabel", Take::First},
    {"SetBody", Take::First},              {"ShowTutorialPopup", Take::First},
    {"SpawnPopup", Take::All},             {"SetDefaultStrings", Take::All},
    {"PopupButtonParams", Take::Last},
};

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// From just after an opening quote to just after its closing quote.
size_t SkipQuoted(std::string_view text, size_t i, char quote) {
  while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
  // An unclosed quote or a final backslash leaves i at or past the end, so the result is capped to
  // stay a valid position.
  return std::min(i + 1, text.size());
}

// The arguments of the call whose '(' is at open, split at top-level commas;
// empty when the call does not close.
std::vector<std::string_view> Arguments(std::string_view text, size_t open) {
  // The pieces are views into text, which must outlive them.
  std::vector<std::string_view> arguments;
  // The loop starts on the '(' itself, so the call's own commas are at depth 1. f(a, g(b, c))
  // splits into "a" and " g(b, c)".
  int depth = 0;
  size_t start = open + 1;
  for (size_t i = open; i < text.size();) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      i = SkipQuoted(text, i + 1, c);
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) {
        // A call written f() still yields one empty argument, so an empty vector can only mean
        // that the call never closed.
        arguments.push_back(text.substr(start, i - start));
        return arguments;
      }
    }
    if (c == ',' && depth == 1) {
      arguments.push_back(text.substr(start, i - start));
      start = i + 1;
    }
    ++i;
  }
  return {};
}

// The text of an argument that is one plain string literal.
bool Literal(std::string_view argument, std::string& value) {
  // Excluding backslashes and inner quotes rejects escaped text, two adjacent literals and any
  // expression around a literal.
  static const std::regex literal(R"re(^\s*"([^"\\]*)"\s*$)re");
  std::cmatch match;
  if (!std::regex_match(argument.data(), argument.data() + argument.size(), match, literal)) return false;
  value = match[1].str();
  return true;
}

}  // namespace

std::string WithoutComments(std::string_view source) {
  std::string out(source);
  for (size_t i = 0; i < out.size();) {
    const char c = out[i];
    if (c == '"' || c == '\'') {
      // A raw string: R"delimiter( ... )delimiter"
      if (c == '"' && i > 0 && out[i - 1] == 'R') {
        const size_t paren = out.find('(', i);
        if (paren != std::string::npos) {
          // For R"re(a"b)re" this is )re", so the quote after a does not end the literal.
          const std::string close = ")" + out.substr(i + 1, paren - i - 1) + "\"";
          const size_t end = out.find(close, paren);
          i = end == std::string::npos ? out.size() : end + close.size();
          continue;
        }
      }
      i = SkipQuoted(out, i + 1, c);
    } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
      const size_t end = out.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else {
      ++i;
    }
  }
  return out;
}

// True for every position inside a string or character literal.
static std::vector<bool> LiteralMask(std::string_view code) {
  std::vector<bool> inside(code.size(), false);
  for (size_t i = 0; i < code.size();) {
    if (code[i] != '"' && code[i] != '\'') {
      ++i;
      continue;
    }
    const size_t end = SkipQuoted(code, i + 1, code[i]);
    std::fill(inside.begin() + static_cast<long>(i), inside.begin() + static_cast<long>(end), true);
    i = end;
  }
  return inside;
}

std::vector<TextIdUse> ScanTextIds(std::string_view source, std::string_view file) {
  const std::string code = WithoutComments(source);
  // The mask must be built from the blanked copy: an apostrophe in a comment would otherwise open
  // a literal.
  const std::vector<bool> inLiteral = LiteralMask(code);
  std::vector<TextIdUse> uses;
  // Results are grouped by callee, then by position, so their lines need not ascend within a file.
  for (const Callee& callee : kCallees) {
    const std::string_view name = callee.name;
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
      // Rejects a name that is the tail of a longer one, as in MySetLabel(, but accepts
      // label.SetLabel(.
      if (inLiteral[at] || (at > 0 && IsIdentifierChar(code[at - 1]))) continue;
      size_t open = at + name.size();
      while (open < code.size() && (code[open] == ' ' || code[open] == '\t' || code[open] == '\n')) ++open;
      // SetLabelText( is dropped here, since the character after the name is 'T'.
      if (open >= code.size() || code[open] != '(') continue;
      const std::vector<std::string_view> arguments = Arguments(code, open);
      if (arguments.empty()) continue;
      std::vector<std::string_view> candidates;
      if (callee.take == Take::First) candidates = {arguments.front()};
      if (callee.take == Take::Last) candidates = {arguments.back()};
      if (callee.take == Take::All) candidates = arguments;
      // The line is that of the callee's name, counted from 1, even when the literal stands on a
      // later line.
      const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
      for (std::string_view argument : candidates) {
        std::string id;
        if (Literal(argument, id)) uses.push_back({id, std::string(file), line});
      }
    }
  }
  return uses;
}

std::vector<TextIdUse> ScanTextIdsUnder(const std::filesystem::path& folder) {
  // Collected before scanning because the directory iterator gives no fixed order. It throws if
  // the folder does not exist.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<TextIdUse> uses;
  for (const std::filesystem::path& path : files) {
    std::ifstream in(path, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<TextIdUse> found = ScanTextIds(source, std::filesystem::relative(path, folder).string());
    uses.insert(uses.end(), found.begin(), found.end());
  }
  return uses;
}
