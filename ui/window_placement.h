// Both screens open centred on the screen they are shown on.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace verbatelle {

inline void CentreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace verbatelle
