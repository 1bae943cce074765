/*
 * Turns the command line and the data-folder environment variable into AppOptions, and carries out
 * the runs that need no window. ParseAppOptions is the one parser, and DataDirectory resolves the
 * folder from its result. Both OpenProgressStore, for the windowed program, and RunWithoutWindow,
 * for --help and the CSV export, go through DataDirectory. RunsWithoutWindow looks at the raw argv
 * before any Qt application exists, so the caller can choose between the QCoreApplication made
 * here and a windowed run.
 */
#include "ui/app_options.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace verbatelle {

namespace {

// Goes through UTF-16 rather than a local 8-bit encoding, so folder names outside ASCII reach the
// path as typed.
std::filesystem::path PathOf(const QString& text) {
  return std::filesystem::path(text.toStdU16String());
}

// Matches the bare name or the name followed by '=', so an argument such as "--data-dirs" is not
// taken for --data-dir.
bool IsOption(const QString& argument, const QString& name) {
  return argument == name || argument.startsWith(name + QLatin1Char('='));
}

// "--name value" or "--name=value": the value, taken from the arguments.
std::optional<QString> Value(const QStringList& arguments, qsizetype& at, const QString& name) {
  const QString& argument = arguments[at];
  if (argument.startsWith(name + QLatin1Char('='))) return argument.mid(name.size() + 1);
  // A bare name takes the next argument and advances `at` past it, so the caller's loop skips the
  // value. For "--data-dir", "/x" at index 1, it returns "/x" and leaves `at` at 2. A bare name as
  // the last argument yields nothing.
  if (argument != name || at + 1 >= arguments.size()) return std::nullopt;
  return arguments[++at];
}

// toLocal8Bit encodes for the system's locale, which is what the console streams expect.
void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

QString AppUsage() {
  return QStringLiteral(
      "Usage: verbatelle [--data-dir DIR] [--no-progress] [Qt options]\n"
      "       verbatelle [--data-dir DIR] --export-progress FILE\n"
      "\n"
      "  --data-dir DIR          keep the learner's progress (progress.sqlite and its daily\n"
      "                          backups) in DIR; also VERBATELLE_DATA_DIR\n"
      "  --no-progress           keep no progress: read and write no file\n"
      "  --export-progress FILE  write every answer kept as CSV (UTF-8) to FILE and exit,\n"
      "                          with no window: 0 when done, 1 when it could not be done\n"
      "  --help                  show this text\n");
}

std::optional<AppOptions> ParseAppOptions(const QStringList& arguments,
                                          const QString& environmentDataDirectory,
                                          QString* error) {
  AppOptions options;
  // The environment variable is applied first, so a --data-dir on the command line overrides it.
  if (!environmentDataDirectory.isEmpty()) options.dataDirectory = PathOf(environmentDataDirectory);
  const auto fail = [&](const QString& sentence) -> std::optional<AppOptions> {
    if (error) *error = sentence;
    return std::nullopt;
  };
  // Index 0 is the program's name. A repeated option overwrites its earlier value, and any
  // argument not recognised fails the whole parse.
  for (qsizetype at = 1; at < arguments.size(); ++at) {
    const QString& argument = arguments[at];
    if (argument == QStringLiteral("--no-progress")) {
      options.keepProgress = false;
    } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
      options.help = true;
    } else if (IsOption(argument, QStringLiteral("--data-dir"))) {
      const auto value = Value(arguments, at, QStringLiteral("--data-dir"));
      // "--data-dir=" with nothing after the sign fails here too, as does a bare --data-dir with
      // no argument after it.
      if (!value || value->isEmpty()) return fail(QStringLiteral("--data-dir takes a folder"));
      options.dataDirectory = PathOf(*value);
    } else if (IsOption(argument, QStringLiteral("--export-progress"))) {
      const auto value = Value(arguments, at, QStringLiteral("--export-progress"));
      if (!value || value->isEmpty()) return fail(QStringLiteral("--export-progress takes a file"));
      options.exportFile = PathOf(*value);
    } else {
      return fail(QStringLiteral("unknown argument \"%1\"").arg(argument));
    }
  }
  return options;
}

std::filesystem::path DataDirectory(const AppOptions& options) {
  return options.dataDirectory.empty() ? DefaultDataDirectory() : options.dataDirectory;
}

std::unique_ptr<ProgressStore> OpenProgressStore(const AppOptions& options) {
  // nullptr stands for no progress: the caller then builds no revision desk and no learner.
  if (!options.keepProgress) return nullptr;
  StoreOptions storeOptions;
  storeOptions.directory = DataDirectory(options);
  auto store = std::make_unique<ProgressStore>(storeOptions, MemoryModel());
  store->Open();
  return store;
}

bool RunsWithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Runs on the raw argv, before Qt has taken its own options out. Only the presence of these
    // flags matters here; ParseAppOptions checks the whole line afterwards.
    if (argument == "--export-progress" || argument.starts_with("--export-progress=") ||
        argument == "--help" || argument == "-h")
      return true;
  }
  return false;
}

int RunWithoutWindow(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Verbatelle"));
  QString error;
  const auto options = ParseAppOptions(QCoreApplication::arguments(),
                                       qEnvironmentVariable(kDataDirectoryVariable), &error);
  if (!options) {
    Print(stderr, QStringLiteral("verbatelle: %1\n\n").arg(error) + AppUsage());
    // 2 marks a malformed line, apart from the 1 of a failed export.
    return 2;
  }
  // Help wins over an export asked for on the same line.
  if (options->help) {
    Print(stdout, AppUsage());
    return 0;
  }
  std::u16string failure;
  if (!ExportProgressCsv(DataDirectory(*options), *options->exportFile, &failure)) {
    Print(stderr, QStringLiteral("verbatelle: ") + QString::fromStdU16String(failure) +
                      QLatin1Char('\n'));
    return 1;
  }
  return 0;
}

}  // namespace verbatelle
