// Whether a widget draws where the keyboard is: the middle of its left edge, as drawn, is dark
// while it has the focus.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace verbatelle {

inline bool LeftEdgeIsDark(QWidget* widget) {
  const QImage drawn = widget->grab().toImage();
  if (drawn.isNull()) return false;
  const QColor edge = drawn.pixelColor(0, drawn.height() / 2);
  return edge.lightness() < 60;
}

}  // namespace verbatelle
