// The conjugation of one verb as a table for people: headings, pronouns, alternatives in words.
#pragma once

#include <string>
#include <string_view>

namespace verbatelle {

// Every tense with forms, French tense names as headings, one line per person with its pronoun
// ("j'" before a vowel or a mute h), alternatives joined with "ou", variants and rare forms
// marked in words. A tense without any form says so rather than disappearing.
std::u16string ConjugationTable(std::u16string_view infinitive, bool sense);

// One answer string in words, after the pronoun: "je paie ou paye", "il plaît ou plait
// (variante)", "je suis monté ou j'ai monté". `pronoun` may be empty (impératif, participles)
// or "que je", "qu'il"... `aspirateH` is true for a verb whose h takes no elision ("haïr").
std::u16string DescribeAnswer(std::u16string_view pronoun, std::u16string_view answer,
                              bool aspirateH = false);

}  // namespace verbatelle
