// The application's own command-line options and the progress store they choose:
//   --data-dir DIR           keep progress.sqlite in DIR (also VERBATELLE_DATA_DIR)
//   --no-progress            read and write no file, as the program always did
//   --export-progress FILE   write the answers kept as CSV to FILE and exit, with no window
// Qt Core only, so the export runs before (and without) any window system.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>

#include "progress/store.h"

namespace verbatelle {

struct AppOptions {
  bool keepProgress = true;
  std::filesystem::path dataDirectory;  // empty: the application's data folder
  std::optional<std::filesystem::path> exportFile;
  bool help = false;
};

// The environment variable that names the data folder when --data-dir is not given.
inline constexpr const char* kDataDirectoryVariable = "VERBATELLE_DATA_DIR";

// Reads `arguments` (the program's name first, Qt's own options already taken out) and the
// environment variable's value. Empty, with a sentence in `error`, for a malformed line.
std::optional<AppOptions> ParseAppOptions(const QStringList& arguments,
                                          const QString& environmentDataDirectory, QString* error);

// The help text for --help and after a malformed line.
QString AppUsage();

// The folder the options choose: --data-dir, the environment variable, or the default.
std::filesystem::path DataDirectory(const AppOptions& options);

// The store the session records into, opened, its form states kept by `model`; none with
// --no-progress.
std::unique_ptr<ProgressStore> OpenProgressStore(const AppOptions& options,
                                                 FormStateModel model = MemoryModel());

// True when the command line asks for the export (or for help), which runs without windows.
bool RunsWithoutWindow(int argc, char** argv);
// That run, whole: creates its own QCoreApplication; returns the exit status (0 done, 1 the
// export failed, 2 a malformed command line).
int RunWithoutWindow(int argc, char** argv);

}  // namespace verbatelle
