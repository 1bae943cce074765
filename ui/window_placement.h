// Where windows open, and how large: both screens centred on the screen they are shown on.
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

// The size wanted, bounded by the room the window's screen has: no window grows past the screen
// (the learner may still make it larger).
inline QSize FittedToScreen(const QWidget& window, QSize wanted) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  // The frame the window manager adds is not known before the window is shown: 5 % spare.
  return screen ? wanted.boundedTo(screen->availableGeometry().size() * 0.95) : wanted;
}

}  // namespace verbatelle
