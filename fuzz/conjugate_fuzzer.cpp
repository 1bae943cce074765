// Conjugate over any 16-bit string, any tense and person code, either sense. The engine must
// never crash or loop, must answer the same request the same way every time, and, for a verb
// made of letters, must give an answer of the engine's shape (AnswerFault in answer.h).
//
// Input layout (what the seeds in seeds/conjugate hold):
//   byte 0     tense selector: below 0xFC, (byte % 28) - 2, so -2 to 25;
//              0xFC INT_MIN, 0xFD INT_MAX, 0xFE and 0xFF the next four bytes as a
//              little-endian int
//   byte 1...  person selector, the same way
//   next byte  sense: its lowest bit (1 the usual sense)
//   the rest   the infinitive, UTF-16 little-endian (an odd last byte is dropped)
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "fuzz/fuzz_input.h"

namespace {

using verbatelle::fuzzing::Input;

[[noreturn]] void Fail(const std::u16string& verb, int tense, int person, bool sense,
                       const std::u16string& answer, const std::string& fault) {
  std::fprintf(stderr, "Conjugate(\"%s\", %d, %d, %s) = \"%s\": %s\n",
               verbatelle::ToUtf8(verb).c_str(), tense, person, sense ? "true" : "false",
               verbatelle::ToUtf8(answer).c_str(), fault.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const int tense = input.Code();
  const int person = input.Code();
  const bool sense = input.Byte() & 1;
  const std::u16string verb = input.Rest();

  const std::u16string answer = verbatelle::Conjugate(verb, tense, person, sense);
  if (verbatelle::Conjugate(verb, tense, person, sense) != answer)
    Fail(verb, tense, person, sense, answer, "asked again, the answer changed");
  // A form is a few letters more than the infinitive: even two auxiliary versions of a
  // participle with its variants stay far below this.
  if (answer.size() > 16 * (verb.size() + 16))
    Fail(verb, tense, person, sense, answer, "an answer out of all proportion to the verb");

  if (!verbatelle::IsWordOfLetters(verb)) return 0;
  if (std::string fault = verbatelle::AnswerFault(verb, tense, person, sense, answer);
      !fault.empty())
    Fail(verb, tense, person, sense, answer, fault);
  if (!verbatelle::HasSecondSense(verb) &&
      verbatelle::Conjugate(verb, tense, person, !sense) != answer)
    Fail(verb, tense, person, sense, answer, "the other sense differs for a verb that has one");
  return 0;
}
