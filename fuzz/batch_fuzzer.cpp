// The batch reader over any bytes. Whatever it reads, it must not crash or loop, must write one
// output line per input line (the caller pairs them by position), only valid UTF-8, an empty
// line for each malformed request with one message naming its line number, the engine's own
// answer for each well-formed one, and return 1 exactly when some line was malformed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "engine/answer.h"
#include "engine/conjugate.h"

namespace {

[[noreturn]] void Fail(const char* fault, std::string_view detail) {
  std::fprintf(stderr, "ProcessBatch: %s: %.*s\n", fault, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  std::ostringstream errors;
  char* written = nullptr;
  std::size_t writtenSize = 0;
  std::FILE* out = open_memstream(&written, &writtenSize);
  if (out == nullptr) return 0;
  const int status = verbatelle::ProcessBatch(in, out, errors);
  std::fclose(out);
  const std::string output(written, writtenSize);
  std::free(written);

  // The lines as std::getline reads them: a last line without its newline still counts.
  std::istringstream lines(text), answers(output), messages(errors.str());
  std::string line, answer, message;
  long long number = 0, malformed = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!std::getline(answers, answer)) Fail("fewer output lines than input lines", line);
    std::u16string verb;
    int tense = 0, person = 0;
    bool sense = true;
    const bool bad = !verbatelle::ParseRequest(line, verb, tense, person, sense).empty();
    std::u16string decoded;
    if (!verbatelle::FromUtf8(answer, decoded)) Fail("an output line that is not UTF-8", answer);
    if (bad) {
      ++malformed;
      if (!answer.empty()) Fail("an answer for a malformed line", line);
      if (!std::getline(messages, message)) Fail("no message for a malformed line", line);
      const std::string where = "line " + std::to_string(number) + ":";
      if (message.find(where) == std::string::npos)
        Fail("a message that names another line", message);
    } else {
      const std::u16string engine = verbatelle::Conjugate(verb, tense, person, sense);
      if (answer != verbatelle::ToUtf8(engine)) Fail("an answer that is not the engine's", line);
      if (verbatelle::IsWordOfLetters(verb) &&
          !verbatelle::AnswerFault(verb, tense, person, sense, engine).empty())
        Fail("an answer of the wrong shape", line);
    }
  }
  if (std::getline(answers, answer)) Fail("more output lines than input lines", answer);
  if (std::getline(messages, message)) Fail("a message for a well-formed line", message);
  if (status != (malformed > 0 ? 1 : 0)) Fail("a status that does not match the lines", text);
  return 0;
}
