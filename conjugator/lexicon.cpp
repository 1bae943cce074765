/*
 * The lexicon is the build-time array viewed as a span. FindExactly searches it by binary search,
 * so the array must stay sorted by code units. FindLexiconVerb first looks up the infinitive as
 * given, then its traditional spelling. IsKnownVerb and IsPronominalOnly both go through that
 * lookup. FoldedLexiconInfinitives builds its folded copies lazily, once, at the same indices as
 * LexiconVerbs.
 */
#include "conjugator/lexicon.h"

#include <algorithm>

#include "conjugator/text.h"
#include "engine/reform.h"

namespace verbatelle {

// Written at build time from conjugator/lexicon/verbs.tsv by conjugator/lexicon/embed.cmake.
extern const LexiconVerb kLexiconVerbs[];
extern const std::size_t kLexiconVerbCount;

namespace {

const LexiconVerb* FindExactly(std::u16string_view infinitive) {
  const auto verbs = LexiconVerbs();
  // lower_bound returns the first entry not below the word, so an equality check must confirm it.
  const auto found = std::lower_bound(
      verbs.begin(), verbs.end(), infinitive,
      [](const LexiconVerb& verb, std::u16string_view word) { return verb.infinitive < word; });
  return found != verbs.end() && found->infinitive == infinitive ? &*found : nullptr;
}

}  // namespace

std::span<const LexiconVerb> LexiconVerbs() { return {kLexiconVerbs, kLexiconVerbCount}; }

const std::vector<std::u16string>& FoldedLexiconInfinitives() {
  // The function-local static is initialised on the first call only. The language makes that
  // initialisation run once, even when several threads call at the same time.
  static const std::vector<std::u16string> folded = [] {
    std::vector<std::u16string> all;
    all.reserve(kLexiconVerbCount);
    for (const LexiconVerb& verb : LexiconVerbs()) all.push_back(FoldAccents(verb.infinitive));
    return all;
  }();
  return folded;
}

const LexiconVerb* FindLexiconVerb(std::u16string_view infinitive) {
  if (const LexiconVerb* verb = FindExactly(infinitive)) return verb;
  // connaitre, bruler, greloter, assoir: the spelling of 1990, read as the engine reads it.
  const std::u16string_view traditional = TraditionalInfinitive(infinitive);
  // When TraditionalInfinitive returns the input unchanged, a second search would only repeat the
  // first.
  return traditional == infinitive ? nullptr : FindExactly(traditional);
}

bool IsKnownVerb(std::u16string_view infinitive) { return FindLexiconVerb(infinitive) != nullptr; }

bool IsPronominalOnly(std::u16string_view infinitive) {
  const LexiconVerb* verb = FindLexiconVerb(infinitive);
  return verb != nullptr && verb->pronominal == PronominalUse::Only;
}

}  // namespace verbatelle
