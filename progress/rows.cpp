/*
 * Converts store rows to and from program values. Times are fixed-width ISO 8601 UTC text with
 * milliseconds, and verdicts and round kinds are code words that fall back to a default when
 * unknown. Attempt rows are read through a prepared query in id order. The same records can be
 * written out as a CSV export with a heading row, one line per attempt, RFC 4180 quoting and a
 * guard against formulas.
 */
#include "progress/rows.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "engine/conjugate.h"

namespace verbatelle::progress {

QString TimeText(TimePoint time) {
  // Milliseconds since the epoch, formatted in UTC, so the text ends in Z and has three
  // millisecond digits.
  return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC)
      .toString(Qt::ISODateWithMs);
}

namespace {

// The digits of text[at, at + count), or -1.
int Digits(const QString& text, int at, int count) {
  // Accumulates from left to right: "0815" read at 0 with a count of 4 gives 815. Any non-digit
  // returns -1 at once, and the caller's range checks then reject it. Callers check the length
  // first, so the indices stay inside the text.
  int value = 0;
  for (int i = at; i < at + count; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// The store's own form, 2026-12-17T08:57:15.123Z, read without a general date parser: the
// progress window reads every answer's time.
std::optional<TimePoint> StoreTimeFromText(const QString& text) {
  // The length of 24 and every separator position must match exactly before any digit is read, so
  // Digits never runs past the end.
  if (text.size() != 24 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' ||
      text[13] != u':' || text[16] != u':' || text[19] != u'.' || text[23] != u'Z')
    return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  const int millisecond = Digits(text, 20, 3);
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // A -1 from Digits fails these tests, a second of 60 is refused, and date.ok() rejects a day
  // that the month does not have.
  if (year < 0 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || millisecond < 0)
    return std::nullopt;
  // sys_days gives midnight of that day, and the time fields are added to it, all in UTC.
  return TimePoint(std::chrono::sys_days(date)) + std::chrono::hours(hour) +
         std::chrono::minutes(minute) + std::chrono::seconds(second) +
         std::chrono::milliseconds(millisecond);
}

}  // namespace

std::optional<TimePoint> TimeFromText(const QString& text) {
  // The store's exact form is tried first, since it is the one written. Other ISO 8601 texts, such
  // as ones with an offset, fall back to Qt's parser, whose milliseconds since the epoch are in
  // UTC.
  if (const auto time = StoreTimeFromText(text)) return time;
  const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  return TimePoint(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

std::u16string_view VerdictCode(AnswerVerdict verdict) {
  switch (verdict) {
    case AnswerVerdict::Right: return u"right";
    case AnswerVerdict::Wrong: return u"wrong";
    case AnswerVerdict::Passed: return u"passed";
  }
  // Reached only for a value outside the enum's three named cases.
  return u"wrong";
}

AnswerVerdict VerdictFromCode(std::u16string_view code) {
  // Wrong is the fallback, so any unknown code reads as wrong and "wrong" itself needs no test.
  for (const auto verdict : {AnswerVerdict::Right, AnswerVerdict::Passed}) {
    if (VerdictCode(verdict) == code) return verdict;
  }
  return AnswerVerdict::Wrong;
}

RoundKind RoundKindFromCode(std::u16string_view code) {
  // Quiz is the fallback: any code that matches none of these three kinds reads as Quiz.
  for (const auto kind : {RoundKind::Replay, RoundKind::Revision, RoundKind::Plan}) {
    if (RoundKindCode(kind) == code) return kind;
  }
  return RoundKind::Quiz;
}

bool ReadAttempts(QSqlDatabase& db, const QString& where, const QVariantList& values,
                  std::vector<KeptAttempt>& out, QSqlError* error) {
  // Forward-only, because each row is read once and in order, so Qt need not cache rows.
  QSqlQuery query(db);
  query.setForwardOnly(true);
  QString sql = QStringLiteral(
      "SELECT id, answered_at, round_id, round_kind, verb, tense, person, typed, verdict, "
      "diagnosis, ms_to_answer, sentence_id FROM attempts");
  // The condition is appended as given, and its values are bound in order to its placeholders
  // below.
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  sql += QStringLiteral(" ORDER BY id");
  // Copies the query's error into `error` when one is given and returns false, so each failure
  // path is a single return.
  const auto failed = [&] {
    if (error) *error = query.lastError();
    return false;
  };
  if (!query.prepare(sql)) return failed();
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) return failed();
  while (query.next()) {
    KeptAttempt attempt;
    attempt.id = query.value(0).toLongLong();
    AnswerRecord& record = attempt.record;
    // Text that neither parser reads becomes the default TimePoint instead of dropping the row.
    record.answeredAt = TimeFromText(query.value(1).toString()).value_or(TimePoint{});
    // A NULL round id reads as 0, which the CSV writes as no round.
    record.round = query.value(2).toLongLong();
    record.roundKind = RoundKindFromCode(query.value(3).toString().toStdU16String());
    record.verb = query.value(4).toString().toStdU16String();
    record.tense = query.value(5).toInt();
    record.person = query.value(6).toInt();
    record.typed = query.value(7).toString().toStdU16String();
    record.verdict = VerdictFromCode(query.value(8).toString().toStdU16String());
    record.diagnosis = DiagnosisKindFromCode(query.value(9).toString().toStdU16String());
    record.millisecondsToAnswer = query.value(10).toLongLong();
    record.sentence = query.value(11).toInt();  // NULL: asked alone
    out.push_back(std::move(attempt));
  }
  // An error while stepping ends the loop just as the last row does, so it is told apart here.
  // Rows read before the error stay in `out`.
  return query.lastError().type() == QSqlError::NoError || failed();
}

namespace {

void AddRow(std::string& csv, const std::vector<std::string>& fields) {
  bool first = true;
  // The field is taken by value so that the formula guard below can change it.
  for (std::string field : fields) {
    if (!first) csv += ',';
    first = false;
    // A spreadsheet reads a field that starts so as a formula: an apostrophe keeps it text.
    if (!field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos)
      field.insert(0, 1, '\'');
    // The apostrophe is inserted before this test, so a guarded field that also holds a comma is
    // both prefixed and quoted.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      csv += field;
      continue;
    }
    csv += '"';
    for (const char c : field) {
      // Each quote is doubled: a"b is written as "a""b".
      if (c == '"') csv += '"';
      csv += c;
    }
    csv += '"';
  }
  csv += "\r\n";
}

}  // namespace

std::string AttemptsCsv(const std::vector<KeptAttempt>& attempts) {
  // A byte-order mark: spreadsheets that guess the encoding otherwise read UTF-8 as Latin-1.
  std::string csv = "\xEF\xBB\xBF";
  // Eleven columns, in the same order as each row below; attempt ids and sentence ids are not
  // exported.
  AddRow(csv, {"answered_at", "round", "round_kind", "verb", "tense", "tense_name", "person",
               "typed", "verdict", "diagnosis", "ms_to_answer"});
  for (const KeptAttempt& attempt : attempts) {
    const AnswerRecord& record = attempt.record;
    // A round of 0 or below, meaning none, leaves the round field empty. The tense is written both
    // as its number and as its name.
    AddRow(csv, {TimeText(record.answeredAt).toStdString(),
                 record.round > 0 ? std::to_string(record.round) : std::string(),
                 ToUtf8(RoundKindCode(record.roundKind)), ToUtf8(record.verb),
                 std::to_string(record.tense), ToUtf8(TenseName(record.tense)),
                 std::to_string(record.person), ToUtf8(record.typed),
                 ToUtf8(VerdictCode(record.verdict)), ToUtf8(DiagnosisKindCode(record.diagnosis)),
                 std::to_string(record.millisecondsToAnswer)});
  }
  return csv;
}

}  // namespace verbatelle::progress
