/*
 * Turns misses into what the screens show. CorrectionTableFor conjugates the question's verb in
 * every person of its tense, marks the asked row and flags another row whose accepted forms
 * include the trimmed typed text. ReviewEntries makes one review line per miss, diagnosing again
 * the misses that kept only their kind. The other functions format the French text around them.
 */
#include "quiz/review.h"

#include <algorithm>

#include "conjugator/conjugation_table.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/answer_forms.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"

namespace verbatelle {

namespace {

// std::to_string gives ASCII digits, each widened to one char16_t: 15 becomes u"15".
std::u16string Decimal(std::size_t number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

CorrectionTable CorrectionTableFor(const Question& question, std::u16string_view typed,
                                   Reflexive reflexive) {
  // The verb as a dictionary names it, its reflexive pronoun kept: « se souvenir — Passé composé »;
  // a verb asked as a pronominal verb in a sentence is written so too.
  VerbEntry entry = QuestionEntry(question.verb);
  // Any setting other than OnlyPronominalVerbs writes the verb as pronominal; AlwaysWithEn sets
  // withEn as well.
  if (reflexive != Reflexive::OnlyPronominalVerbs) entry.pronominal = true;
  if (reflexive == Reflexive::AlwaysWithEn) entry.withEn = true;
  const TenseRows rows =
      ConjugationRows(entry.infinitive, question.tense, true, ReflexiveOf(entry));
  CorrectionTable table;
  table.heading = EntryName(entry) + u" — " + std::u16string(rows.name);
  const std::u16string trimmed = TrimBlanks(typed);
  for (const TableRow& row : rows.rows) {
    CorrectionLine line;
    line.person = row.person;
    line.text = row.line;
    line.asked = row.person == question.person;
    // The asked row is never flagged as the typed one, and an empty trimmed text (a pass) is
    // placed in no row; the match is exact against the row's accepted forms.
    if (!line.asked && !trimmed.empty()) {
      const std::vector<std::u16string> forms = AcceptedForms(row.answer);
      line.typedHere = std::find(forms.begin(), forms.end(), trimmed) != forms.end();
    }
    table.lines.push_back(std::move(line));
  }
  return table;
}

std::vector<ReviewEntry> ReviewEntries(const std::vector<Miss>& misses) {
  std::vector<ReviewEntry> entries;
  for (const Miss& miss : misses) {
    const Question& question = miss.question;
    ReviewEntry entry;
    entry.question = question.verb + u", " +
                     std::u16string(PersonPronoun(question.person, question.tense)) + u", " +
                     InSentence(TenseName(question.tense));
    // A pass shows the fixed text instead of the empty typed string.
    entry.typed = miss.passed ? u"(je ne savais pas)" : miss.typed;
    entry.passed = miss.passed;
    entry.accepted = CorrectionForms(AcceptedForms(question.answer));
    entry.diagnosis = miss.diagnosis;
    // A miss read back from the store keeps its kind only: what went wrong is told again here,
    // when the review is shown, not at start-up.
    if (entry.diagnosis.empty() && !miss.passed && miss.diagnosisKind != DiagnosisKind::None)
      entry.diagnosis = Diagnose(question.verb, question.tense, question.person, miss.typed).Text;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::u16string WithNoBreakSpaces(std::u16string_view text) {
  std::u16string joined(text);
  int quotes = 0;  // how many « are open
  for (std::size_t at = 0; at < joined.size(); ++at) {
    // The quote count never goes below zero, so a » with no open « is ignored. In "« a tenu » : x"
    // the spaces after «, inside, and before » become no-break while one « is open, the space
    // before ":" because of its next character, and the space after ":" stays.
    if (joined[at] == u'«') ++quotes;
    if (joined[at] == u'»' && quotes > 0) --quotes;
    if (joined[at] != u' ') continue;
    const char16_t next = at + 1 < joined.size() ? joined[at + 1] : u'\0';
    if (quotes > 0 || next == u'»' || next == u':' || next == u';') joined[at] = u'\u00A0';
  }
  return joined;
}

std::u16string ReviewHeadingText(std::size_t missCount) {
  // Only a count of exactly one takes the singular; zero gives "0 erreurs à revoir :".
  if (missCount == 1) return u"Une erreur à revoir :";
  return Decimal(missCount) + u" erreurs à revoir :";
}

std::u16string ReviewButtonText(std::size_t missCount) {
  return u"Revoir mes erreurs (" + Decimal(missCount) + u")";
}

}  // namespace verbatelle
