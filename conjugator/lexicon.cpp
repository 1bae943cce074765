#include "conjugator/lexicon.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace verbatelle {

// Written at build time from conjugator/lexicon/verbs.tsv by conjugator/lexicon/embed.cmake.
extern const LexiconVerb kLexiconVerbs[];
extern const std::size_t kLexiconVerbCount;

namespace {

const LexiconVerb* FindExactly(std::u16string_view infinitive) {
  const auto verbs = LexiconVerbs();
  const auto found = std::lower_bound(
      verbs.begin(), verbs.end(), infinitive,
      [](const LexiconVerb& verb, std::u16string_view word) { return verb.infinitive < word; });
  return found != verbs.end() && found->infinitive == infinitive ? &*found : nullptr;
}

// The spelling of 1990 drops the circumflex of i and u: connaître → connaitre, brûler → bruler.
std::u16string WithoutCircumflexOnIAndU(std::u16string_view word) {
  std::u16string plain(word);
  for (char16_t& letter : plain) {
    if (letter == u'î') letter = u'i';
    if (letter == u'û') letter = u'u';
  }
  return plain;
}

// Every verb written with î or û, under its spelling of 1990, sorted by that spelling.
const std::vector<std::pair<std::u16string, const LexiconVerb*>>& ReformedSpellings() {
  static const auto index = [] {
    std::vector<std::pair<std::u16string, const LexiconVerb*>> pairs;
    for (const LexiconVerb& verb : LexiconVerbs()) {
      if (verb.infinitive.find_first_of(u"îû") != std::u16string_view::npos)
        pairs.emplace_back(WithoutCircumflexOnIAndU(verb.infinitive), &verb);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  }();
  return index;
}

}  // namespace

std::span<const LexiconVerb> LexiconVerbs() { return {kLexiconVerbs, kLexiconVerbCount}; }

const LexiconVerb* FindLexiconVerb(std::u16string_view infinitive) {
  if (const LexiconVerb* verb = FindExactly(infinitive)) return verb;
  const auto& reformed = ReformedSpellings();
  const auto found = std::lower_bound(
      reformed.begin(), reformed.end(), infinitive,
      [](const auto& pair, std::u16string_view word) { return pair.first < word; });
  if (found != reformed.end() && found->first == infinitive) return found->second;
  // asseoir, rasseoir, surseoir: assoir, rassoir, sursoir.
  if (infinitive.size() > 4 && infinitive.ends_with(u"soir")) {
    std::u16string traditional(infinitive.substr(0, infinitive.size() - 3));
    traditional += u"eoir";
    return FindExactly(traditional);
  }
  return nullptr;
}

bool IsKnownVerb(std::u16string_view infinitive) { return FindLexiconVerb(infinitive) != nullptr; }

bool IsPronominalOnly(std::u16string_view infinitive) {
  const LexiconVerb* verb = FindLexiconVerb(infinitive);
  return verb != nullptr && verb->pronominal == PronominalUse::Only;
}

}  // namespace verbatelle
