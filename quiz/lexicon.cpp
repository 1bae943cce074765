/*
 * Looks up infinitives in a verb table built into the program and normalises typed words for
 * comparison. Lookups use binary search, so the table must be sorted by infinitive in code-unit
 * order. FindLexiconVerb tries the exact spelling first, then an index of 1990 spellings built on
 * first use, then the -soir to -seoir rewrite. NormaliseVerbInput and FoldAccents share
 * SmallLetter, which lowercases only ASCII and the Latin-1 capitals plus Œ and Ÿ.
 */
#include "lexicon.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace verbatelle {

// Written at build time from quiz/lexicon/verbs.tsv by quiz/lexicon/embed.cmake.
extern const LexiconVerb kLexiconVerbs[];
extern const std::size_t kLexiconVerbCount;

namespace {

// Binary search over the table. It finds only the exact spelling, with no case or accent folding.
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
  // The index is built on first call and then shared. Pairs sort by spelling, then by table
  // position, so lower_bound finds the first verb sharing a reformed spelling.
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

char16_t SmallLetter(char16_t letter) {
  if (letter >= u'A' && letter <= u'Z') return letter + (u'a' - u'A');
  // The Latin-1 capitals À through Þ sit 0x20 below their small letters; × falls in that range but
  // is a sign, not a letter. Œ and Ÿ lie outside the block and are mapped separately.
  if (letter >= u'À' && letter <= u'Þ' && letter != u'×') return letter + (u'à' - u'À');
  if (letter == u'Œ') return u'œ';
  if (letter == u'Ÿ') return u'ÿ';
  return letter;
}

bool IsBlank(char16_t letter) {
  // The no-break space counts as blank, so text pasted with one still trims.
  return letter == u' ' || letter == u'\t' || letter == u'\n' || letter == u'\r' ||
         letter == u'\v' || letter == u'\f' || letter == u'\u00A0';
}

}  // namespace

std::span<const LexiconVerb> LexiconVerbs() { return {kLexiconVerbs, kLexiconVerbCount}; }

const LexiconVerb* FindLexiconVerb(std::u16string_view infinitive) {
  if (const LexiconVerb* verb = FindExactly(infinitive)) return verb;
  const auto& reformed = ReformedSpellings();
  const auto found = std::lower_bound(
      reformed.begin(), reformed.end(), infinitive,
      [](const auto& pair, std::u16string_view word) { return pair.first < word; });
  // Reached only when the exact spelling failed, for example "connaitre" finding the entry for
  // "connaître".
  if (found != reformed.end() && found->first == infinitive) return found->second;
  // asseoir, rasseoir, surseoir: assoir, rassoir, sursoir.
  if (infinitive.size() > 4 && infinitive.ends_with(u"soir")) {
    // For "assoir", size 6 minus 3 keeps "ass", and adding "eoir" gives "asseoir". The size check
    // leaves at least one letter before "soir".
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

std::u16string NormaliseVerbInput(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::u16string word(text);
  // Inner blanks are kept; only the ends are trimmed.
  for (char16_t& letter : word) letter = SmallLetter(letter);
  return word;
}

std::u16string FoldAccents(std::u16string_view text) {
  std::u16string folded;
  folded.reserve(text.size());
  for (char16_t letter : text) {
    switch (SmallLetter(letter)) {
      case u'à': case u'â': case u'ä': case u'á': case u'ã': case u'å': folded += u'a'; break;
      case u'é': case u'è': case u'ê': case u'ë': folded += u'e'; break;
      case u'î': case u'ï': case u'í': case u'ì': folded += u'i'; break;
      case u'ô': case u'ö': case u'ó': case u'ò': case u'õ': folded += u'o'; break;
      case u'ù': case u'û': case u'ü': case u'ú': folded += u'u'; break;
      case u'ÿ': folded += u'y'; break;
      case u'ç': folded += u'c'; break;
      case u'ñ': folded += u'n'; break;
      // The ligatures widen to two letters, so the result can be longer than the input and the
      // reserve is only a first guess. For example, "Œuvrer" folds to "oeuvrer".
      case u'œ': folded += u"oe"; break;
      case u'æ': folded += u"ae"; break;
      default: folded += SmallLetter(letter);
    }
  }
  return folded;
}

}  // namespace verbatelle
