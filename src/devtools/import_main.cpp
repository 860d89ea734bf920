// dragstrip-import: rebuilds the game-data document from a folder of content
// tables, running the same import and export as the developer importer's
// buttons, so the shipped content can be built again from its tables. The
// result depends on the tables alone: the same tables give the same bytes.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "content/game_data.h"
#include "devtools/content_importer.h"
#include "devtools/raw_manager.h"
#include "engine/world/lifecycle.h"

namespace {

void PrintHelp() {
  std::puts(
      "usage: dragstrip-import TABLES_DIR OUT.xml\n"
      "  Reads the content tables (cars.tsv, ladderraces.tsv, ...) of TABLES_DIR, calibrates\n"
      "  every opponent with the race simulator and writes the game-data document to OUT.xml.\n"
      "  An existing OUT.xml is kept first under its backup name (OUT_backup.xml).\n"
      "  Nothing is written when a table stops the import; the message names its row and column.");
}

// Races done of all races: rewritten in place on a terminal, else a line at
// every tenth and at the end, so a log stays short.
class ProgressLine {
 public:
  ProgressLine() : terminal(isatty(fileno(stderr)) != 0) {}

  void Show(int32_t done, int32_t total) {
    if (terminal) {
      std::fprintf(stderr, "\rraces %d of %d", done, total);
      if (done == total) std::fputc('\n', stderr);
      std::fflush(stderr);
      return;
    }
    const int32_t tenth = total > 0 ? done * 10 / total : 10;
    if (tenth == lastTenth && done != total) return;
    lastTenth = tenth;
    std::fprintf(stderr, "races %d of %d\n", done, total);
  }

 private:
  bool terminal;
  int32_t lastTenth = -1;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    PrintHelp();
    return 0;
  }
  if (argc != 3 || argv[1][0] == '\0' || argv[2][0] == '\0') {
    std::fputs("usage: dragstrip-import TABLES_DIR OUT.xml (see --help)\n", stderr);
    return 2;
  }
  const std::string tables = argv[1];
  const std::string out = argv[2];

  GameData data;
  ContentImporter importer(data);
  ProgressLine progress;
  importer.SetProgress([&progress](int32_t done, int32_t total) { progress.Show(done, total); });

  const auto start = std::chrono::steady_clock::now();
  const bool imported = RawManager::ImportAll(importer, tables);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool written = imported && RawManager::Export(importer, out);
  engine::Lifecycle::Quit();

  if (!written) {
    std::fprintf(stderr, "dragstrip-import: nothing written to %s\n", out.c_str());
    return 1;
  }
  std::printf("dragstrip-import: %d races, %lld simulator runs, imported in %.2f s, %zu warnings; wrote %s\n",
              importer.RacesPlaced(), static_cast<long long>(importer.Calibrator().RunCount()), seconds,
              importer.Warnings().size(), out.c_str());
  return 0;
}
