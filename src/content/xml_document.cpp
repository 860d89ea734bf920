/*
 * Turns XML text into a pugixml tree, after a lexical pass of its own has refused things the
 * parser lets through. Load first records where the line feeds are, because faults arrive as byte
 * offsets and are logged as line numbers. Scanner then checks the text, pugixml parses it, and
 * ResolveSchemaInstance walks the tree to note schema-instance type and nil attributes per node.
 * Those notes are keyed by tree node, so tree and notes are dropped together. LexicalFault runs
 * the scanner alone and returns the message instead of logging it.
 */
#include "content/xml_document.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_set>
#include <utility>

#include "content/file_manager.h"
#include "content/xml_chars.h"
#include "content/xml_serializer.h"
#include "core/debug.h"

namespace {

using xml_chars::IsSpace;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Longest piece of document text quoted in a log line.
constexpr size_t kQuoteLimit = 40;

std::string Quote(std::string_view text) {
  if (text.size() > kQuoteLimit) return "\"" + std::string(text.substr(0, kQuoteLimit)) + "...\"";
  return "\"" + std::string(text) + "\"";
}

// The set is wide on purpose: an unknown name such as "&nbsp;" is read up to its ';' and reported
// as undefined, not as a bare '&'. The cast is needed because char may be signed, which would make
// bytes from 0x80 up negative.
bool IsReferenceChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' || c == '_' ||
         c == '-' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// The lexical pass: what the parser lets through that the content format
// never holds. Stops at the first fault, remembering where it is.
class Scanner {
 public:
  // `mixedContent` lets an element hold text beside child elements.
  explicit Scanner(std::string_view text, bool mixedContent = false) : text(text), mixedContent(mixedContent) {}

  // The whole text is checked as UTF-8 first. After that the scan can search bytewise for '<', '&'
  // and quotes, since no byte of a multi-byte character equals an ASCII one.
  bool Run() {
    if (!CheckCharacters()) return false;
    // Without this skip the mark would count as text outside the root element.
    size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (pos < text.size()) {
      if (text[pos] == '<') {
        if (!Markup(pos)) return false;
      } else if (!Text(pos)) {
        return false;
      }
    }
    if (!open.empty()) return Fail(text.size(), "the root element is not closed");
    if (!rootSeen) return Fail(text.size(), "the document has no root element");
    return true;
  }

  // Meaningful only after Run has returned false.
  size_t errorOffset = 0;
  std::string error;

 private:
  // What an open element has held so far, used to detect text mixed with child elements.
  struct Open {
    bool text = false;
    bool child = false;
  };

  // Returns false so that a caller can record the fault and leave in one statement.
  bool Fail(size_t offset, std::string message) {
    errorOffset = offset;
    error = std::move(message);
    return false;
  }

  bool CheckCharacters() {
    for (size_t pos = 0; pos < text.size();) {
      uint32_t c = 0;
      size_t length = 0;
      if (!xml_chars::DecodeUtf8(text, pos, c, length)) return Fail(pos, "the text is not UTF-8");
      if (!xml_chars::IsXmlChar(c)) {
        char code[8];
        std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
        return Fail(pos, std::string("character U+") + code + " is not allowed in XML");
      }
      pos += length;
    }
    return true;
  }

  // One piece of markup starting at '<'; pos moves past it.
  bool Markup(size_t& pos) {
    // The longer openers must be tested before the general "<!", which would otherwise reject
    // comments and CDATA sections as unexpected markup.
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("<!--")) return SkipTo(pos, 4, "-->", "a comment is not closed");
    if (rest.starts_with("<![CDATA[")) {
      if (open.empty()) return Fail(pos, "text outside the root element");
      // A CDATA section counts as text even when it is empty or blank. Its content is then skipped
      // whole, so a '<' or '&' inside it is legal.
      if (!MarkText(pos)) return false;
      return SkipTo(pos, 9, "]]>", "a CDATA section is not closed");
    }
    if (rest.starts_with("<!DOCTYPE")) return Fail(pos, "a document type declaration is not accepted");
    if (rest.starts_with("<!")) return Fail(pos, "unexpected markup");
    if (rest.starts_with("<?")) return SkipTo(pos, 2, "?>", "a processing instruction is not closed");
    if (rest.starts_with("</")) {
      if (open.empty()) return Fail(pos, "an end tag without a start tag");
      const size_t end = text.find('>', pos);
      if (end == std::string_view::npos) return Fail(pos, "an end tag is not closed");
      // The tag's name is not compared with the start tag; this pass tracks depth only, and in
      // Load a mismatched pair is left to pugixml.
      open.pop_back();
      pos = end + 1;
      return true;
    }
    return StartTag(pos);
  }

  // `skip` is the opener's length, so opener and terminator cannot share characters: "<!-->" is an
  // unclosed comment. A missing terminator is reported at the opener.
  bool SkipTo(size_t& pos, size_t skip, std::string_view terminator, const char* unclosed) {
    const size_t end = text.find(terminator, pos + skip);
    if (end == std::string_view::npos) return Fail(pos, unclosed);
    pos = end + terminator.size();
    return true;
  }

  bool StartTag(size_t& pos) {
    const size_t start = pos;
    if (open.empty()) {
      if (rootSeen) return Fail(start, "a second root element");
      rootSeen = true;
    } else if (!MarkChild(start)) {
      return false;
    }
    ++pos;
    const size_t nameStart = pos;
    while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '/' && text[pos] != '>') ++pos;
    if (pos == nameStart) return Fail(start, "a tag without a name");
    // Attribute names must be unique within one tag only, so both stores are emptied for each
    // start tag.
    names.clear();
    largeNames.reset();
    while (true) {
      while (pos < text.size() && IsSpace(text[pos])) ++pos;
      if (pos >= text.size()) return Fail(start, "a start tag is not closed");
      if (text[pos] == '>') {
        open.push_back({});
        ++pos;
        return true;
      }
      // A self-closing element is not pushed, as no end tag will pop it. A '/' without '>' falls
      // through to Attribute, which finds an empty name and fails.
      if (text.substr(pos).starts_with("/>")) {
        pos += 2;
        return true;
      }
      if (!Attribute(pos)) return false;
    }
  }

  bool Attribute(size_t& pos) {
    const size_t nameStart = pos;
    while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '>' && text[pos] != '/')
      ++pos;
    const std::string_view name = text.substr(nameStart, pos - nameStart);
    if (name.empty()) return Fail(nameStart, "a malformed attribute");
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos >= text.size() || text[pos] != '=') return Fail(nameStart, "attribute " + Quote(name) + " has no value");
    ++pos;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\''))
      return Fail(nameStart, "the value of attribute " + Quote(name) + " is not quoted");
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const size_t end = text.find(text[pos], pos + 1);
    if (end == std::string_view::npos) return Fail(nameStart, "the value of attribute " + Quote(name) + " is not closed");
    for (size_t i = pos + 1; i < end; ++i) {
      if (text[i] == '<') return Fail(i, "a '<' in the value of attribute " + Quote(name));
      if (text[i] == '&' && !Reference(i, end)) return false;
    }
    if (!Remember(name)) return Fail(nameStart, "duplicate attribute " + Quote(name));
    pos = end + 1;
    return true;
  }

  // False when the tag already has an attribute of that name. A few names are
  // compared in a row; many go into a set, so no tag costs more than its size.
  bool Remember(std::string_view name) {
    // The 16th name copies the list into the set, so the 17th is the first one looked up there.
    constexpr size_t kSetFrom = 16;
    if (largeNames) return largeNames->insert(name).second;
    if (std::find(names.begin(), names.end(), name) != names.end()) return false;
    names.push_back(name);
    if (names.size() >= kSetFrom) largeNames.emplace(names.begin(), names.end());
    return true;
  }

  // A run of character data up to the next '<'.
  bool Text(size_t& pos) {
    size_t end = text.find('<', pos);
    if (end == std::string_view::npos) end = text.size();
    for (size_t i = pos; i < end; ++i) {
      const char c = text[i];
      // Blanks do not mark the element as holding text, which is what allows indentation between
      // child elements.
      if (IsSpace(c)) continue;
      if (open.empty()) return Fail(i, "text outside the root element");
      if (!open.back().text && !MarkText(i)) return false;
      if (c == '&' && !Reference(i, end)) return false;
      // The bound on i keeps all three characters inside this run, so the end of a preceding CDATA
      // section is not taken for part of it.
      if (c == '>' && i >= pos + 2 && text.substr(i - 2, 3) == "]]>") return Fail(i, "\"]]>\" in text");
    }
    pos = end;
    return true;
  }

  // MarkText and MarkChild each set their own flag and then test the other, so whichever kind of
  // content comes second fails: at "x" in <a><b/>x</a>, at <b/> in <a>x<b/></a>.
  bool MarkText(size_t at) {
    open.back().text = true;
    if (open.back().child && !mixedContent) return Fail(at, "text beside child elements");
    return true;
  }

  bool MarkChild(size_t at) {
    open.back().child = true;
    if (open.back().text && !mixedContent) return Fail(at, "a child element beside text");
    return true;
  }

  // The reference starting with the '&' at pos, inside text ending at limit.
  bool Reference(size_t pos, size_t limit) {
    // `limit` is the closing quote or the end of the run, so a reference cannot borrow a ';' from
    // beyond it.
    size_t end = pos + 1;
    while (end < limit && IsReferenceChar(text[end])) ++end;
    if (end >= limit || text[end] != ';') return Fail(pos, "a bare '&'");
    const std::string_view body = text.substr(pos + 1, end - pos - 1);
    if (body == "lt" || body == "gt" || body == "amp" || body == "apos" || body == "quot") return true;
    if (!body.starts_with('#')) return Fail(pos, "undefined entity " + Quote("&" + std::string(body) + ";"));
    // Only a lowercase x marks hexadecimal, as XML requires; in "&#X41;" the X is read as a bad
    // digit.
    const bool hex = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    uint32_t value = 0;
    bool valid = !digits.empty();
    for (char c : digits) {
      uint32_t digit = 0;
      if (c >= '0' && c <= '9')
        digit = static_cast<uint32_t>(c - '0');
      else if (hex && c >= 'a' && c <= 'f')
        digit = static_cast<uint32_t>(c - 'a' + 10);
      else if (hex && c >= 'A' && c <= 'F')
        digit = static_cast<uint32_t>(c - 'A' + 10);
      else
        valid = false;
      if (!valid) break;
      // For "&#x41;" the value goes 4, then 4 * 16 + 1 = 65.
      value = value * (hex ? 16 : 10) + digit;
      // Past the last code point already; stop before the value can wrap.
      if (value > 0x10FFFF) {
        valid = false;
        break;
      }
    }
    if (!valid || !xml_chars::IsXmlChar(value))
      return Fail(pos, "character reference " + Quote("&" + std::string(body) + ";") + " is not an allowed character");
    return true;
  }

  // A view, as are the remembered names, so the caller's text must outlive the scanner.
  std::string_view text;
  bool mixedContent;
  // Innermost element last; empty means the scan is outside the root.
  std::vector<Open> open;
  bool rootSeen = false;
  std::vector<std::string_view> names;
  std::optional<std::unordered_set<std::string_view>> largeNames;
};

std::string Prefix() { return std::string(FileManager::GetTag()) + "XML: "; }

}  // namespace

std::optional<std::string> XmlDocument::LexicalFault(std::string_view text, bool mixedContent) {
  Scanner scanner(text, mixedContent);
  if (scanner.Run()) return std::nullopt;
  const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(
                                                                           std::min(scanner.errorOffset, text.size())),
                                                     '\n')) +
                      1;
  return "line " + std::to_string(line) + ": " + scanner.error;
}

bool XmlDocument::Load(std::string_view text) {
  // The old tree and its notes go first, so a failed load does not leave the previous document in
  // place.
  document.reset();
  schemaInstance.clear();
  lineFeeds.clear();
  for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) lineFeeds.push_back(i);

  Scanner scanner(text);
  if (!scanner.Run()) {
    Fail(scanner.errorOffset, scanner.error);
    return false;
  }
  // A text element holding only blanks keeps them; blanks between elements do not count.
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) {
    Fail(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), result.description());
    document.reset();
    return false;
  }
  if (!ResolveSchemaInstance()) {
    document.reset();
    schemaInstance.clear();
    return false;
  }
  return true;
}

int32_t XmlDocument::LineOf(pugi::xml_node node) const {
  const ptrdiff_t offset = node.offset_debug();
  if (offset < 0) return 0;
  const auto before = std::lower_bound(lineFeeds.begin(), lineFeeds.end(), static_cast<size_t>(offset));
  return static_cast<int32_t>(before - lineFeeds.begin()) + 1;
}

// Null means the element carries no such attribute. The pointer refers into the map, which Load
// clears, so it must not be kept across a load.
const XmlDocument::SchemaInstance* XmlDocument::SchemaInstanceOf(pugi::xml_node node) const {
  if (schemaInstance.empty()) return nullptr;
  const auto found = schemaInstance.find(node.internal_object());
  return found == schemaInstance.end() ? nullptr : &found->second;
}

// One walk over the elements with the namespace bindings in scope, so each
// attribute is looked at a fixed number of times however many an element has.
bool XmlDocument::ResolveSchemaInstance() {
  // The walk keeps its own stack, so deep nesting does not use up the call stack. `declaredMark`
  // is the length of `declared` before the element added its prefixes.
  struct Frame {
    pugi::xml_node node;
    pugi::xml_node nextChild;
    size_t declaredMark;
  };
  // Per prefix, whether each binding in scope (innermost last) names the schema instance.
  std::unordered_map<std::string_view, std::vector<bool>> bindings;
  std::vector<std::string_view> declared;
  std::vector<Frame> frames;

  const auto enter = [&](pugi::xml_node node) -> bool {
    const size_t mark = declared.size();
    // Declarations are gathered in a pass of their own because they also apply to attributes
    // written before them in the same tag.
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      if (!name.starts_with("xmlns:")) continue;
      const std::string_view prefix = name.substr(6);
      bindings[prefix].push_back(xmlSchemaInstanceNamespace == std::string_view(attribute.value()));
      declared.push_back(prefix);
    }
    SchemaInstance facts;
    bool any = false;
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      const size_t colon = name.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view prefix = name.substr(0, colon);
      const std::string_view local = name.substr(colon + 1);
      if (prefix == "xmlns" || (local != "type" && local != "nil")) continue;
      const auto binding = bindings.find(prefix);
      const bool inScope = binding != bindings.end() && !binding->second.empty();
      // A bound prefix is judged by its innermost binding, whatever its name. An unbound one
      // counts only if it is "xsi", so the usual prefix works without a declaration.
      if (!(inScope ? binding->second.back() : prefix == "xsi")) continue;
      if (local == "type") {
        // Two prefixes bound to the same namespace can both carry a type; their full names differ,
        // so the scanner's duplicate check does not catch that.
        if (facts.hasType) {
          Fail(static_cast<size_t>(node.offset_debug()), "duplicate schema-instance type attribute");
          return false;
        }
        facts.hasType = true;
        facts.type = attribute.value();
      } else {
        const std::string_view value = XmlConvert::Trim(attribute.value());
        if (value == "true" || value == "1") {
          facts.nil = true;
        } else if (value != "false" && value != "0") {
          Fail(static_cast<size_t>(node.offset_debug()), "schema-instance nil value " + Quote(value) + " is no boolean");
          return false;
        }
      }
      any = true;
    }
    // Elements without these attributes get no entry; one with nil="false" still does.
    if (any) schemaInstance.emplace(node.internal_object(), facts);
    frames.push_back({node, node.first_child(), mark});
    return true;
  };

  if (!enter(Root())) return false;
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (pugi::xml_node child = frame.nextChild) {
      // The frame moves on before enter is called, because enter pushes to `frames` and may leave
      // this reference dangling.
      frame.nextChild = child.next_sibling();
      if (child.type() == pugi::node_element && !enter(child)) return false;
      continue;
    }
    // Leaving an element undoes the bindings it added, so an outer binding of the same prefix
    // applies again to its siblings.
    while (declared.size() > frame.declaredMark) {
      bindings[declared.back()].pop_back();
      declared.pop_back();
    }
    frames.pop_back();
  }
  return true;
}

// Depends on lineFeeds, which Load fills before anything can fail.
void XmlDocument::Fail(size_t offset, const std::string& message) const {
  const auto before = std::lower_bound(lineFeeds.begin(), lineFeeds.end(), offset);
  const size_t line = static_cast<size_t>(before - lineFeeds.begin()) + 1;
  Debug::LogError(Prefix() + "line " + std::to_string(line) + ": " + message);
}
