/*
 * Reads and writes the content's files and turns tab-separated text into a table. File access goes
 * through ProjectPath first, so callers may pass "Assets/" paths or ordinary ones. Filesystem
 * calls use error codes and streams are tested by state, which lets failures be logged and
 * returned as empty or false results. A backup is a separate step: WriteAllText replaces a file
 * without making one.
 */
#include "content/file_manager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/assets/resources.h"

namespace {

std::string Tagged(std::string_view message) {
  return std::string(FileManager::GetTag()) + std::string(message);
}

// Copies the pieces into strings of their own, so the cells stay valid after the text they were
// cut from is gone.
std::vector<std::string> Split(std::string_view text, char separator) {
  const std::vector<std::string_view> pieces = StringExtensions::Split(text, separator);
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

}  // namespace

FileManager::Matrix FileManager::GetMatrixFromTSVText(std::string_view text) {
  // Sheets saved on other systems end lines with CR LF or a lone CR, and
  // editors end the file with any number of line ends; none may change the table.
  std::string normalised;
  normalised.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR before an LF is dropped and the LF is copied on the next pass; a lone CR becomes an LF.
    // So "a", CR LF, "b", CR, "c" ends up as three lines.
    if (text[i] != '\r') {
      normalised += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      normalised += '\n';
    }
  }
  while (!normalised.empty() && normalised.back() == '\n') normalised.pop_back();
  if (normalised.empty()) return {};
  std::vector<std::string> lines = Split(normalised, '\n');
  Matrix matrix;
  matrix.reserve(lines.size());
  size_t columns = 0;
  for (size_t row = 0; row < lines.size(); ++row) {
    std::vector<std::string> cells = Split(lines[row], '\t');
    // The first row sets the width for the whole sheet, so a short heading row narrows every row
    // below it.
    if (row == 0) columns = cells.size();
    if (cells.size() < columns) {
      Debug::LogError(Tagged("sheet line " + std::to_string(row + 1) + " has " + std::to_string(cells.size()) +
                             " cells, the first line " + std::to_string(columns)));
      return {};
    }
    // Shorter rows have already been refused, so this can only cut: with three columns, a row of
    // five cells loses its last two.
    cells.resize(columns);
    matrix.push_back(std::move(cells));
  }
  return matrix;
}

FileManager::Matrix FileManager::GetMatrixFromTSVFile(const std::string& path) {
  std::optional<std::string> text = ReadAllText(path);
  if (!text) return {};
  return GetMatrixFromTSVText(*text);
}

std::string FileManager::DataPath() {
  // With a resource root of "game/Assets/Resources" this gives "game/Assets".
  return std::filesystem::path(engine::Resources::Root()).parent_path().string();
}

std::string FileManager::ProjectPath(const std::string& path) {
  constexpr std::string_view prefix = "Assets/";
  if (!path.starts_with(prefix)) return path;
  const std::string data = DataPath();
  // An empty data folder adds no slash, which would otherwise turn the relative path into one from
  // the filesystem root.
  return (data.empty() ? std::string() : data + "/") + path.substr(prefix.size());
}

std::string FileManager::BackupPath(const std::string& path) {
  // Only the file's own name changes: a folder named "x.xml" stays as it is.
  const std::filesystem::path file(path);
  std::string name = file.filename().string();
  // Searching from the end changes only the last match: "a.xml.xml" becomes "a.xml_backup.xml".
  const size_t extension = name.rfind(".xml");
  if (extension != std::string::npos) {
    name.replace(extension, 4, "_backup.xml");
  } else {
    const std::string suffix = file.extension().string();
    // Only the last extension counts as the suffix, so "a.tar.gz" becomes "a.tar_backup.gz".
    name = name.substr(0, name.size() - suffix.size()) + "_backup" + suffix;
  }
  return (file.parent_path() / name).string();
}

bool FileManager::BackupFile(const std::string& requested) {
  const std::string path = ProjectPath(requested);
  // With no file there is nothing to preserve, so the caller may go on to write a new one.
  if (!DoesFileExist(path)) return true;
  const std::string backup = BackupPath(path);
  std::error_code error;
  std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) {
    Debug::LogError(Tagged("cannot back up \"" + path + "\" to \"" + backup + "\": " + error.message()));
    return false;
  }
  return true;
}

bool FileManager::DoesFileExist(const std::string& path) {
  std::error_code error;
  // Folders do not count as files, and a path that cannot be examined gives false, with nothing
  // logged.
  return std::filesystem::is_regular_file(ProjectPath(path), error);
}

std::optional<std::string> FileManager::ReadAllText(const std::string& requested) {
  const std::string path = ProjectPath(requested);
  // Binary mode keeps the bytes as stored, line ends included; GetMatrixFromTSVText does its own
  // line-end handling.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogError(Tagged("cannot open \"" + path + "\""));
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    Debug::LogError(Tagged("cannot read \"" + path + "\""));
    return std::nullopt;
  }
  return text;
}

bool FileManager::WriteAllText(const std::string& requested, std::string_view text) {
  const std::string path = ProjectPath(requested);
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // The error code is tested rather than the return value, because create_directories also returns
  // false when the folder already exists.
  if (error) {
    Debug::LogError(Tagged("cannot create the folder of \"" + path + "\": " + error.message()));
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // then, such as on a full disk. A failed open shows up there too. By that point the old contents
  // may already be gone, because opening truncates the file.
  file.close();
  if (!file) {
    Debug::LogError(Tagged("cannot write \"" + path + "\""));
    return false;
  }
  return true;
}

std::optional<std::string> FileManager::LoadResourceText(std::string_view resourcePath) {
  // A missing resource is logged by the engine.
  return engine::Resources::LoadText(resourcePath);
}

std::string FileManager::SaveDocument(const pugi::xml_document& document) {
  std::ostringstream out;
  // pugixml writes an XML declaration in front when the document has none, since these flags do
  // not turn it off.
  document.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}
