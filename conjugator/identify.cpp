#include "conjugator/identify.h"

#include <algorithm>
#include <array>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "conjugator/lexicon.h"
#include "conjugator/text.h"

namespace verbatelle {

namespace {

// The tenses searched: the eight simple tenses, then the participles.
constexpr auto kSearchedTenses = [] {
  std::array<int, SimpleTenses.size() + 2> tenses{};
  std::copy(SimpleTenses.begin(), SimpleTenses.end(), tenses.begin());
  tenses[SimpleTenses.size()] = Tense::PresentParticiple;
  tenses[SimpleTenses.size() + 1] = Tense::PastParticiple;
  return tenses;
}();

// The form asked for among one slot's accepted forms: as it is, or else accents aside (one
// match a slot, so "mû/?mu" gives "mû" alone).
void AddIfMatching(std::vector<FormMatch>& matches, const std::u16string& wanted,
                   const std::u16string& foldedWanted, std::u16string_view infinitive,
                   int tense, int person, const std::vector<std::u16string>& accepted) {
  if (std::find(accepted.begin(), accepted.end(), wanted) != accepted.end()) {
    matches.push_back({infinitive, tense, person, true, wanted});
    return;
  }
  for (const std::u16string& candidate : accepted) {
    if (candidate.size() + 1 >= foldedWanted.size() && candidate.size() <= foldedWanted.size() + 1 &&
        FoldAccents(candidate) == foldedWanted) {
      matches.push_back({infinitive, tense, person, false, candidate});
      return;
    }
  }
}

// The verbs some of whose forms start with another letter than their infinitive: suis, fus,
// sois, serai; eu, eus, eût; vais, irai; and assavoir, whose impératif the engine takes whole
// from savoir (sache). Every other verb's forms start with its own first letter, accents
// aside, so a form need only be looked for among the verbs sharing it.
constexpr std::array<std::u16string_view, 4> kVerbsOfOtherInitials = {u"aller", u"assavoir",
                                                                       u"avoir", u"être"};

char16_t Initial(std::u16string_view word) {
  const std::u16string folded = FoldAccents(word.substr(0, 1));
  return folded.empty() ? u'\0' : folded[0];
}

// Alphabetical with accents aside (être before suivre), then by code unit.
bool VerbOrder(std::u16string_view a, std::u16string_view b) {
  const std::u16string foldedA = FoldAccents(a), foldedB = FoldAccents(b);
  return foldedA != foldedB ? foldedA < foldedB : a < b;
}

}  // namespace

std::u16string ShortTenseName(int tense) {
  std::u16string name = InSentence(TenseName(tense));
  constexpr std::u16string_view indicative = u" de l'indicatif";
  if (name.ends_with(indicative)) name.resize(name.size() - indicative.size());
  return name;
}

std::vector<FormMatch> IdentifyForm(std::u16string_view form) {
  const std::u16string wanted = NormaliseVerbInput(form);
  if (!IsWordOfLetters(wanted)) return {};
  const std::u16string foldedWanted = FoldAccents(wanted);
  std::vector<FormMatch> matches;
  const char16_t initial = foldedWanted[0];
  for (const LexiconVerb& verb : LexiconVerbs()) {
    const std::u16string_view infinitive = verb.infinitive;
    if (Initial(infinitive) != initial &&
        std::find(kVerbsOfOtherInitials.begin(), kVerbsOfOtherInitials.end(), infinitive) ==
            kVerbsOfOtherInitials.end())
      continue;
    AddIfMatching(matches, wanted, foldedWanted, infinitive, Tense::Infinitive, 0,
                  {std::u16string(infinitive)});
    for (int tense : kSearchedTenses) {
      for (int person = 0; person < PersonCount(tense); ++person) {
        AddIfMatching(matches, wanted, foldedWanted, infinitive, tense, person,
                      AcceptedForms(Conjugate(infinitive, tense, person, true)));
      }
    }
  }
  std::stable_sort(matches.begin(), matches.end(), [](const FormMatch& a, const FormMatch& b) {
    if (a.exact != b.exact) return a.exact;
    if (a.infinitive != b.infinitive) return VerbOrder(a.infinitive, b.infinitive);
    if (!a.exact && a.form != b.form) return a.form < b.form;
    return false;
  });
  return matches;
}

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
    previous = &match;
  }
  std::u16string text = exactLines;
  if (!text.empty()) text += u'\n';
  if (!accentLines.empty()) {
    if (!text.empty()) text += u'\n';
    text += u"Sans tenir compte des accents :\n" + accentLines + u'\n';
  }
  return text;
}

std::span<const std::u16string_view> VerbsOfOtherInitials() { return kVerbsOfOtherInitials; }

}  // namespace verbatelle
