#include "progress/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace verbatelle::progress {

namespace {

// Version 1: the log of attempts (append-only), the rounds, the per-form state, the learner's
// settings (the saved plan, the state's bookkeeping) and own verb lists.
const std::vector<const char*> kVersion1 = {
    R"(CREATE TABLE rounds (
         id INTEGER PRIMARY KEY,
         kind TEXT NOT NULL,
         plan TEXT NOT NULL,
         question_count INTEGER NOT NULL,
         started_at TEXT NOT NULL,
         ended_at TEXT,
         score INTEGER,
         finished INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE attempts (
         id INTEGER PRIMARY KEY,
         answered_at TEXT NOT NULL,
         round_id INTEGER,
         round_kind TEXT NOT NULL,
         verb TEXT NOT NULL,
         tense INTEGER NOT NULL,
         person INTEGER NOT NULL,
         typed TEXT NOT NULL,
         verdict TEXT NOT NULL,
         diagnosis TEXT NOT NULL,
         ms_to_answer INTEGER NOT NULL))",
    "CREATE INDEX attempts_by_form ON attempts (verb, tense, person)",
    R"(CREATE TRIGGER attempts_are_kept_as_given BEFORE UPDATE ON attempts
       BEGIN SELECT RAISE(ABORT, 'attempts are append-only'); END)",
    R"(CREATE TRIGGER attempts_are_never_removed BEFORE DELETE ON attempts
       BEGIN SELECT RAISE(ABORT, 'attempts are append-only'); END)",
    R"(CREATE TABLE form_states (
         verb TEXT NOT NULL,
         tense INTEGER NOT NULL,
         person INTEGER NOT NULL,
         stability REAL NOT NULL,
         difficulty REAL NOT NULL,
         last_review TEXT NOT NULL,
         reviews INTEGER NOT NULL,
         lapses INTEGER NOT NULL,
         PRIMARY KEY (verb, tense, person)) WITHOUT ROWID)",
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE verb_lists (name TEXT PRIMARY KEY, verbs TEXT NOT NULL) WITHOUT ROWID",
};

// Version 2: an answer asked in a sentence of « Dans des phrases » keeps the sentence's id
// (NULL for the others, and for every answer of version 1).
const std::vector<const char*> kVersion2 = {
    "ALTER TABLE attempts ADD COLUMN sentence_id INTEGER",
};

// Version 3: every answer and every round carries its own key, given when it is made, so an
// answer written twice (from a recovery file, or again after the file vanished) is kept once.
const std::vector<const char*> kVersion3 = {
    "ALTER TABLE rounds ADD COLUMN round_key TEXT",
    "ALTER TABLE attempts ADD COLUMN answer_key TEXT",
    "CREATE UNIQUE INDEX rounds_by_key ON rounds (round_key)",
    "CREATE UNIQUE INDEX attempts_by_key ON attempts (answer_key)",
};

// Step n brings a store of version n to version n + 1.
const std::vector<const std::vector<const char*>*> kSteps = {&kVersion1, &kVersion2, &kVersion3};
static_assert(kSchemaVersion == 3, "one step a version");

bool Run(QSqlDatabase& db, const QString& statement, QString* error) {
  QSqlQuery query(db);
  if (query.exec(statement)) return true;
  if (error) *error = query.lastError().text();
  return false;
}

}  // namespace

int SchemaVersion(QSqlDatabase& db) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
  return query.value(0).toInt();
}

MigrationResult Migrate(QSqlDatabase& db, QString* error) {
  for (;;) {
    const int version = SchemaVersion(db);
    if (version < 0) {
      if (error) *error = QStringLiteral("cannot read the version");
      return MigrationResult::Failed;
    }
    if (version == kSchemaVersion) return MigrationResult::Current;
    if (version > kSchemaVersion) return MigrationResult::Newer;
    if (!Run(db, QStringLiteral("BEGIN IMMEDIATE"), error)) return MigrationResult::Failed;
    bool done = true;
    for (const char* statement : *kSteps[version]) {
      done = done && Run(db, QString::fromUtf8(statement), error);
    }
    done = done && Run(db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1), error);
    done = done && Run(db, QStringLiteral("COMMIT"), error);
    if (!done) {
      Run(db, QStringLiteral("ROLLBACK"), nullptr);
      return MigrationResult::Failed;
    }
  }
}

}  // namespace verbatelle::progress
