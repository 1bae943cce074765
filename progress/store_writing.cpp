// Writing one entry (a round begun, an answer, a round ended) and keeping the per-form states.
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <tuple>

#include "progress/rows.h"
#include "progress/store_impl.h"

namespace verbatelle {

using progress::TimeText;

namespace {

// Builds the QString from the view's pointer and length, so the view needs no terminating null.
QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Binds values positionally, in list order, to the "?" placeholders. If prepare fails, nothing is
// bound or run. error is written only on failure and is otherwise left as it was.
bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values, QSqlError& error) {
  bool done = query.prepare(sql);
  if (done) {
    for (const QVariant& value : values) query.addBindValue(value);
    done = query.exec();
  }
  if (!done) error = query.lastError();
  return done;
}

// kThrough stores the id of the last attempt folded into form_states, and kModel stores the name
// of the model that built the states; FormStatesCurrent checks both.
const QString kThrough = QStringLiteral("form-states-through");
const QString kModel = QStringLiteral("form-states-model");

// The last review is stored as text through TimeText. INSERT OR REPLACE overwrites any row that
// conflicts on a unique constraint of form_states.
bool SaveState(QSqlDatabase& db, const FormState& state, QSqlError& error) {
  QSqlQuery query(db);
  return Exec(
      query,
      QStringLiteral("INSERT OR REPLACE INTO form_states (verb, tense, person, stability, "
                     "difficulty, last_review, reviews, lapses) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      {Text(state.verb), state.tense, state.person, state.memory.stability, state.memory.difficulty,
       TimeText(state.memory.lastReview), state.memory.reviews, state.memory.lapses},
      error);
}

bool SaveSetting(QSqlDatabase& db, const QString& key, const QString& value, QSqlError& error) {
  QSqlQuery query(db);
  return Exec(query, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
              {key, value}, error);
}

}  // namespace

QString ProgressStore::Impl::RoundKeyOf(std::int64_t round) const {
  const auto found = roundKeys.find(round);
  // Returns an empty string for a round id that has no key.
  return found != roundKeys.end() ? found->second : QString();
}

std::int64_t ProgressStore::Impl::DiskRound(const QString& key, std::int64_t given) const {
  // With no key the given id stands, but only when it is positive: 7 gives 7, and -1 or 0 gives 0.
  if (key.isEmpty()) return given > 0 ? given : 0;
  const auto found = diskRounds.find(key);
  if (found != diskRounds.end()) return found->second;
  // A round from a recovery file: looked up by its key.
  QSqlDatabase db = Database();
  QSqlQuery query(db);
  QSqlError error;
  // A failed query is treated like a missing row and yields 0; the result of this lookup is not
  // stored in diskRounds.
  if (Exec(query, QStringLiteral("SELECT id FROM rounds WHERE round_key = ?"), {key}, error) &&
      query.next())
    return query.value(0).toLongLong();
  return 0;
}

bool ProgressStore::Impl::WriteRound(const HeldRound& round, QSqlError& error) {
  QSqlDatabase db = Database();
  QSqlQuery query(db);
  // INSERT OR IGNORE lets a held round be written again without failing when the insert conflicts.
  if (!Exec(query,
            QStringLiteral("INSERT OR IGNORE INTO rounds (kind, plan, question_count, started_at, "
                           "round_key) VALUES (?, ?, ?, ?, ?)"),
            {Text(RoundKindCode(round.start.kind)), Text(round.start.plan),
             round.start.questionCount, TimeText(round.start.startedAt), round.key},
            error))
    return false;
  QSqlQuery id(db);
  // The id is read back by round_key instead of through lastInsertId, because an ignored insert
  // has no new id.
  if (!Exec(id, QStringLiteral("SELECT id FROM rounds WHERE round_key = ?"), {round.key}, error) ||
      !id.next())
    return false;
  diskRounds[round.key] = id.value(0).toLongLong();
  return true;
}

bool ProgressStore::Impl::WriteEnd(const HeldEnd& end, QSqlError& error) {
  const std::int64_t round = DiskRound(end.roundKey, end.roundId);
  // Returning true lets an end whose round has no row count as written rather than failing.
  if (round <= 0) return true;  // a round the store never kept
  QSqlDatabase db = Database();
  QSqlQuery query(db);
  return Exec(
      query, QStringLiteral("UPDATE rounds SET ended_at = ?, score = ?, finished = ? WHERE id = ?"),
      {TimeText(end.endedAt), end.score, end.finished ? 1 : 0, qint64(round)}, error);
}

bool ProgressStore::Impl::WriteAnswer(const HeldAnswer& answer, QSqlError& error) {
  const AnswerRecord& record = answer.record;
  QSqlDatabase db = Database();
  QSqlQuery insert(db);
  // A round that resolves to 0 is bound as NULL, and a sentence of 0 or less is bound the same
  // way.
  const std::int64_t round = DiskRound(answer.roundKey, answer.roundId);
  if (!Exec(insert,
            QStringLiteral("INSERT OR IGNORE INTO attempts (answered_at, round_id, round_kind, "
                           "verb, tense, person, typed, verdict, diagnosis, ms_to_answer, "
                           "sentence_id, answer_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {TimeText(record.answeredAt), round > 0 ? QVariant(qint64(round)) : QVariant(),
             Text(RoundKindCode(record.roundKind)), Text(record.verb), record.tense, record.person,
             Text(record.typed), Text(progress::VerdictCode(record.verdict)),
             Text(DiagnosisKindCode(record.diagnosis)), qint64(record.millisecondsToAnswer),
             record.sentence > 0 ? QVariant(record.sentence) : QVariant(), answer.key},
            error))
    return false;
  // A skipped insert also skips the state update, so an answer written twice is folded into its
  // form's memory only once.
  if (insert.numRowsAffected() == 0) return true;  // kept already: written once before
  const qint64 id = insert.lastInsertId().toLongLong();
  QSqlQuery read(db);
  if (!Exec(read,
            QStringLiteral("SELECT stability, difficulty, last_review, reviews, lapses "
                           "FROM form_states WHERE verb = ? AND tense = ? AND person = ?"),
            {Text(record.verb), record.tense, record.person}, error))
    return false;
  // An empty before means the form has never been answered.
  std::optional<KeptMemory> before;
  if (read.next()) {
    before = KeptMemory{read.value(0).toDouble(), read.value(1).toDouble(),
                        progress::TimeFromText(read.value(2).toString()).value_or(TimePoint{}),
                        read.value(3).toInt(), read.value(4).toInt()};
  }
  // Frees the SELECT before the writes that follow on the same connection.
  read.finish();
  const FormState after{
      record.verb, record.tense, record.person,
      model.remember(before, record.verdict == AnswerVerdict::Right, record.answeredAt)};
  // Records this attempt's id as kThrough only after the state is saved. Nothing here runs in a
  // transaction, so a failure after the insert leaves kThrough below the highest attempt id, and
  // FormStatesCurrent then reports false.
  return SaveState(db, after, error) && SaveSetting(db, kThrough, QString::number(id), error);
}

bool ProgressStore::Impl::FormStatesCurrent() {
  QSqlDatabase db = Database();
  QSqlQuery query(db);
  QSqlError error;
  if (!Exec(query,
            QStringLiteral("SELECT (SELECT value FROM settings WHERE key = ?), "
                           "(SELECT value FROM settings WHERE key = ?), "
                           "(SELECT coalesce(max(id), 0) FROM attempts)"),
            {kModel, kThrough}, error) ||
      !query.next())
    return false;
  // A missing kThrough reads as 0. Example: kThrough "41" with a highest attempt id of 42 gives
  // false. A failed query also gives false.
  return query.value(0).toString() == QString::fromStdString(model.name) &&
         query.value(1).toLongLong() == query.value(2).toLongLong();
}

bool ProgressStore::Impl::Rebuild() {
  QSqlDatabase db = Database();
  QSqlError error;
  QSqlQuery query(db);
  // BEGIN IMMEDIATE takes the write lock before the attempts are read, so no attempt can be added
  // between the replay and the storing of kThrough.
  if (!Exec(query, QStringLiteral("BEGIN IMMEDIATE"), {}, error)) return false;
  std::map<std::tuple<std::u16string, int, int>, KeptMemory> states;
  qint64 through = 0;
  // Replays every attempt in id order, so each form's memory goes through the same sequence of
  // answers that WriteAnswer applied; through ends as the last id, or 0 when there are no
  // attempts.
  bool done = Exec(query,
                   QStringLiteral("SELECT id, verb, tense, person, verdict, answered_at "
                                  "FROM attempts ORDER BY id"),
                   {}, error);
  while (done && query.next()) {
    through = query.value(0).toLongLong();
    const auto key = std::make_tuple(query.value(1).toString().toStdU16String(),
                                     query.value(2).toInt(), query.value(3).toInt());
    const auto found = states.find(key);
    const std::optional<KeptMemory> before =
        found != states.end() ? std::optional(found->second) : std::nullopt;
    states[key] =
        model.remember(before, query.value(4).toString() == QStringLiteral("right"),
                       progress::TimeFromText(query.value(5).toString()).value_or(TimePoint{}));
  }
  query.finish();
  // Clearing the table first drops the states of forms that no longer have any attempt.
  done = done && Exec(query, QStringLiteral("DELETE FROM form_states"), {}, error);
  for (auto it = states.begin(); done && it != states.end(); ++it) {
    const auto& [verb, tense, person] = it->first;
    done = SaveState(db, FormState{verb, tense, person, it->second}, error);
  }
  done = done && SaveSetting(db, kModel, QString::fromStdString(model.name), error) &&
         SaveSetting(db, kThrough, QString::number(through), error) &&
         Exec(query, QStringLiteral("COMMIT"), {}, error);
  // Any failed step, including COMMIT, rolls back, so the old states and settings stay as a whole.
  if (!done) Exec(query, QStringLiteral("ROLLBACK"), {}, error);
  return done;
}

}  // namespace verbatelle
