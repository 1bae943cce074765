// UTF-8 to and from the engine's UTF-16, for callers at the edges (command line, tests).
#include "engine/conjugate.h"

namespace verbatelle {

// Writes the UTF-8 of `text` from `out` on and returns the position just past the last byte
// written. The caller must leave room for three bytes per code unit: a unit below 0x800 takes at
// most two, any other single unit three, and a surrogate pair four for its two units.
char* WriteUtf8(std::u16string_view text, char* out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // A high and a low surrogate join into one code point: D83D DE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate has no UTF-8 spelling
    }
    // Here c is at least 0x80, so a sequence of two, three or four bytes, chosen by the size of c.
    if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (c >> 18));
      *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out(kUtf8BytesPerUnit * text.size(), '\0');
  // The buffer was sized for the worst case; it is cut down to the bytes actually written.
  out.resize(static_cast<std::size_t>(WriteUtf8(text, out.data()) - out.data()));
  return out;
}

// Returns false at the first malformed sequence, with `out` holding only the units decoded before
// it. The reserve is enough, since each byte yields at most one UTF-16 unit.
bool FromUtf8(std::string_view text, std::u16string& out) {
  out.clear();
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t c;
    std::size_t length;
    char32_t minimum;
    // clang-format off
    if (lead < 0x80) { c = lead; length = 1; minimum = 0; }
    else if ((lead & 0xE0) == 0xC0) { c = lead & 0x1F; length = 2; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { c = lead & 0x0F; length = 3; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { c = lead & 0x07; length = 4; minimum = 0x10000; }
    else return false;
    // clang-format on
    if (i + length > text.size()) return false;
    // Each continuation byte must be 10xxxxxx and adds six bits to the code point.
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    // Past the BMP the code point splits into a surrogate pair: 0x1F600 becomes 0xF600, then
    // 0xD800 + 0x3D and 0xDC00 + 0x200.
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += length;
  }
  return true;
}

}  // namespace verbatelle
