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
#include <unordered_map>
#include <vector>

#include "content/xml_serializer.h"

class FileManager {
 public:
  using Matrix = std::vector<std::vector<std::string>>;
  // Text id to text.
  using TranslationTable = std::unordered_map<std::string, std::string>;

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
  // text. The last entry, "allchars", lists every character the texts use;
  // a sheet row of that id is left out with a warning. A text holding a NUL
  // character builds nothing: the log names its row and column.
  static bool CreateTranslationFromRaw(const std::string& sheetPath, std::string_view code);
  static bool CreateTranslationFromRaw() { return CreateTranslationFromRaw("Assets/Resources/Raw/strings.tsv", "en"); }
  // Every "Translations - <code>.tsv" sheet of the raw folder; none when the
  // folder is missing. False when any of them failed.
  static bool CreateAllTranslations();
  // Appends each character (UTF-8 sequence) of the text the list lacks.
  static void AddDistinctChars(std::vector<std::string>& list, std::string_view text);

  // One translation resource ("XML/Translation/en"): the children of its
  // "strings" element, each named by its text id with the text in "tl", where
  // a backslash followed by n stands for a line break. The first of two
  // entries with one id counts. Comments and processing instructions are
  // skipped; a bad entry (stray text, an element without "tl") is logged and
  // skipped, so the rest of the language still loads. Nothing (an error) for
  // a missing resource, a document that is not well-formed, or one without a
  // "strings" element.
  static std::optional<TranslationTable> ParseTranslationFile(std::string_view resourcePath);
  // The same from the document's text; source names it in the log.
  static std::optional<TranslationTable> ParseTranslationText(std::string_view text, std::string_view source);

  // The folder project paths start from: the parent of the resource root.
  static std::string DataPath();
  // "Assets/..." under DataPath(); any other path unchanged.
  static std::string ProjectPath(const std::string& path);

  // Copies an existing file to BackupPath(path), over any earlier copy. A
  // missing file is left alone (true); a failed copy gives false.
  static bool BackupFile(const std::string& path);
  // The file name's last ".xml" replaced by "_backup.xml" ("gamedata.xml"
  // keeps "gamedata_backup.xml"); a name without one gets "_backup" before its
  // extension ("notes.txt" keeps "notes_backup.txt", "gamedata"
  // "gamedata_backup").
  static std::string BackupPath(const std::string& path);
  static bool DoesFileExist(const std::string& path);

  static std::optional<std::string> ReadAllText(const std::string& path);
  // Creates the folder when missing; replaces the file's contents.
  static bool WriteAllText(const std::string& path, std::string_view text);

 private:
  static std::optional<std::string> LoadResourceText(std::string_view resourcePath);
  static std::string SaveDocument(const pugi::xml_document& document);
};
