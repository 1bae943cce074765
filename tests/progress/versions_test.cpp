// Every earlier version of the store, from an empty file to each version's fixture, opens as the
// current one with everything it held; a step that cannot finish leaves the file as it was.
#include <QDirIterator>
#include <QRegularExpression>

#include "progress/schema.h"
#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

// The fixture's statements, one per line ending in a semicolon.
void LoadFixture(const QString& sqlFile, const QString& store) {
  // The text is split wherever a semicolon is followed by blanks and a newline. A semicolon in the
  // middle of a line, such as one inside a string literal, does not split a statement.
  QFile file(sqlFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sqlFile.toStdString();
  const QString text = QString::fromUtf8(file.readAll());
  WithDatabase(store, [&](QSqlDatabase& db) {
    for (QString statement : text.split(QRegularExpression(QStringLiteral(";\\s*\\n")))) {
      // Only the comment lines at the start of each piece are removed. The piece left after the
      // final semicolon is blank and is skipped.
      statement.remove(QRegularExpression(QStringLiteral("^(--[^\\n]*\\n)*")));
      if (statement.trimmed().isEmpty()) continue;
      QSqlQuery query(db);
      // A failed ASSERT returns from the lambda, so the statements after the failing one are not
      // run.
      ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
  });
}

// The tables, indexes and triggers, as SQLite keeps their text.
QStringList Schema(const QString& store) {
  // Rows are ordered by type and then name, and simplified collapses whitespace in each
  // statement's text. Two stores built by different routes therefore compare equal when only their
  // spacing differs. A file with no tables gives an empty list.
  QStringList schema;
  WithDatabase(store, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    while (query.next()) {
      schema << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() +
                    QLatin1Char(' ') + query.value(2).toString().simplified();
    }
  });
  return schema;
}

// SQLite opens a zero-byte file as an empty database. The store then builds every table and sets
// user_version to kSchemaVersion.
TEST_F(StoreTest, AnEmptyFileBecomesACurrentStore) {
  WriteFileBytes(StorePath(), {});
  ProgressStore store(Options());
  store.Open();
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("user_version")).toInt(), progress::kSchemaVersion);
  EXPECT_TRUE(
      Schema(StorePath()).join(QLatin1Char('\n')).contains(QStringLiteral("table attempts")));
}

TEST_F(StoreTest, EveryVersionsFixtureOpensAsTheCurrentVersionWithAllItHeld) {
  // The reference schema comes from a brand-new store in its own folder, so it cannot depend on
  // any fixture.
  QTemporaryDir freshFolder;
  {
    StoreOptions fresh = Options();
    fresh.directory = std::filesystem::path(freshFolder.path().toStdU16String());
    ProgressStore store(fresh);
    store.Open();
  }
  const QStringList current = Schema(QDir(freshFolder.path()).filePath("progress.sqlite"));

  // Only the names matching v*.sql in the fixtures folder are loaded.
  QDirIterator fixtures(QStringLiteral(VERBATELLE_FIXTURES), {QStringLiteral("v*.sql")});
  int versions = 0;
  while (fixtures.hasNext()) {
    const QString fixture = fixtures.next();
    SCOPED_TRACE(fixture.toStdString());
    ++versions;
    // Removing the previous file makes each fixture load into a new, empty database.
    QFile::remove(StorePath());
    LoadFixture(fixture, StorePath());
    ProgressStore store(Options());
    store.Open();
    ASSERT_EQ(store.Status(), StoreStatus::Recording);
    EXPECT_TRUE(store.TakeMessages().empty());
    EXPECT_EQ(Pragma(StorePath(), QStringLiteral("user_version")).toInt(),
              progress::kSchemaVersion);
    // The exact text of every table, index and trigger must equal that of a new store.
    EXPECT_EQ(Schema(StorePath()), current);

    // What every fixture holds, read through the store.
    const std::vector<KeptAttempt> attempts = store.Attempts();
    // Every fixture must hold this same data: three attempts, two rounds with the second left
    // unended, two form states, one plan and one list of three verbs.
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_EQ(attempts[1].record.verb, u"peindre");
    EXPECT_EQ(attempts[1].record.typed, u"peinons");
    EXPECT_EQ(attempts[1].record.diagnosis, DiagnosisKind::RegularPattern);
    EXPECT_EQ(attempts[1].record.millisecondsToAnswer, 10625);
    EXPECT_EQ(attempts[2].record.verdict, AnswerVerdict::Passed);
    EXPECT_EQ(attempts[2].record.roundKind, RoundKind::Replay);
    const std::vector<RoundRecord> rounds = store.Rounds();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_TRUE(rounds[0].finished);
    EXPECT_EQ(rounds[0].score, 1);
    EXPECT_FALSE(rounds[1].endedAt.has_value());
    EXPECT_EQ(store.FormStates().size(), 2u);
    EXPECT_EQ(store.FormStates()[1].memory.lapses, 2);
    EXPECT_EQ(store.SavedPlan(), u"tenses=0;count=20");
    ASSERT_EQ(store.VerbLists().size(), 1u);
    EXPECT_EQ(store.VerbLists()[0].verbs.size(), 3u);
    // After the upgrade the store must still record, so a fourth answer appears.
    store.RecordAnswer(Answer(u"venir"));
    EXPECT_EQ(store.Attempts().size(), 4u);
  }
  // One fixture per version, so the number loaded must equal kSchemaVersion.
  EXPECT_EQ(versions, progress::kSchemaVersion);  // one fixture for every version there was
}

// Version 1 knew no sentences: its answers read as asked alone; a new answer keeps its sentence.
TEST_F(StoreTest, AVersionOneStoreKeepsTheSentenceOfNewAnswers) {
  // VERBATELLE_FIXTURES is a string literal, joined here with "/v1.sql". The fixture holds the
  // three attempts checked in the previous test.
  LoadFixture(QStringLiteral(VERBATELLE_FIXTURES "/v1.sql"), StorePath());
  ProgressStore store(Options());
  store.Open();
  ASSERT_EQ(store.Status(), StoreStatus::Recording);
  for (const KeptAttempt& attempt : store.Attempts()) EXPECT_EQ(attempt.record.sentence, 0);
  AnswerRecord inSentence = Answer(u"venir");
  inSentence.sentence = 503;
  inSentence.diagnosis = DiagnosisKind::SentenceTense;
  store.RecordAnswer(inSentence);
  store.RecordAnswer(Answer(u"venir"));
  const std::vector<KeptAttempt> attempts = store.Attempts();
  // The three fixture answers plus the two new ones make five, and the new ones are at indexes 3
  // and 4.
  ASSERT_EQ(attempts.size(), 5u);
  EXPECT_EQ(attempts[3].record.sentence, 503);
  EXPECT_EQ(attempts[3].record.diagnosis, DiagnosisKind::SentenceTense);
  EXPECT_EQ(attempts[4].record.sentence, 0);
}

TEST_F(StoreTest, AStepThatCannotFinishLeavesTheVersionItStartedFrom) {
  WriteFileBytes(StorePath(), {});
  StoreOptions options = Options();
  // With at most one page, creating the tables cannot finish during Open.
  options.maxPageCount = 1;  // no room for the tables
  {
    ProgressStore store(options);
    store.Open();
    // The store reports Holding instead of Recording when the step could not finish.
    EXPECT_EQ(store.Status(), StoreStatus::Holding);
  }
  // user_version is still 0 and no table exists, so the failed step left the file exactly as it
  // was.
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("user_version")), QStringLiteral("0"));
  EXPECT_TRUE(Schema(StorePath()).isEmpty());
  // With the normal options the same file is upgraded on the next open.
  ProgressStore store(Options());
  store.Open();
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
}

}  // namespace
}  // namespace verbatelle
