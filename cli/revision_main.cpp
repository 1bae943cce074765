// verbatelle-revision: « Ma révision » driven line by line, through the store and the scheduler
// the app runs, for simulations and scripts. Requests on standard input, one a line; each reply
// is written and flushed at once (see cli/revision_requests.h).
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/revision_requests.h"
#include "engine/conjugate.h"
#include "progress/form_state.h"
#include "progress/revision_desk.h"
#include "progress/store.h"
#include "ui/app_options.h"

namespace {

using namespace verbatelle;

// Printed whole on standard output for --help and on standard error after each option problem; the
// four request forms it lists are those kRequests accepts.
constexpr const char* kUsage =
    "Usage: verbatelle-revision [--data-dir DIR | --in-memory] [--tenses 0,2,6]\n"
    "                           [--verbs aimer,finir,...]\n"
    "\n"
    "Drives « Ma révision » line by line through the learner's store, as the app does.\n"
    "Requests on standard input, fields separated by one tab, times ISO 8601 UTC:\n"
    "  round<TAB>TIME<TAB>N                              the next round: at most N lines\n"
    "                                                    VERB<TAB>TENSE<TAB>PERSON, then \".\"\n"
    "  answer<TAB>TIME<TAB>VERB<TAB>TENSE<TAB>PERSON<TAB>TYPED\n"
    "                                                    judged and recorded: juste or faux,\n"
    "                                                    a tab, the diagnosis code or -\n"
    "  due<TAB>TIME                                      the number of questions due\n"
    "  chance<TAB>TIME<TAB>VERB<TAB>TENSE<TAB>PERSON     the chance of a right answer (0 to 1)\n"
    "Anything else gets \"error<TAB>message\" and the requests go on.\n"
    "\n"
    "  --data-dir DIR  the store in DIR (default: the app's, or VERBATELLE_DATA_DIR)\n"
    "  --in-memory     a store in memory only, nothing written to disk\n"
    "  --tenses LIST   the tense codes of the scope (default: the eight simple tenses)\n"
    "  --verbs LIST    the verbs of the scope (default: the app's pool of verbs)\n"
    "  --help          show this text\n"
    "\n"
    "Exit status: 0, 1 when a line got an error or the store cannot be written, 2 for bad\n"
    "options.\n";

// Every option problem ends here: the message, the full usage, and status 2, returned by main
// before any store is opened.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "verbatelle-revision: %s\n\n%s", problem.c_str(), kUsage);
  return 2;
}

// An unset tenses or verbs keeps that half of the default scope, so giving only --verbs still
// revises the default tenses.
struct Options {
  bool inMemory = false;
  std::string dataDirectory;
  std::optional<std::vector<int>> tenses;
  std::optional<std::vector<std::u16string>> verbs;
};

// "--name value" or "--name=value": the value, or nothing when the option is not this one.
std::optional<std::string_view> Value(int argc, char** argv, int& at, std::string_view name,
                                      bool& missing) {
  // The size check keeps argument[name.size()] in range; "--tenses=0,2" yields "0,2", and
  // "--data-dir=" yields an empty value, which main refuses.
  const std::string_view argument = argv[at];
  if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=')
    return argument.substr(name.size() + 1);
  if (argument != name) return std::nullopt;
  // The spaced form as the last argument has no value; `missing` lets main say so, since an empty
  // result alone reads as another option.
  if (at + 1 >= argc) {
    missing = true;
    return std::nullopt;
  }
  return std::string_view(argv[++at]);
}

// Reads one line of `in` into `line`, without its line end; false at the end of input. A line
// longer than `longest` is read to its end but not kept: `tooLong` says so.
bool ReadLine(std::FILE* in, std::string& line, std::size_t longest, bool& tooLong) {
  // A line may reach longest + 1 bytes and still be kept: with 4096, a 4096-byte request ending in
  // CR is kept whole, and Reply strips the CR and applies the exact limit.
  line.clear();
  tooLong = false;
  int c = 0;
  bool any = false;
  while ((c = std::getc(in)) != EOF) {
    any = true;
    if (c == '\n') return true;
    if (line.size() <= longest)
      line += static_cast<char>(c);
    else
      tooLong = true;
  }
  // `any` lets a last line without a newline count, while input ending just after a newline gives
  // false on the next call, so no empty request is made up.
  return any;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool dataDirectoryGiven = false;
  for (int at = 1; at < argc; ++at) {
    const std::string_view argument = argv[at];
    bool missing = false;
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument == "--in-memory") {
      options.inMemory = true;
    } else if (const auto value = Value(argc, argv, at, "--data-dir", missing)) {
      if (value->empty()) return Usage("--data-dir takes a folder");
      options.dataDirectory = *value;
      dataDirectoryGiven = true;
    } else if (const auto tenses = Value(argc, argv, at, "--tenses", missing)) {
      std::string error;
      options.tenses = ParseTenseList(*tenses, error);
      if (!options.tenses) return Usage(error);
    } else if (const auto verbs = Value(argc, argv, at, "--verbs", missing)) {
      std::string error;
      options.verbs = ParseVerbList(*verbs, error);
      if (!options.verbs) return Usage(error);
    } else if (missing) {
      return Usage(std::string(argument) + " takes a value");
    } else {
      return Usage("unknown argument \"" + std::string(argument) + "\"");
    }
  }
  if (options.inMemory && dataDirectoryGiven)
    return Usage("--data-dir and --in-memory cannot go together");

  // The application's name: the same data folder as the app, and Qt's SQL driver found.
  int qtArgc = 1;
  // Qt sees only the program name (qtArgc is 1), never the tool's options; the application lives
  // to the end of main, past the store's Finish.
  QCoreApplication application(qtArgc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Verbatelle"));

  std::unique_ptr<ProgressStore> store;
  if (options.inMemory) {
    StoreOptions inMemory;
    inMemory.inMemory = true;
    store = std::make_unique<ProgressStore>(inMemory, MemoryModel());
    store->Open();
  } else {
    AppOptions app;
    // A --data-dir argument wins over the environment variable; with neither, app.dataDirectory is
    // left as AppOptions sets it.
    const QString variable = qEnvironmentVariable(kDataDirectoryVariable);
    if (dataDirectoryGiven)
      app.dataDirectory =
          std::filesystem::path(QString::fromStdString(options.dataDirectory).toStdU16String());
    else if (!variable.isEmpty())
      app.dataDirectory = std::filesystem::path(variable.toStdU16String());
    store = OpenProgressStore(app);
  }
  // Store messages go to standard error so that standard output carries replies alone.
  for (const std::u16string& message : store->TakeMessages())
    std::fprintf(stderr, "verbatelle-revision: %s\n", ToUtf8(message).c_str());
  // A store that keeps nothing ends the tool with status 1 before any request is read.
  if (store->Status() == StoreStatus::NotKept) return 1;

  RevisionScope scope = DefaultRevisionScope();
  // With either list given, the other comes from the default scope: --tenses 0 alone keeps the
  // default verbs.
  if (options.tenses || options.verbs)
    scope = RevisionScope(options.tenses.value_or(scope.Tenses()),
                          options.verbs.value_or(scope.Verbs()));
  RevisionDesk desk(*store, std::move(scope));
  bool anyError = false;
  {
    RevisionRequests requests(desk);
    std::string line;
    bool tooLong = false;
    while (ReadLine(stdin, line, kLongestRequest, tooLong)) {
      // A line ReadLine did not keep is never parsed; it gets the same error Reply gives a line
      // over the limit.
      const std::string reply = tooLong ? requests.TooLong() : requests.Reply(line);
      std::fwrite(reply.data(), 1, reply.size(), stdout);
      // Flushed after each reply so a script driving the tool can read it before writing the next
      // request.
      std::fflush(stdout);
    }
    anyError = requests.AnyError();
  }
  store->Finish();
  for (const std::u16string& message : store->TakeMessages())
    std::fprintf(stderr, "verbatelle-revision: %s\n", ToUtf8(message).c_str());
  // Status 1 when any request line was refused or the store is no longer recording after Finish,
  // otherwise 0.
  const bool kept = store->Status() == StoreStatus::Recording;
  return anyError || !kept ? 1 : 0;
}
