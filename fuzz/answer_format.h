// What every answer of the engine looks like, whatever the verb: the invariant test walks the
// verb pool and a few thousand made-up infinitives through it, and the engine fuzzer checks
// every input it tries against it.
//
//   simple tense    forms separated by "/", each an optional "!" or "?" and then letters:
//                   "mû/?mu", "!oyant", "assieds/assois"
//   compound tense  an optional "!" before everything, then one version, or two joined by "|"
//                   for a verb that takes both auxiliaries; a version is the auxiliary's answer,
//                   one blank and the participle's answer: "ai fiché/fichu",
//                   "suis monté|ai monté", "!ai ouï"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conjugate.h"

namespace verbatelle::answer_format {

// The letters a form may hold: a to z and the accented letters of French.
inline bool IsFormLetter(char16_t c) {
  if (c >= u'a' && c <= u'z') return true;
  return std::u16string_view(u"àâäçèéêëîïôöùûüÿœæ").find(c) != std::u16string_view::npos;
}

inline bool IsWordOfLetters(std::u16string_view word) {
  for (char16_t c : word)
    if (!IsFormLetter(c)) return false;
  return !word.empty();
}

inline std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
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

// Why `answer` is not a list of forms ("aime", "mû/?mu"); empty when it is one.
inline std::string FormListFault(std::u16string_view answer) {
  for (std::u16string_view form : Split(answer, u'/')) {
    if (form.empty()) return "an empty form (a leading, trailing or doubled \"/\")";
    if (form[0] == u'!' || form[0] == u'?') form.remove_prefix(1);
    if (form.empty()) return "a mark with no form after it";
    for (char16_t c : form)
      if (!IsFormLetter(c)) return "a character that is no letter in a form: U+" + std::to_string(c);
  }
  return {};
}

// "fleurir" (flori-), "ressortir" (ressortissait) and the verbs in -saillir (saillait) are the
// only ones whose second sense is conjugated apart.
inline bool HasSecondSense(std::u16string_view verb) {
  const std::u16string_view saillir = u"saillir";
  return verb == u"fleurir" || verb == u"ressortir" ||
         (verb.size() >= saillir.size() && verb.substr(verb.size() - saillir.size()) == saillir);
}

inline bool PersonInRange(int tense, int person) {
  if (tense == 18 || tense == 19) return true;
  if (tense == 14 || tense == 15) return person >= 0 && person <= 2;
  return person >= 0 && person <= 5;
}

inline bool HasForms(int tense) { return (tense >= 0 && tense <= 15) || tense == 18 || tense == 19; }

inline bool IsCompound(int tense) { return tense >= 1 && tense <= 15 && tense % 2 == 1; }

// Why `answer` cannot be the engine's answer to this request; empty when it can. The verb must
// be made of letters (IsWordOfLetters): forms are built from its letters. A compound answer is
// checked against the participle request it is built on, so the check may call Conjugate.
inline std::string AnswerFault(std::u16string_view verb, int tense, int person, bool sense,
                               std::u16string_view answer) {
  if (answer.empty()) return {};
  if (!HasForms(tense)) return "a form for a tense code that has none";
  if (!PersonInRange(tense, person)) return "a form for a person outside the tense";

  for (std::size_t i = 1; i < answer.size(); ++i)
    if ((answer[i] == u'!' || answer[i] == u'?') && answer[i - 1] != u'/')
      return "a mark that neither starts the answer nor follows a \"/\"";

  if (!IsCompound(tense)) {
    if (answer.find(u' ') != std::u16string_view::npos) return "a blank in a simple tense";
    if (answer.find(u'|') != std::u16string_view::npos) return "a \"|\" in a simple tense";
    return FormListFault(answer);
  }

  std::u16string_view versions = answer;
  if (versions[0] == u'!') versions.remove_prefix(1);
  const std::vector<std::u16string_view> parts = Split(versions, u'|');
  const bool both = AuxiliaryOf(verb) == Auxiliary::Both;
  if (parts.size() > 2) return "more than two auxiliary versions";
  if (parts.size() == 2 && !both) return "a \"|\" for a verb that takes one auxiliary";
  if (parts.size() == 1 && both) return "one version for a verb that takes both auxiliaries";

  const std::u16string participle = Conjugate(verb, 19, 0, sense);
  if (participle.empty()) return "a compound form whose participle request is refused";
  for (std::u16string_view version : parts) {
    const std::size_t blank = version.find(u' ');
    if (blank == std::u16string_view::npos) return "a compound version with no blank";
    if (version.find(u' ', blank + 1) != std::u16string_view::npos)
      return "a compound version with more than one blank";
    const std::u16string_view auxiliary = version.substr(0, blank);
    if (auxiliary.empty()) return "a compound version with no auxiliary";
    if (std::string fault = FormListFault(auxiliary); !fault.empty()) return "auxiliary: " + fault;
    if (version.substr(blank + 1) != participle)
      return "a compound version whose participle is not the participe passé's answer";
  }
  return {};
}

}  // namespace verbatelle::answer_format
