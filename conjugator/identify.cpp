/*
 * Identifying a form takes three steps: WithoutPronouns strips the leading pronouns, VerbsUnderKey
 * finds the candidate verbs through the build-time index of form keys, and each candidate's
 * SearchedForms are compared with the wanted form, first exactly and then with accents folded.
 * IdentifyForm then keeps one match for each slot and sorts the matches. DescribeMatches writes
 * them out and depends on that sorted order: it merges a match into the line above only when the
 * two are next to each other. The index and the lexicon are the only shared state, and neither is
 * ever written.
 */
#include "conjugator/identify.h"

#include <algorithm>
#include <string_view>

#include "conjugator/lexicon.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle {

// Written at build time by conjugator/form_index_writer: one line a key (FormKey), sorted,
// "KEY<TAB>POSITION,POSITION...", the positions in the lexicon of the verbs with a form under it.
extern const char kFormIndex[];
// The index is read as a view of this many bytes, not as a null-terminated string.
extern const std::size_t kFormIndexSize;

namespace {

// The verbs of the lexicon that have a form under this key (UTF-8).
std::vector<std::u16string_view> VerbsUnderKey(std::string_view key) {
  // The binary search runs over bytes, not over lines. Each probe moves back to the start of the
  // line that holds the midpoint. A key below the wanted one moves `low` past that line's newline;
  // otherwise `high` drops to the line's start. `low` always stays at a line start, so the loop
  // ends at the first line whose key is not below `key`.
  const std::string_view index(kFormIndex, kFormIndexSize);
  auto lineStart = [&](std::size_t at) {
    while (at > 0 && index[at - 1] != '\n') --at;
    return at;
  };
  auto lineFrom = [&](std::size_t start) {
    const std::size_t end = index.find('\n', start);
    return index.substr(start, (end == std::string_view::npos ? index.size() : end) - start);
  };
  // The first line whose key is not below `key`.
  std::size_t low = 0, high = index.size();
  while (low < high) {
    const std::size_t start = lineStart(low + (high - low) / 2);
    const std::string_view line = lineFrom(start);
    if (line.substr(0, line.find('\t')) < key)
      low = start + line.size() + 1;
    else
      high = start;
  }
  std::vector<std::u16string_view> verbs;
  // The search ran off the end, so every key in the index sorts below the wanted one.
  if (low >= index.size()) return verbs;
  const std::string_view line = lineFrom(low);
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || line.substr(0, tab) != key) return verbs;
  const auto lexicon = LexiconVerbs();
  std::size_t position = 0;
  // The loop runs up to and including `line.size()`, so the last number is flushed too. Any
  // character other than a digit ends a number: "mangeon\t12,305" gives positions 12 and 305.
  for (std::size_t at = tab + 1; at <= line.size(); ++at) {
    if (at < line.size() && line[at] >= '0' && line[at] <= '9') {
      position = position * 10 + static_cast<std::size_t>(line[at] - '0');
      continue;
    }
    // Positions past the end of the lexicon are skipped.
    if (position < lexicon.size()) verbs.push_back(lexicon[position].infinitive);
    position = 0;
  }
  return verbs;
}

// A word of letters, or of words of letters joined by hyphens or an apostrophe, as some verbs
// are written: "entre-déchire", "entr'ouvre".
bool IsLookedUpWord(std::u16string_view word) {
  // The word is split at each hyphen and apostrophe, and every piece must pass IsWordOfLetters:
  // "entr'ouvre" is checked as "entr" and "ouvre". The piece between two adjacent separators, or
  // after a separator at the end, is the empty view.
  std::size_t start = 0;
  for (std::size_t at = 0; at <= word.size(); ++at) {
    if (at < word.size() && word[at] != u'-' && word[at] != u'\'') continue;
    if (!IsWordOfLetters(word.substr(start, at - start))) return false;
    start = at + 1;
  }
  return true;
}

// Two spellings of one slot compare equal here, because `exact` and `form` are left out of the
// comparison.
bool SameSlot(const FormMatch& a, const FormMatch& b) {
  return a.infinitive == b.infinitive && a.tense == b.tense && a.person == b.person &&
         a.agreement == b.agreement;
}

// Alphabetical with accents aside (être before suivre), then by code unit.
bool VerbOrder(std::u16string_view a, std::u16string_view b) {
  // "être" folds to "etre" and so sorts before "suivre". Infinitives that fold to the same text
  // are ordered by their raw code units.
  const std::u16string foldedA = FoldAccents(a), foldedB = FoldAccents(b);
  return foldedA != foldedB ? foldedA < foldedB : a < b;
}

std::u16string_view AgreementName(FormAgreement agreement) {
  switch (agreement) {
    case FormAgreement::MasculineSingular: return u"masculin singulier";
    case FormAgreement::FeminineSingular: return u"féminin singulier";
    case FormAgreement::MasculinePlural: return u"masculin pluriel";
    case FormAgreement::FemininePlural: return u"féminin pluriel";
  }
  return {};
}

}  // namespace

// " de l'indicatif" is cut from the name, then a first letter from ASCII A to Z is lowered. A
// capital with an accent is left as it is.
std::u16string ShortTenseName(int tense) {
  std::u16string name(TenseName(tense));
  constexpr std::u16string_view indicative = u" de l'indicatif";
  if (name.ends_with(indicative)) name.resize(name.size() - indicative.size());
  if (!name.empty() && name[0] >= u'A' && name[0] <= u'Z') name[0] += u'a' - u'A';
  return name;
}

std::u16string WithoutPronouns(std::u16string_view text) {
  std::u16string form = NormaliseVerbInput(text);
  for (char16_t& letter : form)
    if (letter == u'\u2019' || letter == u'\u02BC') letter = u'\'';  // ’ and ʼ as '
  static constexpr std::u16string_view words[] = {u"je",   u"tu",   u"il",  u"elle",  u"on",
                                                  u"nous", u"vous", u"ils", u"elles", u"me",
                                                  u"te",   u"se",   u"que"};
  static constexpr std::u16string_view elided[] = {u"j'", u"m'", u"t'", u"s'", u"qu'"};
  std::u16string_view rest = form;
  // Passes repeat until one removes nothing, so stacked pronouns come off one by one. In "qu'il
  // vienne", the first pass takes off "qu'" and the second takes off "il".
  for (bool removed = true; removed;) {
    removed = false;
    for (std::u16string_view word : words) {
      // A pronoun is removed only when a blank follows it and more text comes after. So "nous"
      // typed alone stays as the form, and "elles" is never cut down to "elle" plus "s".
      if (rest.size() > word.size() && rest.starts_with(word) && IsBlank(rest[word.size()])) {
        rest.remove_prefix(word.size());
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        removed = true;
      }
    }
    for (std::u16string_view word : elided) {
      if (rest.size() > word.size() && rest.starts_with(word)) {
        rest.remove_prefix(word.size());
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        removed = true;
      }
    }
  }
  return std::u16string(rest);
}

std::vector<FormMatch> IdentifyForm(std::u16string_view form) {
  const std::u16string wanted = WithoutPronouns(form);
  if (!IsLookedUpWord(wanted)) return {};
  const std::u16string folded = FoldAccents(wanted);
  std::vector<FormMatch> found;
  // The key is built in UTF-16 and converted to UTF-8, because the index stores its keys as UTF-8
  // bytes.
  for (std::u16string_view infinitive : VerbsUnderKey(ToUtf8(FormKey(wanted)))) {
    // The forms of each candidate verb are produced again, and each spelling is moved out of this
    // temporary vector.
    for (VerbForm& verbForm : SearchedForms(infinitive)) {
      const bool exact = verbForm.spelling == wanted;
      if (!exact && FoldAccents(verbForm.spelling) != folded) continue;
      found.push_back({infinitive, verbForm.tense, verbForm.person, exact,
                       std::move(verbForm.spelling), verbForm.agreement});
    }
  }
  // One match a slot: the exact spelling if there is one ("mû/?mu" gives "mû" alone), else the
  // first spelling found.
  std::vector<FormMatch> matches;
  // An inexact match is dropped when an exact match fills the same slot. When several spellings
  // share a slot, only the first one kept by this loop stays.
  for (const FormMatch& match : found) {
    const bool shadowed = std::any_of(found.begin(), found.end(), [&](const FormMatch& other) {
      return other.exact && !match.exact && SameSlot(match, other);
    });
    const bool repeated = std::any_of(matches.begin(), matches.end(), [&](const FormMatch& other) {
      return SameSlot(match, other);
    });
    if (!shadowed && !repeated) matches.push_back(match);
  }
  // Exact matches come first, then matches are ordered by verb; inexact ones are also ordered by
  // spelling. The sort is stable, so within one group the tense and person order from
  // SearchedForms is kept.
  std::stable_sort(matches.begin(), matches.end(), [](const FormMatch& a, const FormMatch& b) {
    if (a.exact != b.exact) return a.exact;
    if (a.infinitive != b.infinitive) return VerbOrder(a.infinitive, b.infinitive);
    if (!a.exact && a.form != b.form) return a.form < b.form;
    return false;
  });
  return matches;
}

// Consecutive matches with the same exactness, verb and spelling share one line, and a tense is
// written again only when it changes. For être présent je, suivre présent je and suivre présent
// tu, this gives "être: présent, je" and "suivre: présent, je, tu".
std::u16string DescribeMatches(const std::vector<FormMatch>& matches) {
  std::u16string exactLines, accentLines;
  const FormMatch* previous = nullptr;
  for (const FormMatch& match : matches) {
    std::u16string& text = match.exact ? exactLines : accentLines;
    // One line a verb; below the accents heading, one line a verb and spelling.
    const bool sameLine = previous && previous->exact == match.exact &&
                          previous->infinitive == match.infinitive && previous->form == match.form;
    if (!sameLine) {
      if (!text.empty()) text += u'\n';
      text += match.infinitive;
      if (!match.exact) text += u" (" + match.form + u")";
      text += u": ";
      text += ShortTenseName(match.tense);
    } else if (previous->tense != match.tense) {
      text += u"; ";
      text += ShortTenseName(match.tense);
    }
    const std::u16string_view pronoun = PersonPronoun(match.person, match.tense);
    if (!pronoun.empty()) {
      text += u", ";
      text += pronoun;
    }
    // An agreed participle names its agreement, and the masculine singular too beside it.
    const bool agreed = std::any_of(matches.begin(), matches.end(), [&](const FormMatch& other) {
      return other.exact == match.exact && other.infinitive == match.infinitive &&
             other.form == match.form && other.tense == match.tense &&
             other.agreement != FormAgreement::MasculineSingular;
    });
    // `agreed` also counts the match itself. A feminine or plural match therefore always names its
    // agreement, while a masculine singular match names it only when an agreed sibling of the same
    // spelling exists.
    if (match.tense == Tense::PastParticiple && agreed) {
      text += u", ";
      text += AgreementName(match.agreement);
    }
    previous = &match;
  }
  // A non-empty result ends with a newline. The heading for accents is preceded by a blank line
  // only when there are exact lines above it. An empty list of matches gives an empty string.
  std::u16string text = exactLines;
  if (!text.empty()) text += u'\n';
  if (!accentLines.empty()) {
    if (!text.empty()) text += u'\n';
    text += u"Sans tenir compte des accents :\n" + accentLines + u'\n';
  }
  return text;
}

}  // namespace verbatelle
