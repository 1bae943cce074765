// The reading side of the store, the learner's settings, export and erasing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <future>

#include "progress/rows.h"
#include "progress/schema.h"
#include "progress/store_file.h"
#include "progress/store_impl.h"

namespace verbatelle {

namespace {

QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kPlan = QStringLiteral("plan");

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  QSaveFile out(QString::fromStdU16String(file.u16string()));
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return out.commit();
}

}  // namespace

// Answers still held, with id 0 and in held order. When an answer's round has since reached the
// disk, its round is rewritten from the id the quiz was given to the round's id in the open file,
// found by the round's key. Held round starts and ends are skipped.
std::vector<KeptAttempt> ProgressStore::Impl::HeldAttempts() const {
  std::vector<KeptAttempt> attempts;
  for (const Held& entry : held) {
    if (const auto* answer = std::get_if<HeldAnswer>(&entry)) {
      KeptAttempt attempt{0, answer->record};
      const auto onDisk = diskRounds.find(answer->roundKey);
      if (onDisk != diskRounds.end()) attempt.record.round = onDisk->second;
      attempts.push_back(std::move(attempt));
    }
  }
  return attempts;
}

std::vector<KeptAttempt> ProgressStore::Attempts() const {
  std::vector<KeptAttempt> attempts;
  // Never a part of the answers read as the whole: a store found damaged while it is read is
  // set aside, its newest backup restored with what the damaged file still held, and read again.
  for (int pass = 0; pass < 2 && impl_->connected; ++pass) {
    // Drops any rows the failed first pass had already added.
    attempts.clear();
    QSqlError error;
    bool read = false;
    {
      QSqlDatabase db = impl_->Database();
      read = progress::ReadAttempts(db, {}, {}, attempts, &error);
    }
    if (read || !impl_->DamageFoundReading(error)) break;
  }
  for (KeptAttempt& attempt : impl_->HeldAttempts()) attempts.push_back(std::move(attempt));
  return attempts;
}

std::vector<KeptAttempt> ProgressStore::Attempts(const std::vector<FormOfVerb>& forms) const {
  std::vector<KeptAttempt> attempts;
  if (impl_->connected) {
    QSqlDatabase db = impl_->Database();
    for (const FormOfVerb& form : forms) {
      // One query for each form, so rows come grouped by form. A failed query adds nothing and is
      // not retried.
      progress::ReadAttempts(db, QStringLiteral("verb = ? AND tense = ? AND person = ?"),
                             {Text(form.verb), form.tense, form.person}, attempts);
    }
    // Sorting by id puts the forms' answers back in log order. Held answers have id 0, so they are
    // appended only after the sort, to stay last.
    std::sort(attempts.begin(), attempts.end(),
              [](const KeptAttempt& a, const KeptAttempt& b) { return a.id < b.id; });
  }
  for (KeptAttempt& attempt : impl_->HeldAttempts()) {
    const AnswerRecord& record = attempt.record;
    if (std::any_of(forms.begin(), forms.end(), [&](const FormOfVerb& form) {
          return form.verb == record.verb && form.tense == record.tense &&
                 form.person == record.person;
        }))
      attempts.push_back(std::move(attempt));
  }
  return attempts;
}

std::vector<KeptAttempt> ProgressStore::LatestMisses(std::size_t limit) const {
  std::vector<KeptAttempt> attempts;
  if (impl_->connected) {
    QSqlDatabase db = impl_->Database();
    // The query keeps each form's newest row, and only when that row is not right.
    progress::ReadAttempts(db,
                           QStringLiteral("id IN (SELECT max(id) FROM attempts GROUP BY verb, "
                                          "tense, person) AND verdict <> 'right'"),
                           {}, attempts);
  }
  // Answers still held come after: a form answered again in memory takes its latest answer.
  for (KeptAttempt& held : impl_->HeldAttempts()) {
    const AnswerRecord& record = held.record;
    // Each held answer, taken in order, first drops any earlier entry of its form. For example, a
    // wrong 'aller' answer on disk followed by a right one in memory leaves nothing for that form,
    // while a held miss replaces it.
    std::erase_if(attempts, [&](const KeptAttempt& kept) {
      return kept.record.verb == record.verb && kept.record.tense == record.tense &&
             kept.record.person == record.person;
    });
    if (record.verdict != AnswerVerdict::Right) attempts.push_back(std::move(held));
  }
  // Keeps the last `limit` entries: 5 misses with a limit of 3 lose the first 2, and a limit of 0
  // leaves none.
  if (attempts.size() > limit)
    attempts.erase(attempts.begin(), attempts.end() - static_cast<std::ptrdiff_t>(limit));
  return attempts;
}

std::vector<FormState> ProgressStore::FormStates() const {
  std::vector<FormState> states;
  // Reads only the disk: held answers have no effect here, and a failed query gives an empty list.
  // A last_review that does not parse becomes TimePoint{}.
  if (!impl_->connected) return states;
  QSqlDatabase db = impl_->Database();
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT verb, tense, person, stability, difficulty, last_review, "
                                 "reviews, lapses FROM form_states ORDER BY verb, tense, person")))
    return states;
  while (query.next()) {
    states.push_back(FormState{
        query.value(0).toString().toStdU16String(), query.value(1).toInt(), query.value(2).toInt(),
        KeptMemory{query.value(3).toDouble(), query.value(4).toDouble(),
                   progress::TimeFromText(query.value(5).toString()).value_or(TimePoint{}),
                   query.value(6).toInt(), query.value(7).toInt()}});
  }
  return states;
}

namespace {

// Every answer in the order given, as the memory reads them. Read at every start over the whole
// log, where each value costs: the tense, the person and the verdict come as one number, and the
// reason of a miss only for a miss.
bool ReadAttemptsInOrder(QSqlDatabase& db, std::vector<Attempt>& attempts) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral(
          "SELECT verb, tense * 64 + person * 2 + (verdict = 'right'), answered_at, "
          "CASE WHEN verdict = 'right' THEN NULL ELSE diagnosis END FROM attempts ORDER BY id")))
    return false;
  QString verbText;
  std::u16string verb;
  while (query.next()) {
    // Answers come in runs of a few verbs: a verb is converted once a run.
    const QString text = query.value(0).toString();
    if (text != verbText) {
      verbText = text;
      verb = text.toStdU16String();
    }
    const int packed = query.value(1).toInt();
    const QVariant diagnosis = query.value(3);
    // Unpacking the query's number: tense 3, person 5, right gives 3*64 + 5*2 + 1 = 203. Then
    // 203/64 = 3, 203%64 = 11 and 11/2 = 5, while 203%2 = 1 marks a right answer. A miss's
    // diagnosis becomes a DiagnosisKind; a null diagnosis becomes None.
    attempts.push_back({verb, packed / 64, packed % 64 / 2, packed % 2 != 0,
                        progress::TimeFromText(query.value(2).toString()).value_or(TimePoint{}),
                        diagnosis.isNull()
                            ? DiagnosisKind::None
                            : DiagnosisKindFromCode(diagnosis.toString().toStdU16String())});
  }
  // A read that stops partway returns false, but the rows read so far stay in `attempts`.
  return query.lastError().type() == QSqlError::NoError;
}

}  // namespace

std::vector<Attempt> ProgressStore::AttemptsInOrder() const {
  std::vector<Attempt> attempts;
  if (impl_->connected) {
    QSqlDatabase db = impl_->Database();
    // A failed read is not reported here: the caller gets whatever rows were read, then the held
    // answers.
    ReadAttemptsInOrder(db, attempts);
  }
  for (const KeptAttempt& held : impl_->HeldAttempts()) attempts.push_back(AttemptOf(held.record));
  return attempts;
}

std::future<std::optional<std::vector<Attempt>>> ProgressStore::AttemptsInOrderLater() const {
  // A store in memory, not open, or holding answers not on disk is read at once.
  if (!impl_->connected || impl_->options.inMemory || !impl_->held.empty()) {
    std::promise<std::optional<std::vector<Attempt>>> now;
    now.set_value(AttemptsInOrder());
    return now.get_future();
  }
  // The task captures only a copy of the path and touches no Impl state. It opens its own uniquely
  // named connection, because a Qt SQL connection is used only on the thread that created it.
  return std::async(std::launch::async, [file = impl_->filePath] {
    // The result starts as an empty, present vector. It is reset to nothing when the file does not
    // open or the read fails.
    std::optional<std::vector<Attempt>> attempts(std::in_place);
    const QString connection =
        QStringLiteral("verbatelle-reading-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
      db.setDatabaseName(file);
      // Waits up to 5000 ms for a lock held by a write on the main connection, instead of failing
      // at once.
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
      if (!db.open() || !ReadAttemptsInOrder(db, *attempts)) attempts.reset();
      db.close();
    }
    // The connection is removed only after its handle's scope has closed, as Qt requires.
    QSqlDatabase::removeDatabase(connection);
    return attempts;
  });
}

std::vector<RoundRecord> ProgressStore::Rounds() const {
  std::vector<RoundRecord> rounds;
  if (impl_->connected) {
    QSqlDatabase db = impl_->Database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT id, kind, plan, question_count, started_at, ended_at, "
                                  "score, finished FROM rounds ORDER BY id"))) {
      while (query.next()) {
        RoundRecord round;
        round.id = query.value(0).toLongLong();
        round.kind = progress::RoundKindFromCode(query.value(1).toString().toStdU16String());
        round.plan = query.value(2).toString().toStdU16String();
        round.questionCount = query.value(3).toInt();
        round.startedAt = progress::TimeFromText(query.value(4).toString()).value_or(TimePoint{});
        round.endedAt = progress::TimeFromText(query.value(5).toString());
        round.score = query.value(6).toInt();
        round.finished = query.value(7).toInt() != 0;
        rounds.push_back(std::move(round));
      }
    }
  }
  // Rounds held in memory, with their ends as far as they are known.
  for (const Impl::Held& entry : impl_->held) {
    if (const auto* start = std::get_if<Impl::HeldRound>(&entry)) {
      RoundRecord round;
      round.id = start->localId;
      round.kind = start->start.kind;
      round.plan = start->start.plan;
      round.questionCount = start->start.questionCount;
      round.startedAt = start->start.startedAt;
      rounds.push_back(std::move(round));
    } else if (const auto* end = std::get_if<Impl::HeldEnd>(&entry)) {
      const auto onDisk = impl_->diskRounds.find(end->roundKey);
      const std::int64_t id = onDisk != impl_->diskRounds.end() ? onDisk->second : end->roundId;
      for (RoundRecord& round : rounds) {
        if (round.id != id && round.id != end->roundId) continue;
        round.endedAt = end->endedAt;
        round.score = end->score;
        round.finished = end->finished;
      }
    }
  }
  return rounds;
}

std::optional<std::u16string> ProgressStore::SavedPlan() const {
  if (!impl_->connected) return std::nullopt;
  QSqlDatabase db = impl_->Database();
  QSqlQuery query(db);
  query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
  query.addBindValue(kPlan);
  // Nothing when the store is not connected, the query fails, or no plan has been saved.
  if (!query.exec() || !query.next()) return std::nullopt;
  return query.value(0).toString().toStdU16String();
}

bool ProgressStore::SavePlan(const std::u16string& plan) {
  // Settings are never held in memory. Without a connection, or when the statement fails, the plan
  // is not kept and the result is false.
  if (!impl_->connected) return false;
  QSqlDatabase db = impl_->Database();
  QSqlQuery query(db);
  query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
  query.addBindValue(kPlan);
  query.addBindValue(Text(plan));
  return query.exec();
}

std::vector<VerbList> ProgressStore::VerbLists() const {
  std::vector<VerbList> lists;
  if (!impl_->connected) return lists;
  QSqlDatabase db = impl_->Database();
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("SELECT name, verbs FROM verb_lists ORDER BY name"))) return lists;
  while (query.next()) {
    VerbList list{query.value(0).toString().toStdU16String(), {}};
    const QString verbs = query.value(1).toString();
    // The verbs are kept as one text joined by newlines, and empty parts are dropped:
    // "aller\n\nêtre" reads back as two verbs.
    for (const QString& verb : verbs.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      list.verbs.push_back(verb.toStdU16String());
    lists.push_back(std::move(list));
  }
  return lists;
}

bool ProgressStore::SaveVerbList(const VerbList& list) {
  if (!impl_->connected) return false;
  QStringList verbs;
  for (const std::u16string& verb : list.verbs) verbs << Text(verb);
  QSqlDatabase db = impl_->Database();
  QSqlQuery query(db);
  query.prepare(QStringLiteral("INSERT OR REPLACE INTO verb_lists (name, verbs) VALUES (?, ?)"));
  query.addBindValue(Text(list.name));
  query.addBindValue(verbs.join(QLatin1Char('\n')));
  return query.exec();
}

bool ProgressStore::RemoveVerbList(const std::u16string& name) {
  if (!impl_->connected) return false;
  QSqlDatabase db = impl_->Database();
  QSqlQuery query(db);
  query.prepare(QStringLiteral("DELETE FROM verb_lists WHERE name = ?"));
  query.addBindValue(Text(name));
  // True even when no list had that name, since a delete that matches no row still succeeds.
  return query.exec();
}

// False without a connection; otherwise whatever Rebuild returns.
bool ProgressStore::RebuildFormStates() { return impl_->connected && impl_->Rebuild(); }

namespace {

std::u16string NativePath(const std::filesystem::path& file) {
  return QDir::toNativeSeparators(QString::fromStdU16String(file.u16string())).toStdU16String();
}

// The export's target when it is one of the store's own files: the sentence that refuses it.
std::optional<std::u16string> RefusedTarget(const QString& directory,
                                            const std::filesystem::path& file) {
  // The refusal sentence shows the path with the platform's separators.
  if (!progress::BelongsToStore(directory, QString::fromStdU16String(file.u16string())))
    return std::nullopt;
  return u"« " + NativePath(file) +
         u" » est votre fichier de progrès ou l'une de ses copies : l'export ne l'écrase pas. "
         u"Choisissez un autre nom de fichier.";
}

std::u16string CannotWrite(const std::filesystem::path& file) {
  return u"Le fichier « " + NativePath(file) + u" » ne peut pas être écrit.";
}

}  // namespace

bool ProgressStore::ExportCsv(const std::filesystem::path& file, std::u16string* error) const {
  // The target is checked before anything is written. Attempts() includes held answers. WriteFile
  // goes through QSaveFile, so a failed write leaves any existing file unchanged.
  if (const std::optional<std::u16string> refused = RefusedTarget(impl_->directory, file)) {
    if (error) *error = *refused;
    return false;
  }
  if (WriteFile(file, progress::AttemptsCsv(Attempts()))) return true;
  if (error) *error = CannotWrite(file);
  return false;
}

bool ExportProgressCsv(const std::filesystem::path& directory, const std::filesystem::path& file,
                       std::u16string* error) {
  const QString path = QDir(QString::fromStdU16String(directory.u16string()))
                           .filePath(QString::fromLatin1(kStoreFileName));
  const auto fail = [&](std::u16string sentence) {
    if (error) *error = std::move(sentence);
    return false;
  };
  if (const std::optional<std::u16string> refused =
          RefusedTarget(QString::fromStdU16String(directory.u16string()), file))
    return fail(*refused);
  std::vector<KeptAttempt> attempts;
  // The store is never opened in place: its header is inspected first. Missing and Empty give an
  // empty log, so only the heading line is written.
  switch (progress::InspectStoreFile(path, progress::kSchemaVersion)) {
    case progress::FileCondition::Missing:
    case progress::FileCondition::Empty: break;
    case progress::FileCondition::Newer:
      return fail(u"Le fichier de progrès vient d'une version plus récente de Verbatelle.");
    case progress::FileCondition::NotSqlite:
    case progress::FileCondition::Truncated: return fail(u"Le fichier de progrès est illisible.");
    case progress::FileCondition::Readable: {
      // A copy of the store and its log, read there: nothing beside the store is touched, not
      // even by SQLite's own files, whether or not a Verbatelle is writing it.
      QTemporaryDir copy;
      const QString copied = copy.filePath(QString::fromLatin1(kStoreFileName));
      bool read = false;
      bool newer = false;
      // When the folder cannot be made or a copy fails, `read` stays false and the sentence says
      // the file cannot be read.
      if (copy.isValid() && QFile::copy(path, copied) &&
          (!QFileInfo::exists(path + QStringLiteral("-wal")) ||
           QFile::copy(path + QStringLiteral("-wal"), copied + QStringLiteral("-wal")))) {
        const QString name = QStringLiteral("verbatelle-export-") +
                             QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
          QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
          db.setDatabaseName(copied);
          if (db.open()) {
            // The version is checked again on the copy, because InspectStoreFile does not check it
            // while a -wal is pending. A negative version leaves `read` false.
            const int version = progress::SchemaVersion(db);
            newer = version > progress::kSchemaVersion;
            read = version == 0 ||
                   (version > 0 && !newer && progress::ReadAttempts(db, {}, {}, attempts));
            if (version == 0) attempts.clear();  // a file no program has written to yet
            db.close();
          }
        }
        // Removed after the scope above has closed the copy's handle. The temporary folder goes
        // when `copy` leaves its scope.
        QSqlDatabase::removeDatabase(name);
      }
      if (newer)
        return fail(u"Le fichier de progrès vient d'une version plus récente de Verbatelle.");
      if (!read) return fail(u"Le fichier de progrès est illisible.");
      break;
    }
  }
  if (!WriteFile(file, progress::AttemptsCsv(attempts))) return fail(CannotWrite(file));
  return true;
}

}  // namespace verbatelle
