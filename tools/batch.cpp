/*
 * Reads tab-separated conjugation requests from a stream, one per line, and writes one output line
 * per input line. A valid line produces the conjugated form in UTF-8, and a malformed one produces
 * an empty line, so output line n always answers input line n. Each parse error goes to the
 * separate error stream with its line number. Output is gathered in a 64 KiB buffer and written to
 * the FILE in chunks. The return value is 1 if any line was malformed and 0 otherwise.
 */
#include "batch.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "conjugate.h"

namespace verbatelle {

namespace {

// Splits at every tab and keeps empty fields: "a\t\tb" gives "a", "", "b". A line without a tab
// gives one field, so an empty line counts as one field.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// A field quoted in a message, cut short so that a huge line gives a readable message.
std::string Quoted(std::string_view field) {
  constexpr std::size_t kShown = 40;
  if (field.size() <= kShown) return "\"" + std::string(field) + "\"";
  // Bytes of the form 10xxxxxx continue a character. If "é" fills bytes 39 and 40, byte 40 is a
  // continuation byte, so the cut moves back to 39 and "é" is left out whole.
  std::size_t cut = kShown;  // never in the middle of a UTF-8 character
  while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(field.substr(0, cut)) + "…\"";
}

}  // namespace

// The whole text must be the number, with no sign other than "-" and no blanks: "12" passes, while
// "12a", "+5", " 5" and values outside int's range fail.
bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

std::string ParseRequest(std::string_view line, std::u16string& verb, int& tense, int& person,
                         bool& sense) {
  // Drops one trailing CR so that files with CRLF endings parse; otherwise the sense field would
  // read "1\r" and be rejected.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> fields = SplitTabs(line);
  if (fields.size() != 4)
    return "expected 4 fields separated by tabs (VERB, TENSE, PERSON, SENSE), found " +
           std::to_string(fields.size());
  if (!FromUtf8(fields[0], verb)) return "the verb is not valid UTF-8";
  if (!ParseInt(fields[1], tense))
    return "the tense " + Quoted(fields[1]) + " is not a whole number that fits an int";
  if (!ParseInt(fields[2], person))
    return "the person " + Quoted(fields[2]) + " is not a whole number that fits an int";
  if (fields[3] != "0" && fields[3] != "1") return "the sense " + Quoted(fields[3]) + " is neither 0 nor 1";
  sense = fields[3] == "1";
  // An empty string means success, which is what ProcessBatch tests.
  return {};
}

int ProcessBatch(std::istream& in, std::FILE* out, std::ostream& errors) {
  std::string line;
  std::string buffer;
  buffer.reserve(1 << 16);
  std::u16string verb;
  long long lineNumber = 0;
  bool malformed = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    int tense = 0, person = 0;
    bool sense = true;
    const std::string error = ParseRequest(line, verb, tense, person, sense);
    if (error.empty()) {
      buffer += ToUtf8(Conjugate(verb, tense, person, sense));
    } else {
      malformed = true;
      errors << "verbatelle-conjugate: line " << lineNumber << ": " << error << '\n';
    }
    // The newline is added on both paths, which keeps output lines aligned with input lines.
    buffer += '\n';
    // The buffer is flushed once it reaches 64 KiB, and a long line can take it past that size
    // first.
    if (buffer.size() >= (1 << 16)) {
      std::fwrite(buffer.data(), 1, buffer.size(), out);
      buffer.clear();
    }
  }
  // Writes whatever is left after the last line and flushes it, so all output is out before the
  // status is returned.
  std::fwrite(buffer.data(), 1, buffer.size(), out);
  std::fflush(out);
  return malformed ? 1 : 0;
}

}  // namespace verbatelle
