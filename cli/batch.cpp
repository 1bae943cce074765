// The batch reader, built for throughput: a request line costs little beyond its Conjugate call.
//
// Input is read in large blocks straight from the stream buffer and cut at newlines in place
// (a line that straddles two blocks is the only one copied). A line's fields are views into it,
// found in one pass without allocating; the numbers are read with std::from_chars (the one- and
// two-digit codes directly). The verb is decoded into one reused UTF-16 buffer, and not at all
// when its bytes repeat the previous line's, as they do when a verb's persons and tenses follow
// each other. Answers are encoded to UTF-8 straight into one output buffer, written in large
// blocks. Messages are built only for malformed lines.
#include "cli/batch.h"

#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle {

namespace {

constexpr std::size_t kBlock = 1 << 16;

// A field quoted in a message, cut short so that a huge line gives a readable message.
std::string Quoted(std::string_view field) {
  constexpr std::size_t kShown = 40;
  std::string quoted(1, '"');
  if (field.size() <= kShown) return quoted.append(field).append(1, '"');
  std::size_t cut = kShown;  // never in the middle of a UTF-8 character
  while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  return quoted.append(field.substr(0, cut)).append("…\"");
}

// The verb field as UTF-16 in a buffer kept from line to line; a field whose bytes repeat the
// last one decoded is not decoded again.
class VerbDecoder {
 public:
  explicit VerbDecoder(std::u16string& verb) : verb_(verb) {}
  bool Decode(std::string_view field) {
    if (valid_ && field == bytes_) return true;
    bytes_.assign(field);
    valid_ = FromUtf8(field, verb_);
    return valid_;
  }

 private:
  std::u16string& verb_;
  std::string bytes_;
  bool valid_ = false;
};

// Reads one request line; returns why it is malformed, or an empty string.
std::string Parse(std::string_view line, VerbDecoder& decoder, int& tense, int& person,
                  bool& sense) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t tab[3] = {}, tabs = 0;  // where the first three tabs are, and how many there are
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '\t') {
      if (tabs < 3) tab[tabs] = i;
      ++tabs;
    }
  if (tabs != 3)
    return "expected 4 fields separated by tabs (VERB, TENSE, PERSON, SENSE), found " +
           std::to_string(tabs + 1);
  const std::string_view field[4] = {
      line.substr(0, tab[0]), line.substr(tab[0] + 1, tab[1] - tab[0] - 1),
      line.substr(tab[1] + 1, tab[2] - tab[1] - 1), line.substr(tab[2] + 1)};
  if (!decoder.Decode(field[0])) return "the verb is not valid UTF-8";
  if (!ParseInt(field[1], tense))
    return "the tense " + Quoted(field[1]) + " is not a whole number that fits an int";
  if (!ParseInt(field[2], person))
    return "the person " + Quoted(field[2]) + " is not a whole number that fits an int";
  if (field[3] != "0" && field[3] != "1")
    return "the sense " + Quoted(field[3]) + " is neither 0 nor 1";
  sense = field[3] == "1";
  return {};
}

// The answers in UTF-8, written out in large blocks. Space for a line is made before it is
// encoded, so that encoding is plain stores.
class Output {
 public:
  explicit Output(std::FILE* out) : out_(out), buffer_(2 * kBlock) {}
  // One answer and its newline, spelled by the engine's UTF-8 encoder.
  void Line(std::u16string_view text) {
    const std::size_t most = kUtf8BytesPerUnit * text.size() + 1;
    if (used_ + most > buffer_.size()) {
      Flush();
      if (most > buffer_.size()) buffer_.resize(most);
    }
    char* p = WriteUtf8(text, buffer_.data() + used_);
    *p++ = '\n';
    used_ = static_cast<std::size_t>(p - buffer_.data());
    if (used_ >= kBlock) Flush();
  }

  void Flush() {
    if (used_ > 0) std::fwrite(buffer_.data(), 1, used_, out_);
    used_ = 0;
  }

 private:
  std::FILE* out_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace

bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  if (text.size() <= 2 && text.front() >= '0' && text.front() <= '9' &&
      (text.size() == 1 || (text[1] >= '0' && text[1] <= '9'))) {  // the codes: one or two digits
    value = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return true;
  }
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

std::string ParseRequest(std::string_view line, std::u16string& verb, int& tense, int& person,
                         bool& sense) {
  VerbDecoder decoder(verb);
  return Parse(line, decoder, tense, person, sense);
}

int ProcessBatch(std::istream& in, std::FILE* out, std::ostream& errors) {
  std::u16string verb;
  VerbDecoder decoder(verb);
  Output output(out);
  long long lineNumber = 0;
  bool malformed = false;

  const auto answer = [&](std::string_view line) {
    ++lineNumber;
    int tense = 0, person = 0;
    bool sense = true;
    const std::string error = Parse(line, decoder, tense, person, sense);
    if (error.empty()) {
      output.Line(Conjugate(verb, tense, person, sense));
    } else {
      malformed = true;
      errors << "verbatelle-conjugate: line " << lineNumber << ": " << error << '\n';
      output.Line({});
    }
  };

  // Lines as std::getline cuts them: at each newline, and a last line without one still counts.
  std::vector<char> block(kBlock);
  std::string straddling;  // the start of a line that the next block finishes
  std::streambuf* source = in.rdbuf();
  std::streamsize read = 0;
  while (source != nullptr && (read = source->sgetn(block.data(), kBlock)) > 0) {
    const char* begin = block.data();
    const char* const end = begin + read;
    while (begin < end) {
      const char* newline = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
      if (newline == nullptr) {
        straddling.append(begin, end);
        break;
      }
      if (straddling.empty()) {
        answer(std::string_view(begin, newline - begin));
      } else {
        straddling.append(begin, newline);
        answer(straddling);
        straddling.clear();
      }
      begin = newline + 1;
    }
  }
  if (!straddling.empty()) answer(straddling);
  output.Flush();
  std::fflush(out);
  return malformed ? 1 : 0;
}

}  // namespace verbatelle
