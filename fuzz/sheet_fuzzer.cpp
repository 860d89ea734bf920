// The sheet reader on arbitrary text. A table it reads is rectangular, holds
// no line end or tab in a cell, reads the same whatever the line ends and
// however many close the text, and reads back from its own rendering.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/file_manager.h"
#include "engine/world/log.h"

namespace {

using Matrix = FileManager::Matrix;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::string Render(const Matrix& matrix) {
  std::string text;
  for (size_t row = 0; row < matrix.size(); ++row) {
    if (row) text += '\n';
    for (size_t cell = 0; cell < matrix[row].size(); ++cell) {
      if (cell) text += '\t';
      text += matrix[row][cell];
    }
  }
  return text;
}

std::string Replaced(std::string_view text, char from, std::string_view to) {
  std::string out;
  for (char c : text) {
    if (c == from)
      out += to;
    else
      out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool silenced = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;

  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const Matrix matrix = FileManager::GetMatrixFromTSVText(text);
  for (const auto& row : matrix) {
    if (row.size() != matrix.front().size()) Fault("rows of different widths");
    for (const std::string& cell : row)
      if (cell.find_first_of("\t\r\n") != std::string::npos) Fault("a cell holds a tab or a line end");
  }
  if (FileManager::GetMatrixFromTSVText(std::string(text) + "\n\n") != matrix) Fault("closing line feeds change the table");
  if (text.find('\r') == std::string_view::npos) {
    if (FileManager::GetMatrixFromTSVText(Replaced(text, '\n', "\r\n")) != matrix) Fault("CR LF line ends change the table");
    if (FileManager::GetMatrixFromTSVText(Replaced(text, '\n', "\r")) != matrix) Fault("CR line ends change the table");
  }
  // Rendering may drop closing rows that render empty; what is left is stable.
  const Matrix rendered = FileManager::GetMatrixFromTSVText(Render(matrix));
  if (rendered.size() > matrix.size() || !std::equal(rendered.begin(), rendered.end(), matrix.begin()))
    Fault("a table does not read back from its rendering");
  if (FileManager::GetMatrixFromTSVText(Render(rendered)) != rendered) Fault("a rendered table reads differently twice");
  return 0;
}
