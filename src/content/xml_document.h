#pragma once
// An XML document read strictly, for the records of content/xml_serializer.h.
//
// Beyond what the parser checks, a text is refused when it is not UTF-8 or
// holds a character XML forbids, has a second root element or text outside
// the root, a document type declaration (so no entity is ever expanded), a
// bare "&" or a reference to an entity other than the five predefined ones, a
// character reference to a forbidden character, a duplicate attribute, or an
// element holding both text and child elements. A refused text logs one error
// line naming its line and yields no document. Every pass is linear in the
// size of the text, and none of them recurses.

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class XmlDocument {
 public:
  // The schema-instance attributes of one element.
  struct SchemaInstance {
    // The type attribute's value, when the element carries one.
    bool hasType = false;
    std::string_view type;
    // xsi:nil="true": the element stands for no value.
    bool nil = false;
  };

  XmlDocument() = default;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // False, with one error line, when the text is malformed; the document is
  // then empty.
  bool Load(std::string_view text);
  // The same checks of the text alone, without a log line: "line N: why",
  // none when it passes. `mixedContent` lets text stand beside child
  // elements, for readers that skip such text themselves.
  static std::optional<std::string> LexicalFault(std::string_view text, bool mixedContent);

  pugi::xml_node Root() const { return document.document_element(); }
  // 1-based line of an element read from the text; 0 for anything else.
  int32_t LineOf(pugi::xml_node node) const;
  // The element's schema-instance attributes, whatever prefix the document
  // bound to that namespace ("xsi" also when it bound none); null when it
  // carries none.
  const SchemaInstance* SchemaInstanceOf(pugi::xml_node node) const;

 private:
  bool ResolveSchemaInstance();
  void Fail(size_t offset, const std::string& message) const;

  pugi::xml_document document;
  // Offsets of the line feeds of the text, for line numbers.
  std::vector<size_t> lineFeeds;
  std::unordered_map<const void*, SchemaInstance> schemaInstance;
};
