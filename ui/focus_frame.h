// A frame that shows where the keyboard is on a widget whose style draws none of its own (a list,
// a table, a text one may select): dark and thick while it has the focus, light otherwise, one
// width in both so nothing moves.
#pragma once

#include <QString>
#include <QWidget>

namespace verbatelle {

inline void ShowFocusFrame(QWidget* widget) {
  const QString type = QString::fromLatin1(widget->metaObject()->className()).section(u':', -1);
  const QString name = widget->objectName();
  const QString selector = name.isEmpty() ? type : type + QStringLiteral("#") + name;
  widget->setStyleSheet(QStringLiteral("%1 { border: 2px solid #A0A0A0; } "
                                       "%1:focus { border: 2px solid #000000; }")
                            .arg(selector));
}

}  // namespace verbatelle
