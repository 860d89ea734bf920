#pragma once
// File and text utilities of the content pipeline: tab-separated sheets, records
// to and from XML, the translation resources built from translation sheets,
// and the backup copy kept before a file is overwritten. Paths starting with
// "Assets/" are project paths, under the folder that holds the resource root.
// Every failure is one logged error and an empty or false result.

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/xml_serializer.h"

class FileManager {
 public:
  using Matrix = std::vector<std::vector<std::string>>;

  static std::string_view GetTag() { return "[FileManager] "; }

  // Rows split at line ends (LF, CR LF or a lone CR); the line ends closing
  // the text, however many, end the last row rather than starting empty ones.
  // Cells split at tabs. Every row keeps as many cells as the first row has;
  // a shorter row makes the whole sheet unreadable (empty result).
  static Matrix GetMatrixFromTSVText(std::string_view text);
  static Matrix GetMatrixFromTSVFile(const std::string& path);

  // One record of type T from XML text whose root is T's element.
  template <XmlRecord T>
  static std::optional<T> GetFromXMLText(std::string_view text, const XmlTypes& extraTypes = {}) {
    XmlDocument document;
    if (!document.Load(text)) return std::nullopt;
    T record{};
    XmlReader reader(extraTypes);
    if (!reader.ReadDocument(document, record)) return std::nullopt;
    return record;
  }

  template <XmlRecord T>
  static std::optional<T> GetFromXMLFile(const std::string& path, const XmlTypes& extraTypes = {}) {
    std::optional<std::string> text = ReadAllText(path);
    if (!text) return std::nullopt;
    return GetFromXMLText<T>(*text, extraTypes);
  }

  // The same from a packaged text resource ("XML/Stats/gamedata").
  template <XmlRecord T>
  static std::optional<T> GetFromXMLResource(std::string_view resourcePath,
                                             const XmlTypes& extraTypes = {}) {
    std::optional<std::string> text = LoadResourceText(resourcePath);
    if (!text) return std::nullopt;
    return GetFromXMLText<T>(*text, extraTypes);
  }

  // The record as an XML document, indented with one tab per level.
  template <XmlRecord T>
  static std::string XMLTextFromObject(const T& record, const XmlTypes& extraTypes = {}) {
    pugi::xml_document document;
    XmlWriter writer(extraTypes);
    writer.WriteDocument(document, record);
    return SaveDocument(document);
  }

  // Creates the folder and the file when missing and replaces the file's contents.
  template <XmlRecord T>
  static bool XMLFileFromObject(const std::string& path, const T& record,
                                const XmlTypes& extraTypes = {}) {
    return WriteAllText(path, XMLTextFromObject(record, extraTypes));
  }

  // Builds "Assets/Resources/XML/Translation/<code>.xml" from a sheet whose
  // first two rows are headings and whose later rows hold a text id and its
  // text. The last entry, "allchars", lists every character the texts use.
  static bool CreateTranslationFromRaw(const std::string& sheetPath, std::string_view code);
  static bool CreateTranslationFromRaw() { return CreateTranslationFromRaw("Assets/Resources/Raw/strings.tsv", "en"); }
  // Every "Translations - <code>.tsv" sheet of the raw folder; none when the
  // folder is missing. False when any of them failed.
  static bool CreateAllTranslations();
  // Appends each character (UTF-8 sequence) of the text the list lacks.
  static void AddDistinctChars(std::vector<std::string>& list, std::string_view text);

  // The folder project paths start from: the parent of the resource root.
  static std::string DataPath();
  // "Assets/..." under DataPath(); any other path unchanged.
  static std::string ProjectPath(const std::string& path);

  // Copies an existing file to the same path with its last ".xml" replaced by
  // "_backup.xml", over any earlier copy. A missing file is left alone (true);
  // a path without ".xml" or a failed copy gives false.
  static bool BackupFile(const std::string& path);
  static bool DoesFileExist(const std::string& path);

  static std::optional<std::string> ReadAllText(const std::string& path);
  // Creates the folder when missing; replaces the file's contents.
  static bool WriteAllText(const std::string& path, std::string_view text);

 private:
  static std::optional<std::string> LoadResourceText(std::string_view resourcePath);
  static std::string SaveDocument(const pugi::xml_document& document);
};
