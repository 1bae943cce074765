/*
 * Writes the rounds and answers the store could not save to a JSON recovery file, reads such files
 * back, and decides where the files go and in which order they are read. Each Held alternative
 * maps to an object tagged by its type and back again. HeldToJson wraps the list with a format
 * name and a version. HeldFromJson refuses any document without that format but drops only the
 * single entries it cannot use. RecoveryFolders puts the store's folder first, then folders named
 * after a hash of its absolute path; SaveRecoveryFile uses the first of them that takes the file,
 * and RecoveryFiles lists waiting files across all of them in name order.
 */
#include "progress/recovery.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

#include "progress/rows.h"

namespace verbatelle::progress {

QString NewKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

namespace {

QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

TimePoint TimeOf(const QJsonValue& value) {
  // A missing or unparsable time becomes a default TimePoint instead of dropping the entry.
  return TimeFromText(value.toString()).value_or(TimePoint{});
}

QJsonObject ToJson(const Held& entry) {
  QJsonObject object;
  if (const auto* round = std::get_if<HeldRound>(&entry)) {
    object[u"type"] = QStringLiteral("round");
    object[u"key"] = round->key;
    // Enums are stored as their text codes, and the matching FromCode functions turn them back on
    // reading.
    object[u"kind"] = Text(RoundKindCode(round->start.kind));
    object[u"plan"] = Text(round->start.plan);
    object[u"questionCount"] = round->start.questionCount;
    object[u"startedAt"] = TimeText(round->start.startedAt);
  } else if (const auto* answer = std::get_if<HeldAnswer>(&entry)) {
    const AnswerRecord& record = answer->record;
    object[u"type"] = QStringLiteral("answer");
    object[u"key"] = answer->key;
    object[u"roundKey"] = answer->roundKey;
    object[u"roundId"] = qint64(answer->roundId);
    object[u"roundKind"] = Text(RoundKindCode(record.roundKind));
    object[u"verb"] = Text(record.verb);
    object[u"tense"] = record.tense;
    object[u"person"] = record.person;
    object[u"typed"] = Text(record.typed);
    object[u"verdict"] = Text(VerdictCode(record.verdict));
    object[u"diagnosis"] = Text(DiagnosisKindCode(record.diagnosis));
    object[u"answeredAt"] = TimeText(record.answeredAt);
    object[u"msToAnswer"] = qint64(record.millisecondsToAnswer);
    // sentence is written only when it is positive.
    if (record.sentence > 0) object[u"sentence"] = record.sentence;
  } else if (const auto* end = std::get_if<HeldEnd>(&entry)) {
    object[u"type"] = QStringLiteral("end");
    object[u"roundKey"] = end->roundKey;
    object[u"roundId"] = qint64(end->roundId);
    object[u"score"] = end->score;
    object[u"finished"] = end->finished;
    object[u"endedAt"] = TimeText(end->endedAt);
  }
  return object;
}

std::optional<Held> FromJson(const QJsonObject& object) {
  const QString type = object[u"type"].toString();
  if (type == u"round") {
    HeldRound round;
    round.key = object[u"key"].toString();
    round.start.kind = RoundKindFromCode(object[u"kind"].toString().toStdU16String());
    round.start.plan = object[u"plan"].toString().toStdU16String();
    round.start.questionCount = object[u"questionCount"].toInt();
    round.start.startedAt = TimeOf(object[u"startedAt"]);
    // A round without a key is dropped, even though its other fields were already read.
    if (round.key.isEmpty()) return std::nullopt;
    return round;
  }
  if (type == u"answer") {
    HeldAnswer answer;
    answer.key = object[u"key"].toString();
    answer.roundKey = object[u"roundKey"].toString();
    answer.roundId = object[u"roundId"].toInteger();
    AnswerRecord& record = answer.record;
    // The record's round is the quiz's id; the round key, when there is one, is kept beside it in
    // the HeldAnswer.
    record.round = answer.roundId;
    record.roundKind = RoundKindFromCode(object[u"roundKind"].toString().toStdU16String());
    record.verb = object[u"verb"].toString().toStdU16String();
    record.tense = object[u"tense"].toInt();
    record.person = object[u"person"].toInt();
    record.typed = object[u"typed"].toString().toStdU16String();
    record.verdict = VerdictFromCode(object[u"verdict"].toString().toStdU16String());
    record.diagnosis = DiagnosisKindFromCode(object[u"diagnosis"].toString().toStdU16String());
    record.answeredAt = TimeOf(object[u"answeredAt"]);
    record.millisecondsToAnswer = object[u"msToAnswer"].toInteger();
    // A missing sentence reads as 0 and a negative one is raised to 0, the value that ToJson
    // leaves out.
    record.sentence = std::max(0, object[u"sentence"].toInt());
    // An answer needs both its key and a verb; every other field falls back to a default.
    if (answer.key.isEmpty() || record.verb.empty()) return std::nullopt;
    return answer;
  }
  if (type == u"end") {
    HeldEnd end;
    end.roundKey = object[u"roundKey"].toString();
    end.roundId = object[u"roundId"].toInteger();
    end.score = object[u"score"].toInt();
    end.finished = object[u"finished"].toBool();
    end.endedAt = TimeOf(object[u"endedAt"]);
    // An end is accepted with whatever it holds: no key or id is required, and missing fields read
    // as empty, 0 or false.
    return end;
  }
  // Any other type is dropped, including an entry that was not an object and so reads as an empty
  // one.
  return std::nullopt;
}

const QString kFormat = QStringLiteral("verbatelle-recovery");

}  // namespace

QByteArray HeldToJson(const std::deque<Held>& held) {
  QJsonArray entries;
  for (const Held& entry : held) entries.append(ToJson(entry));
  QJsonObject file;
  file[u"format"] = kFormat;
  file[u"version"] = 1;
  file[u"entries"] = entries;
  // Example: two held entries give an indented object with "format": "verbatelle-recovery",
  // "version": 1 and an "entries" array of two objects.
  return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

std::optional<std::deque<Held>> HeldFromJson(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  // A parse error, a top-level array or any other format name rejects the whole file, so an
  // unrelated JSON file is never read as answers.
  if (error.error != QJsonParseError::NoError || !document.isObject() ||
      document.object()[u"format"].toString() != kFormat)
    return std::nullopt;
  std::deque<Held> held;
  // An entries field that is missing or is not an array reads as empty, which gives an empty list
  // rather than nothing.
  for (const QJsonValue& value : document.object()[u"entries"].toArray()) {
    if (std::optional<Held> entry = FromJson(value.toObject())) held.push_back(std::move(*entry));
  }
  return held;
}

QString RecoveryFileName(const QDateTime& when) {
  // The stamp goes down to the second, year first and fixed width, so names from different seconds
  // sort in time order.
  return QStringLiteral("progress-recovery-%1.json")
      .arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

QStringList RecoveryFolders(const QString& storeDirectory, const QString& fallbackRoot) {
  // A folder of its own for each store folder, so that two stores never mix their answers.
  const QString absolute = QFileInfo(storeDirectory).absoluteFilePath();
  const QString tag = QString::fromLatin1(
      QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
  const QString name = QStringLiteral("verbatelle-recovery-") + tag;
  QStringList folders{storeDirectory};
  // An explicit fallbackRoot replaces both standard locations; otherwise the user's data folder
  // comes before the temporary folder.
  const QStringList roots =
      !fallbackRoot.isEmpty()
          ? QStringList{fallbackRoot}
          : QStringList{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                        QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
  for (const QString& root : roots) {
    // writableLocation can return an empty string, and such a root is skipped rather than turned
    // into a relative path.
    if (!root.isEmpty()) folders << QDir(root).filePath(name);
  }
  return folders;
}

QStringList RecoveryFiles(const QStringList& folders) {
  QStringList files;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("progress-recovery-*.json")}, QDir::Files, QDir::Name))
      files << dir.filePath(name);
  }
  // Each folder's list is already in name order; the stable sort merges the lists by file name
  // alone, so equal names keep the store's folder first.
  std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
    return QFileInfo(a).fileName() < QFileInfo(b).fileName();
  });
  return files;
}

QString SaveRecoveryFile(const std::deque<Held>& held, const QStringList& folders,
                         const QDateTime& when) {
  const QByteArray bytes = HeldToJson(held);
  // The JSON is built once, and the same bytes are tried in each folder in turn.
  for (const QString& folder : folders) {
    if (!QDir().mkpath(folder)) continue;
    const QDir dir(folder);
    QString path = dir.filePath(RecoveryFileName(when));
    // A name already taken gets -2, -3 and so on before .json, so two saves in the same second
    // never overwrite each other.
    for (int n = 2; QFileInfo::exists(path); ++n)
      path = dir.filePath(RecoveryFileName(when).replace(QStringLiteral(".json"),
                                                         QStringLiteral("-%1.json").arg(n)));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it on commit, so a short write or a failed
    // commit leaves nothing at path, and the next folder is tried.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
      return path;
  }
  // The result is empty when no folder could be created or written.
  return {};
}

}  // namespace verbatelle::progress
