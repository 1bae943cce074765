// A verb as people ask for it: the way a dictionary writes it ("se taire", "s'asseoir",
// "s'en aller"), with capitals or blanks around it, or with its accents left out ("etre"). A
// look-up window and the command line share it: the verb found, how it was found, its table, and
// the nearest verbs while someone types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/conjugation_table.h"

namespace verbatelle {

// A verb asked for, once read: its infinitive and how it is to be written.
struct VerbEntry {
  std::u16string infinitive;  // as the lexicon writes it: "lever", "aller", "être"
  bool pronominal = false;    // asked with its reflexive pronoun: "se lever"
  bool withEn = false;        // with "en" after the pronoun: "s'en aller"
  bool operator==(const VerbEntry&) const = default;
};

// What became of the word asked for.
enum class LookUpResult {
  Found,           // a verb of the lexicon, capitals and blanks aside
  FoundByAccents,  // the one verb of the lexicon that differs from it only by accents: "etre"
  NotPronominal,   // a verb of the lexicon asked with a pronoun it never takes: "s'être"
  OnlyWithEn,      // a verb whose only pronominal use takes "en": "s'aller" (s'en aller)
  Unknown,         // no verb of the lexicon; nothing but blanks gives Unknown too
};

struct VerbLookUp {
  LookUpResult result = LookUpResult::Unknown;
  VerbEntry entry;  // the infinitive found (or, for Unknown, the word as read, pronoun apart)
};

// The word read as a verb: blanks around it and capitals dropped, a leading "se ", "s'" or
// "s'en " (with either apostrophe) taken as the reflexive pronoun, then the infinitive looked up
// in the lexicon, in its own spelling, the spelling of 1990, or accents aside when that names one
// verb only.
VerbLookUp LookUpVerb(std::u16string_view typed);

// Whether a verb of the lexicon has a pronominal use (se lever, se souvenir); with `withEn`,
// one with "en" (s'en aller, s'en falloir). A verb outside the lexicon is given the benefit of
// the doubt.
bool TakesReflexivePronoun(std::u16string_view infinitive, bool withEn);

// How the table writes the entry: as a pronominal verb (with "en") or as the lexicon has it.
Reflexive ReflexiveOf(const VerbEntry& entry);

// The entry as a dictionary writes it: "lever", "se lever", "s'asseoir", "s'en aller".
std::u16string EntryName(const VerbEntry& entry);

// The whole table of the entry, every tense with its pronouns, as the command line prints it.
std::vector<TenseRows> EntryTable(const VerbEntry& entry, bool sense = true);

// The nearest verbs to a word that is not one (SuggestVerbs), named with the pronoun it was asked
// with: "se lveer" → "se lever", "s'élever"...
std::vector<std::u16string> SuggestEntries(std::u16string_view typed, std::size_t count);

// The verbs a search box offers while someone types: the verbs of the lexicon whose infinitive
// starts with the typed letters, accents and capitals aside, shortest first, then in
// alphabetical order; when fewer than `count` do, the nearest verbs to the word (SuggestVerbs). A
// typed pronoun is kept: "se l" → "se lamenter", "se laver"... Names as EntryName writes them.
std::vector<std::u16string> NearestVerbs(std::u16string_view typed, std::size_t count = 10);

}  // namespace verbatelle
