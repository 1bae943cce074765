// The faces the screens ask for, with the free faces that stand in for them where they are
// missing. Fontconfig matches the family alone, so weight and pixel height are set here.
#pragma once

#include <QFont>

namespace verbatelle {

// "MS Sans Serif" at the given character height; DejaVu Sans where it is missing.
inline QFont ScreenFont(int pixelHeight, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// A heavy sans: "Arial Black", or the bold of Liberation Sans (Arial's metrics).
inline QFont HeavyTitleFont(int pixelHeight) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Black);
  font.setPixelSize(pixelHeight);
  return font;
}

// The sky blue both screens are painted in.
inline constexpr QRgb SkyBlue = 0xA6CAF0;

}  // namespace verbatelle
