// The verbs of the lexicon nearest to a word that is not one of them: "manjer" → "manger".
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace verbatelle {

inline constexpr std::size_t SuggestionCount = 5;

// Up to `count` infinitives of the lexicon, nearest first. Capitals, blanks around the word and
// accents are forgiven ("Ecrire" → "écrire"); a letter written for one that sounds alike (j
// for g, k for c) costs half another slip, a doubled letter written once or a single letter
// twice ("aprendre" → "apprendre") a quarter. A short word allows one slip, a longer one two,
// a word of nine letters or more three. Views into the lexicon, which lives as long as the
// program.
std::vector<std::u16string_view> SuggestVerbs(std::u16string_view word,
                                              std::size_t count = SuggestionCount);

// The cost of turning `typed` into `wanted`, both already folded (FoldAccents): 4 for a letter
// added, dropped, replaced or two letters swapped, 2 for a letter replaced by one that sounds
// alike, 1 for a letter doubled or undoubled.
int SlipCost(std::u16string_view typed, std::u16string_view wanted);

}  // namespace verbatelle
