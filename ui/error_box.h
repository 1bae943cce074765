// The two message boxes both screens use: the error box and the plain information box.
#pragma once

#include <QString>

class QWidget;

namespace verbatelle {

// The error sound (when beep is set), then a modal error box captioned "Erreur" reading
// "Erreur !" (or "Erreur fatale !"), a line break and the message, with one "OK" button.
// A fatal error asks the application to quit once the box is closed.
void ShowError(const QString& message, bool fatal, bool beep, QWidget* parent = nullptr);

// A plain modal box captioned with the application title, the text and one "OK" button.
void ShowInfo(const QString& text, QWidget* parent = nullptr);

}  // namespace verbatelle
