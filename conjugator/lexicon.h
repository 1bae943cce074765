// The French verbs people may ask for, from Grammalecte's dictionary (conjugator/lexicon/verbs.tsv,
// MPL-2.0, see conjugator/lexicon/NOTICE), compiled into the program as one sorted array.
//
// The engine conjugates any infinitive by its rules; the lexicon tells which infinitives are
// French verbs, which exist only as pronominal verbs (se souvenir) and the auxiliary the
// dictionary gives.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

enum class PronominalUse {
  No,        // marcher
  Possible,  // laver, se laver
  Only,      // se souvenir, s'enfuir, s'entre-tuer
};

// The auxiliary the dictionary gives; many verbs are not marked (Unknown).
enum class LexiconAuxiliary { Avoir, Etre, Both, Unknown };

struct LexiconVerb {
  std::u16string_view infinitive;
  PronominalUse pronominal = PronominalUse::No;
  LexiconAuxiliary auxiliary = LexiconAuxiliary::Unknown;
};

// Every verb of the lexicon, sorted by infinitive (UTF-16 code units), each once.
std::span<const LexiconVerb> LexiconVerbs();
// Their infinitives without accents, in the same order: folded once, for searches at each key.
const std::vector<std::u16string>& FoldedLexiconInfinitives();

// The lexicon's entry for an infinitive in lower case, in the traditional spelling or in the
// spelling of 1990 (connaitre, bruler for connaître, brûler; assoir for asseoir); nullptr when
// the lexicon does not know it.
const LexiconVerb* FindLexiconVerb(std::u16string_view infinitive);
bool IsKnownVerb(std::u16string_view infinitive);
bool IsPronominalOnly(std::u16string_view infinitive);

}  // namespace verbatelle
