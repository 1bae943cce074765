// The application's options: where the store lives, no store at all, and the export run with no
// window, through a program that starts exactly as the application does.
#include "ui/app_options.h"

#include <QProcess>
#include <QProcessEnvironment>

#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

// Prepends a program name so the list has the shape of a real argument vector, whose first entry
// is the program; tests then pass only the arguments after it. The environment parameter carries
// the data-folder variable's value, and empty means unset.
std::optional<AppOptions> Parse(QStringList arguments, const QString& environment = {},
                                QString* error = nullptr) {
  arguments.prepend(QStringLiteral("verbatelle"));
  return ParseAppOptions(arguments, environment, error);
}

// With neither arguments nor an environment folder, progress is kept, nothing is exported, and the
// folder falls back to DefaultDataDirectory.
TEST(AppOptions, NoArgumentsKeepProgressInTheApplicationsFolder) {
  const auto options = Parse({});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->keepProgress);
  EXPECT_FALSE(options->exportFile);
  EXPECT_EQ(DataDirectory(*options), DefaultDataDirectory());
}

// Three cases: the environment alone gives its folder; --data-dir next to the environment wins
// with "/d"; and the --data-dir=value form keeps an accented letter and a space intact, compared
// against a UTF-16 path.
TEST(AppOptions, TheCommandLineFolderWinsOverTheEnvironments) {
  EXPECT_EQ(DataDirectory(*Parse({}, QStringLiteral("/from/environment"))),
            std::filesystem::path("/from/environment"));
  EXPECT_EQ(DataDirectory(*Parse({QStringLiteral("--data-dir"), QStringLiteral("/d")},
                                 QStringLiteral("/from/environment"))),
            std::filesystem::path("/d"));
  EXPECT_EQ(DataDirectory(*Parse({QStringLiteral("--data-dir=/é t")})),
            std::filesystem::path(u"/é t"));
}

// --no-progress both clears keepProgress and makes OpenProgressStore return no store at all, so
// any caller must cope with a null store.
TEST(AppOptions, NoProgressAndExport) {
  EXPECT_FALSE(Parse({QStringLiteral("--no-progress")})->keepProgress);
  EXPECT_EQ(OpenProgressStore(*Parse({QStringLiteral("--no-progress")})), nullptr);
  EXPECT_EQ(Parse({QStringLiteral("--export-progress"), QStringLiteral("a.csv")})->exportFile,
            std::filesystem::path("a.csv"));
}

// Each row pairs a malformed line with its exact error text. A flag with no value, an empty value
// after '=', a misspelt flag and a stray word are all refused.
TEST(AppOptions, MalformedLinesAreRefusedWithAReason) {
  const std::pair<QStringList, QString> rows[] = {
      {{QStringLiteral("--data-dir")}, QStringLiteral("--data-dir takes a folder")},
      {{QStringLiteral("--data-dir=")}, QStringLiteral("--data-dir takes a folder")},
      {{QStringLiteral("--export-progress")}, QStringLiteral("--export-progress takes a file")},
      {{QStringLiteral("--data-directory=x")},
       QStringLiteral("unknown argument \"--data-directory=x\"")},
      {{QStringLiteral("extra")}, QStringLiteral("unknown argument \"extra\"")},
  };
  for (const auto& [arguments, reason] : rows) {
    QString error;
    // The joined arguments are streamed so that a failing row names itself.
    EXPECT_FALSE(Parse(arguments, {}, &error)) << arguments.join(' ').toStdString();
    EXPECT_EQ(error, reason);
  }
}

// The store opened from the options lives at the fixture's StorePath inside the folder given to
// --data-dir, and it starts out recording.
TEST_F(StoreTest, TheStoreTheOptionsOpenIsInTheFolderTheyName) {
  const auto store = OpenProgressStore(*Parse({QStringLiteral("--data-dir"), Folder()}));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Status(), StoreStatus::Recording);
  EXPECT_EQ(store->FilePath(), std::filesystem::path(StorePath().toStdU16String()));
}

// Runs the separate export program as a child process, so the exit code and standard error come
// from a real start.
class ExportRun : public StoreTest {
 public:
  int Run(const QStringList& arguments, const QString& environmentFolder = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Names a Qt platform plugin that does not exist, so any attempt to bring up a GUI would fail
    // the run instead of showing a window.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-at-all"));
    // The inherited data-folder variable is removed so the host's own setting cannot leak in; it
    // is set again only when a test passes a folder.
    environment.remove(QString::fromLatin1(kDataDirectoryVariable));
    if (!environmentFolder.isEmpty())
      environment.insert(QString::fromLatin1(kDataDirectoryVariable), environmentFolder);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VERBATELLE_EXPORT_PROGRAM), arguments);
    program.waitForFinished(30000);
    errors = QString::fromLocal8Bit(program.readAllStandardError());
    // A crash exit returns -1, which no expected exit code equals.
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  }
  // The CSV is written into the fixture's folder, next to the store.
  QString Csv() const { return QDir(Folder()).filePath(QStringLiteral("answers.csv")); }
  QString errors;
};

// Covers both ways of naming the folder: --data-dir on the command line, then the environment
// variable together with the --export-progress=file form.
TEST_F(ExportRun, WritesTheAnswersAndExitsZero) {
  MakeStore({u"aimer", u"être"});
  EXPECT_EQ(
      Run({QStringLiteral("--data-dir"), Folder(), QStringLiteral("--export-progress"), Csv()}), 0)
      << errors.toStdString();
  const QString csv = QString::fromUtf8(FileBytes(Csv()));
  EXPECT_TRUE(csv.startsWith(QStringLiteral("answered_at,")));
  EXPECT_TRUE(csv.contains(QStringLiteral(",être,")));
  // The environment names the folder as well.
  QFile::remove(Csv());
  // The first CSV was removed just before, so this check depends on the second run alone.
  EXPECT_EQ(Run({QStringLiteral("--export-progress=") + Csv()}, Folder()), 0);
  EXPECT_TRUE(QString::fromUtf8(FileBytes(Csv())).contains(QStringLiteral(",être,")));
}

// A store file that is not a database makes the export exit 1, with the French message on standard
// error after the program name. The store is left byte for byte and no CSV is begun.
TEST_F(ExportRun, ExitsOneWhenTheStoreCannotBeRead) {
  WriteFileBytes(StorePath(), "rien de bon");
  EXPECT_EQ(
      Run({QStringLiteral("--data-dir"), Folder(), QStringLiteral("--export-progress"), Csv()}), 1);
  EXPECT_EQ(errors, QStringLiteral("verbatelle: Le fichier de progrès est illisible.\n"));
  EXPECT_EQ(FileBytes(StorePath()), "rien de bon");
  EXPECT_FALSE(QFile::exists(Csv()));
}

// A malformed line exits 2, printing the reason first and then a usage text after a blank line.
TEST_F(ExportRun, ExitsTwoOnAMalformedLine) {
  EXPECT_EQ(Run({QStringLiteral("--export-progress")}), 2);
  EXPECT_TRUE(
      errors.startsWith(QStringLiteral("verbatelle: --export-progress takes a file\n\nUsage:")));
}

}  // namespace
}  // namespace verbatelle
