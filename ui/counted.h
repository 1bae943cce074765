// A number of things as the screens say it, the noun in the number French gives it: "0 forme",
// "1 forme", "2 formes". French keeps 0 and 1 singular.
#pragma once

#include <QString>

namespace verbatelle {

inline QString Counted(qsizetype count, const QString& one, const QString& many) {
  return QStringLiteral("%1 %2").arg(count).arg(count > 1 ? many : one);
}

}  // namespace verbatelle
