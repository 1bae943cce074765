// Judging and diagnosing any typed text for any request. Whatever the verb, the codes and the
// text (blanks, control characters, combining marks, lone surrogates, tens of thousands of
// letters), neither may crash or loop, and:
//   - the verdict is plain judging: Right exactly when the typed text as the judge reads it
//     (ComparableAnswer: trimmed, combining accents joined, capitals made small, one blank
//     between words) is one of the question's forms; Empty exactly when nothing is left;
//   - the judge and the diagnosis agree on the question's forms (QuestionForms);
//   - a right or empty answer is never diagnosed; a diagnosis has a sentence, points only to
//     right forms, and where it names another tense or person, the typed form is found there;
//   - no sentence is out of all proportion to what was typed.
//
// Input layout (what the seeds in seeds/judge hold; fuzz/make_judge_seeds.py writes them):
//   byte 0     tense selector: below 0xFC, (byte % 28) - 2, so -2 to 25;
//              0xFC INT_MIN, 0xFD INT_MAX, 0xFE and 0xFF the next four bytes as a
//              little-endian int
//   byte 1...  person selector, the same way
//   next byte  flags: bit 0 the sense (1 the usual sense); bits 1-2 how the typed text is made
//              (below); bits 3-6 a stretch exponent
//   next byte  the verb's length in UTF-16 units
//   then       the verb, UTF-16 little-endian; then the rest, UTF-16 little-endian (an odd last
//              byte is dropped)
// The typed text, by bits 1-2 of the flags:
//   0  the rest as it is
//   1  the rest repeated 2^stretch times (at most 1 << 17 units): a very long answer
//   2  a right form edited: the rest's first unit picks the form among the slot's forms, each
//      further unit is one edit (bits 14-15 insert, delete, replace or swap with the next
//      letter; bits 7-13 the place; bits 0-6 the letter, from Letters below); no further unit
//      leaves the right form as it is
//   3  the same, on the right form with its accents written as combining marks
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "fuzz/fuzz_input.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"
#include "quiz/typing.h"

namespace {

using namespace std::string_view_literals;
using verbatelle::Diagnosis;
using verbatelle::DiagnosisKind;
using verbatelle::Judgement;
using verbatelle::Verdict;
using Forms = std::vector<std::u16string>;

using verbatelle::fuzzing::Input;

// What an edit may put into a right form: letters of both cases, accented letters, combining
// marks, blanks of every kind, control characters, the answer notation's signs, apostrophes,
// lone surrogates and the odd code points.
constexpr std::u16string_view Letters =
    u"aeiouyscnrt"
    u"AEISC"
    u"éèêëàâäîïôöùûüÿçœæÉÈÇ"
    u"\u0300\u0301\u0302\u0308\u0327\u0303"
    u" \t\n\r\u00A0\u2009\u200B\u202F\u3000\uFEFF"
    u"\u0000\u0001\u001B\u007F\u0085"
    u"/!?|-'’"
    u"\xD800\xDC00\xDBFF\xFFFD\xFFFF"sv;
static_assert(Letters.size() == 70, "fuzz/make_judge_seeds.py lists the same letters");

// A right form with each accented letter written as its base letter and a combining mark, the
// pairs being exactly those the judge joins.
std::u16string Decomposed(std::u16string_view form) {
  struct Pair {
    char16_t letter, base, mark;
  };
  static const std::vector<Pair> pairs = [] {
    std::vector<Pair> found;
    for (char16_t base : std::u16string_view(u"aeiouycAEIOUYC"))
      for (char16_t mark = u'\u0300'; mark <= u'\u036F'; ++mark)
        if (const std::u16string joined = verbatelle::ComposeAccents(std::u16string{base, mark});
            joined.size() == 1)
          found.push_back({joined[0], base, mark});
    return found;
  }();
  std::u16string text;
  for (char16_t letter : form) {
    bool split = false;
    for (const Pair& pair : pairs) {
      if (pair.letter != letter) continue;
      text += pair.base;
      text += pair.mark;
      split = true;
      break;
    }
    if (!split) text += letter;
  }
  return text;
}

std::u16string EditedForm(std::u16string form, std::u16string_view edits) {
  for (char16_t edit : edits) {
    const std::size_t place = (edit >> 7 & 0x7F) % (form.size() + 1);
    const char16_t letter = Letters[(edit & 0x7F) % Letters.size()];
    switch (edit >> 14) {
      case 0: form.insert(form.begin() + static_cast<std::ptrdiff_t>(place), letter); break;
      case 1:
        if (place < form.size()) form.erase(place, 1);
        break;
      case 2:
        if (place < form.size()) form[place] = letter;
        break;
      default:
        if (place + 1 < form.size()) std::swap(form[place], form[place + 1]);
        break;
    }
  }
  return form;
}

bool Contains(const Forms& forms, std::u16string_view form) {
  for (const std::u16string& candidate : forms)
    if (candidate == form) return true;
  return false;
}

std::size_t TotalSize(const Forms& forms) {
  std::size_t size = 0;
  for (const std::u16string& form : forms) size += form.size();
  return size;
}

std::string Printable(std::u16string_view text) {
  if (text.size() > 200) return verbatelle::ToUtf8(text.substr(0, 200)) + "…";
  return verbatelle::ToUtf8(text);
}

struct Request {
  std::u16string verb;
  int tense, person;
  bool sense;
};

// Stops the run with the request and the typed text when `holds` is false.
void Check(bool holds, const Request& request, std::u16string_view typed,
           const std::string& fault) {
  if (holds) return;
  std::fprintf(stderr, "judging \"%s\" (%zu units) for (\"%s\", %d, %d, %s): %s\n",
               Printable(typed).c_str(), typed.size(), verbatelle::ToUtf8(request.verb).c_str(),
               request.tense, request.person, request.sense ? "true" : "false", fault.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  Request request;
  request.tense = input.Code();
  request.person = input.Code();
  const std::uint8_t flags = input.Byte();
  request.sense = flags & 1;
  request.verb = input.Units(input.Byte());
  const auto& [verb, tense, person, sense] = request;
  std::u16string typed = input.Rest();

  // The question's forms, as the quiz and the command line judge them: the participle agreed
  // after "être", a pronominal verb with or without its reflexive pronoun.
  const verbatelle::AnswerForms questionForms =
      verbatelle::QuestionForms(verb, tense, person, sense);
  const Forms slotForms = questionForms.All();

  const int making = flags >> 1 & 3;
  if (making == 1) {
    const std::size_t times = std::size_t{1} << (flags >> 3 & 0xF);
    std::u16string stretched;
    for (std::size_t i = 0; i < times && stretched.size() + typed.size() <= (1u << 17); ++i)
      stretched += typed;
    typed = std::move(stretched);
  } else if (making >= 2 && !typed.empty() && !slotForms.empty()) {
    const std::u16string& form = slotForms[typed[0] % slotForms.size()];
    const std::u16string_view edits = std::u16string_view(typed).substr(1);
    typed = EditedForm(making == 3 ? Decomposed(form) : form, edits);
  }

  const Judgement judgement = verbatelle::JudgeQuestion(verb, tense, person, typed, sense);
  const std::u16string plain = verbatelle::ComposeAccents(verbatelle::TrimBlanks(typed));
  const std::u16string comparable = verbatelle::ComparableAnswer(typed);
  const bool right = !comparable.empty() && Contains(slotForms, comparable);
  Check((judgement.verdict == Verdict::Empty) == comparable.empty(), request, typed,
        "an Empty verdict for a text that is not empty, or the reverse");
  Check(comparable.empty() || judgement.typed == plain, request, typed,
        "the typed text kept is not the trimmed text with its accents joined");
  Check(judgement.accepted == questionForms.shown, request, typed,
        "the accepted forms are not the question's");
  Check((judgement.verdict == Verdict::Right) == right, request, typed,
        right ? "an accepted form judged wrong" : "a form that is not accepted judged right");
  const std::size_t matched = static_cast<std::size_t>(judgement.matched);
  bool pointsAtTyped = judgement.matched >= 0 && matched < questionForms.shown.size() &&
                       questionForms.shown[matched] == comparable;
  for (std::size_t i = 0; i < questionForms.alsoRight.size(); ++i)
    pointsAtTyped = pointsAtTyped || (questionForms.alsoRight[i] == comparable &&
                                      questionForms.alsoRightOf[i] == judgement.matched);
  Check(right == pointsAtTyped, request, typed,
        "the matched index does not point at the typed form");

  const Diagnosis diagnosis = verbatelle::Diagnose(verb, tense, person, typed, sense);
  const bool diagnosed = diagnosis.Kind != DiagnosisKind::None;
  Check(!diagnosed || judgement.verdict == Verdict::Wrong, request, typed,
        "a right or empty answer diagnosed: " + verbatelle::ToUtf8(diagnosis.Text));
  Check(diagnosed != diagnosis.Text.empty(), request, typed,
        "a diagnosis without a sentence, or a sentence without a diagnosis");
  Check(!diagnosed || !diagnosis.Forms.empty(), request, typed,
        "a diagnosis that points to no form");
  for (const std::u16string& form : diagnosis.Forms)
    Check(Contains(slotForms, form), request, typed,
          "a diagnosis that points to a form that is not right: " + verbatelle::ToUtf8(form));
  Check(diagnosis.Text.size() <= plain.size() + 8 * (TotalSize(slotForms) + verb.size()) + 1024,
        request, typed, "a sentence out of all proportion to the answer");

  // Where the diagnosis names another tense or person, the typed form is found there.
  if (diagnosis.Kind != DiagnosisKind::OtherPerson && diagnosis.Kind != DiagnosisKind::OtherTense) {
    Check(diagnosis.Tense == -1 && diagnosis.Persons.empty(), request, typed,
          "a tense or person named by a diagnosis that names none");
    return 0;
  }
  Check(verbatelle::HasForms(diagnosis.Tense), request, typed, "a named tense that has no forms");
  Check(!diagnosis.Persons.empty() || verbatelle::IsParticiple(diagnosis.Tense), request, typed,
        "a named tense with no person");
  std::vector<int> persons = diagnosis.Persons;
  if (persons.empty()) persons.push_back(0);
  for (int named : persons) {
    const Forms there = verbatelle::QuestionForms(verb, diagnosis.Tense, named, sense).All();
    Check(Contains(there, comparable), request, typed,
          "the typed form is not the one the diagnosis names: tense " +
              std::to_string(diagnosis.Tense) + ", person " + std::to_string(named));
  }
  return 0;
}
