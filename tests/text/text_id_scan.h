#pragma once
// Finds the text ids the game's code looks up by name: string literals
// passed to the calls that take a text id. Ids built at run time or read
// from content are not found here.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TextIdUse {
  std::string id;
  std::string file;
  int line = 0;
};

// The source with comments blanked out; string and character literals and
// line breaks are kept, so positions and line numbers stay.
std::string WithoutComments(std::string_view source);

std::vector<TextIdUse> ScanTextIds(std::string_view source, std::string_view file);
// Every .h and .cpp file under the folder, in a stable order.
std::vector<TextIdUse> ScanTextIdsUnder(const std::filesystem::path& folder);
