// How the store's rows read and write: times as ISO 8601 UTC text, verdicts and kinds as words,
// attempts as rows and as CSV.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <optional>
#include <string>
#include <vector>

#include "progress/store.h"

namespace verbatelle::progress {

QString TimeText(TimePoint time);  // 2026-12-17T08:57:15.123Z
std::optional<TimePoint> TimeFromText(const QString& text);

std::u16string_view VerdictCode(AnswerVerdict verdict);  // "right", "wrong", "passed"
AnswerVerdict VerdictFromCode(std::u16string_view code);
RoundKind RoundKindFromCode(std::u16string_view code);

// The attempts on disk in the order they were given, those matching `where` (an SQL condition
// on the attempts table with ? placeholders for `values`) when it is given. False when the store
// cannot be read (why in `error`, when given).
bool ReadAttempts(QSqlDatabase& db, const QString& where, const QVariantList& values,
                  std::vector<KeptAttempt>& out, QSqlError* error = nullptr);

// The heading line and one line per attempt, RFC 4180: CRLF line ends, fields with a comma, a
// quote or a line break quoted, quotes doubled. UTF-8 with a byte-order mark; a field a
// spreadsheet would take for a formula (starting with =, +, -, @, a tab or a carriage return)
// starts with an apostrophe.
std::string AttemptsCsv(const std::vector<KeptAttempt>& attempts);

}  // namespace verbatelle::progress
