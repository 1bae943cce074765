/*
 * Shows the two kinds of modal message box, playing the platform's error sound first when asked.
 */
#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#ifdef _WIN32
#include <windows.h>
#endif

namespace verbatelle {

namespace {

void PlayErrorSound() {
#ifdef _WIN32
  MessageBeep(MB_ICONHAND);
#else
  QApplication::beep();
#endif
}

// Boxes open over whichever of our windows is in front, so they come up centred on it.
QWidget* OwnerOf(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

// Plain text, so the message is never read as markup. The button is relabelled "OK", whatever Qt's
// translation calls it.
void RunBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, OwnerOf(parent));
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

}  // namespace

void ShowError(const QString& message, bool fatal, bool beep, QWidget* parent) {
  if (beep) PlayErrorSound();
  const QString title = fatal ? QStringLiteral("Erreur fatale !") : QStringLiteral("Erreur !");
  RunBox(QMessageBox::Critical, QStringLiteral("Erreur"), title + u'\n' + message, parent);
  // Queued, so the quit reaches the application through its event loop after the box has closed,
  // not from inside the caller.
  if (fatal) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void ShowInfo(const QString& text, QWidget* parent) {
  RunBox(QMessageBox::NoIcon, QApplication::applicationName(), text, parent);
}

}  // namespace verbatelle
