// The answer notation, read and written in this one place.
//
//   simple tense    forms separated by "/", each an optional mark and then letters: "paie/paye",
//                   "mû/?mu", "voulions/!veuillions"; "?" marks a variant, "!" a rare or
//                   archaic form
//   compound tense  an optional "!" before everything, then one version, or two joined by "|"
//                   for a verb that takes both auxiliaries ("être" first); a version is the
//                   auxiliary's answer, one blank and the participle's answer, and a version
//                   that is rare starts with "!": "ai fiché/fichu", "suis monté|ai monté",
//                   "!ai ouï", "suis chu|!ai chu"
//   no form         the empty string
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

inline constexpr char16_t FormSeparator = u'/';
inline constexpr char16_t VersionSeparator = u'|';
inline constexpr char16_t AuxiliarySeparator = u' ';
inline constexpr char16_t VariantMark = u'?';
inline constexpr char16_t RareMark = u'!';

enum class Mark { None, Variant, Rare };

// One form of an answer: its letters and its mark.
struct MarkedForm {
  std::u16string_view text;
  Mark mark = Mark::None;
  bool operator==(const MarkedForm&) const = default;
};

// "a/b/c" → "a", "b", "c"; "" → one empty part. Views into `text`.
std::vector<std::u16string_view> SplitForms(std::u16string_view text);
// "suis monté|ai monté" → "suis monté", "ai monté". Views into `text`.
std::vector<std::u16string_view> SplitVersions(std::u16string_view text);

// A form's leading mark, and the form without it: "?mu" → {"mu", Variant}.
MarkedForm ReadMark(std::u16string_view form);
// Every "!" and "?" of the text removed, the other characters kept in order.
std::u16string RemoveMarks(std::u16string_view text);
// The mark written before a form: "" , "?" or "!".
std::u16string_view MarkText(Mark mark);

// The forms of a simple tense's answer with their marks, in order; none for an empty answer.
std::vector<MarkedForm> ReadForms(std::u16string_view answer);

// Every form a learner may type for a simple tense's answer, marks removed, in order, without
// repeats: "paie/paye" → "paie", "paye"; "" → none.
std::vector<std::u16string> AcceptedForms(std::u16string_view answer);

// Every form a learner may type for the slot an answer string fills, marks removed, in order,
// without repeats: a simple tense's accepted forms ("paie/paye" → "paie", "paye"); for a
// compound tense each auxiliary form with each participle form, one blank between them, the
// "être" version first ("suis monté|ai monté" → "suis monté", "ai monté"; "ai fiché/fichu" →
// "ai fiché", "ai fichu"); "" → none.
std::vector<std::u16string> TypeableForms(std::u16string_view answer);

// `first`, then `second` as one more form of the same slot, led by `mark`. An empty side gives
// the other side alone, so a rule may offer a form that does not exist.
std::u16string JoinForms(std::u16string_view first, std::u16string_view second,
                         Mark mark = Mark::None);
// A compound answer for a verb that takes both auxiliaries: "suis monté" and "ai monté" give
// "suis monté|ai monté".
std::u16string JoinVersions(std::u16string_view withEtre, std::u16string_view withAvoir);

// The letters a form may hold: a to z and the accented letters of French.
bool IsFormLetter(char16_t letter);
// A non-empty word of form letters only.
bool IsWordOfLetters(std::u16string_view word);
// A form as the engine may write it: words of letters joined by single hyphens ("aime",
// "entre-tue", "contre-indique").
bool IsFormWord(std::u16string_view form);

// Why `answer` cannot be the engine's answer to this request; empty when it can. Checks the
// notation, the person range and, for the compound tenses, that each version's participle is
// the participe passé's own answer (so it calls Conjugate). The verb must be a word of letters.
std::string AnswerFault(std::u16string_view verb, int tense, int person, bool sense,
                        std::u16string_view answer);

}  // namespace verbatelle
