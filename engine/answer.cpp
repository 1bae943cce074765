/*
 * Reads, writes and checks the answer notation described in answer.h. Split underlies SplitForms
 * and SplitVersions, and ReadMark strips one leading mark from a form. AcceptedForms and
 * TypeableForms turn an answer into the strings a learner may type, without marks or repeats.
 * JoinForms and JoinVersions build answers, and AnswerFault checks one against the notation and
 * calls Conjugate for the participle it must match.
 */
#include "engine/answer.h"

#include "engine/conjugate.h"

namespace verbatelle {

namespace {

// Every separator ends a part, so "a/b" gives "a" then "b", "a//b" gives an empty middle part,
// "a/" gives an empty last part, and "" gives one empty part.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::u16string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool IsMark(char16_t letter) { return letter == VariantMark || letter == RareMark; }

// Why `list` is not a list of forms ("aime", "mû/?mu"); empty when it is one.
std::string FormListFault(std::u16string_view list) {
  for (std::u16string_view form : SplitForms(list)) {
    if (form.empty()) return "an empty form (a leading, trailing or doubled \"/\")";
    // Only one leading mark is dropped: in "?!mu" the "!" then fails the letter test below, since
    // marks are not form letters.
    if (IsMark(form[0])) form.remove_prefix(1);
    if (form.empty()) return "a mark with no form after it";
    for (char16_t c : form)
      if (!IsFormLetter(c) && c != u'-')
        return "a character that is no letter in a form: U+" + std::to_string(c);
    // Letters and hyphens are already checked, so this catches only hyphen placement: "-aime",
    // "aime-", "entre--tue".
    if (!IsFormWord(form)) return "a hyphen that joins no two words in a form";
  }
  return {};
}

}  // namespace

std::vector<std::u16string_view> SplitForms(std::u16string_view text) {
  return Split(text, FormSeparator);
}

std::vector<std::u16string_view> SplitVersions(std::u16string_view text) {
  return Split(text, VersionSeparator);
}

MarkedForm ReadMark(std::u16string_view form) {
  if (!form.empty() && form[0] == VariantMark) return {form.substr(1), Mark::Variant};
  if (!form.empty() && form[0] == RareMark) return {form.substr(1), Mark::Rare};
  return {form, Mark::None};
}

std::u16string RemoveMarks(std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size());
  for (char16_t letter : text)
    if (!IsMark(letter)) plain += letter;
  return plain;
}

std::u16string_view MarkText(Mark mark) {
  switch (mark) {
    case Mark::Variant: return u"?";
    case Mark::Rare: return u"!";
    case Mark::None: break;
  }
  return {};
}

std::vector<MarkedForm> ReadForms(std::u16string_view answer) {
  std::vector<MarkedForm> forms;
  // Without this, an empty answer would give one empty form, because Split returns one part for
  // "".
  if (answer.empty()) return forms;
  for (std::u16string_view form : SplitForms(answer)) forms.push_back(ReadMark(form));
  return forms;
}

std::vector<std::u16string> AcceptedForms(std::u16string_view answer) {
  std::vector<std::u16string> accepted;
  for (const MarkedForm& form : ReadForms(answer)) {
    std::u16string plain = RemoveMarks(form.text);
    // RemoveMarks also drops marks that do not lead the form, so a form that is only a mark, such
    // as "?", ends empty and is skipped.
    if (plain.empty()) continue;
    bool seen = false;
    // The first occurrence keeps its place: "paie/?paie/paye" gives "paie", "paye".
    for (const std::u16string& earlier : accepted) seen = seen || earlier == plain;
    if (!seen) accepted.push_back(std::move(plain));
  }
  return accepted;
}

std::vector<std::u16string> TypeableForms(std::u16string_view answer) {
  // A compound answer always holds a blank, so an answer without one is read as a simple tense or
  // a participle.
  if (answer.find(AuxiliarySeparator) == std::u16string_view::npos) return AcceptedForms(answer);
  std::vector<std::u16string> forms;
  // The answer is not empty here, since the blank was found. The whole-answer "!" is dropped, so
  // "!ai ouï" splits into "ai" and "ouï".
  if (answer[0] == RareMark) answer.remove_prefix(1);
  for (std::u16string_view version : SplitVersions(answer)) {
    const std::size_t blank = version.find(AuxiliarySeparator);
    if (blank == std::u16string_view::npos) continue;
    // A per-version mark stays on the auxiliary side ("!ai" in "suis chu|!ai chu") and
    // AcceptedForms removes it. The auxiliary is the outer loop: "ai fiché/fichu" gives "ai
    // fiché", then "ai fichu".
    for (const std::u16string& auxiliary : AcceptedForms(version.substr(0, blank)))
      for (const std::u16string& participle : AcceptedForms(version.substr(blank + 1))) {
        std::u16string form = auxiliary + AuxiliarySeparator + participle;
        bool seen = false;
        for (const std::u16string& earlier : forms) seen = seen || earlier == form;
        if (!seen) forms.push_back(std::move(form));
      }
  }
  return forms;
}

std::u16string JoinForms(std::u16string_view first, std::u16string_view second, Mark mark) {
  // An empty side returns the other without the mark: JoinForms("", "paye", Mark::Rare) is "paye",
  // while JoinForms("paie", "paye", Mark::Variant) is "paie/?paye".
  if (first.empty()) return std::u16string(second);
  if (second.empty()) return std::u16string(first);
  const std::u16string_view markText = MarkText(mark);
  std::u16string joined;
  joined.reserve(first.size() + 1 + markText.size() + second.size());
  joined.append(first).append(1, FormSeparator).append(markText).append(second);
  return joined;
}

std::u16string JoinVersions(std::u16string_view withEtre, std::u16string_view withAvoir) {
  std::u16string joined;
  joined.reserve(withEtre.size() + 1 + withAvoir.size());
  joined.append(withEtre).append(1, VersionSeparator).append(withAvoir);
  return joined;
}

bool IsFormLetter(char16_t c) {
  if (c >= u'a' && c <= u'z') return true;
  // Only small letters count, so text with capitals fails unless it was made small first.
  return std::u16string_view(u"àâäçèéêëîïôöùûüÿœæ").find(c) != std::u16string_view::npos;
}

bool IsWordOfLetters(std::u16string_view word) {
  for (char16_t c : word)
    if (!IsFormLetter(c)) return false;
  return !word.empty();
}

bool IsFormWord(std::u16string_view form) {
  // A hyphen at either end or a doubled one yields an empty part, which IsWordOfLetters rejects.
  for (std::u16string_view word : Split(form, u'-'))
    if (!IsWordOfLetters(word)) return false;
  return true;
}

std::string AnswerFault(std::u16string_view verb, int tense, int person, bool sense,
                        std::u16string_view answer) {
  // The empty answer means no form and passes before the tense and person are looked at.
  if (answer.empty()) return {};
  if (!HasForms(tense)) return "a form for a tense code that has none";
  if (!PersonInRange(tense, person)) return "a form for a person outside the tense";

  // Starting at index 1 lets a mark open the answer. In "suis chu|!ai chu" the "!" follows "|" and
  // passes, while "ai!mu" fails.
  for (std::size_t i = 1; i < answer.size(); ++i)
    if (IsMark(answer[i]) && answer[i - 1] != FormSeparator && answer[i - 1] != VersionSeparator)
      return "a mark that neither starts the answer nor follows a \"/\" or a \"|\"";

  // This branch takes the simple tenses and both participles, since neither is built on the
  // auxiliary.
  if (!IsBuiltOnAuxiliary(tense)) {
    if (answer.find(AuxiliarySeparator) != std::u16string_view::npos)
      return "a blank in a simple tense";
    if (answer.find(VersionSeparator) != std::u16string_view::npos)
      return "a \"|\" in a simple tense";
    return FormListFault(answer);
  }

  std::u16string_view versions = answer;
  if (versions[0] == RareMark) versions.remove_prefix(1);
  const std::vector<std::u16string_view> parts = SplitVersions(versions);
  // The sense matters here: "ressortir" in its second sense takes "avoir" alone, so it expects one
  // version.
  const bool both = AuxiliaryOf(verb, sense) == Auxiliary::Both;
  if (parts.size() > 2) return "more than two auxiliary versions";
  if (parts.size() == 2 && !both) return "a \"|\" for a verb that takes one auxiliary";
  if (parts.size() == 1 && both) return "one version for a verb that takes both auxiliaries";

  // The participle is conjugated once for every version and compared verbatim, so its "/" and
  // marks must match exactly.
  const std::u16string participle = Conjugate(verb, Tense::PastParticiple, 0, sense);
  if (participle.empty()) return "a compound form whose participle request is refused";
  for (std::u16string_view version : parts) {
    const std::size_t blank = version.find(AuxiliarySeparator);
    if (blank == std::u16string_view::npos) return "a compound version with no blank";
    if (version.find(AuxiliarySeparator, blank + 1) != std::u16string_view::npos)
      return "a compound version with more than one blank";
    const std::u16string_view auxiliary = version.substr(0, blank);
    if (auxiliary.empty()) return "a compound version with no auxiliary";
    // FormListFault strips a leading mark from the auxiliary, so "!ai" passes here.
    if (std::string fault = FormListFault(auxiliary); !fault.empty()) return "auxiliary: " + fault;
    if (version.substr(blank + 1) != participle)
      return "a compound version whose participle is not the participe passé's answer";
  }
  return {};
}

}  // namespace verbatelle
