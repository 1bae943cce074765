// The conjugation of one verb as a table for people: French tense names, one row per person with
// its pronoun ("j'" before a vowel or a mute h, "que je", "qu'il"), alternatives joined with
// "ou", variants and rare forms marked in words. The command line prints it; a screen can show
// one tense of it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"

namespace verbatelle {

// One form as a reader sees it after the pronoun, with its mark: "paie", "plait" (Variant),
// "suis montés", "ai monté".
struct TableForm {
  std::u16string text;
  Mark mark = Mark::None;
  bool operator==(const TableForm&) const = default;
};

struct TableRow {
  int person = 0;          // the tense's own person code
  std::u16string pronoun;  // "je", "que je", "qu'il"; empty in the impératif and participles;
                           // with the reflexive pronoun: "je me", "il s'", "se" (participe
                           // présent)
  std::u16string answer;   // the engine's answer string, as Conjugate gives it
  std::vector<TableForm> forms;  // none when there is no form; "souviens-toi" in the impératif
                                 // of a pronominal verb
  std::u16string line;           // "je paie ou paye", "finis (tu)", "je —"
};

struct TenseRows {
  int tense = 0;
  std::u16string_view name;  // "Présent de l'indicatif"
  std::vector<TableRow> rows;
  bool hasForms = false;  // false when no row has a form: the tense says "(aucune forme)"
};

// The tenses of the table, in reading order: the engine's TableTenses, with the infinitif passé
// that grammar tables print before the participles.
std::span<const int> ConjugationTableTenses();

// Which verbs the table writes as pronominal verbs, with their reflexive pronoun ("je me
// souviens", "nous nous sommes souvenus", "souviens-toi", "se souvenant") and "être" in the
// compound tenses: those the lexicon knows only as pronominal (se souvenir, s'enfuir), or any
// verb (se laver), or any verb with "en" after the pronoun (s'en aller: je m'en vais, je m'en
// suis allé, va-t'en, allons-nous-en). The rows' answer stays the engine's, without the pronoun.
enum class Reflexive { OnlyPronominalVerbs, Always, AlwaysWithEn };

// Whether the table writes this verb as a pronominal verb.
bool IsWrittenPronominal(std::u16string_view infinitive, Reflexive reflexive);

// The verb as the table's heading names it: "aimer", "se souvenir", "s'enfuir".
std::u16string TableHeading(std::u16string_view infinitive,
                            Reflexive reflexive = Reflexive::OnlyPronominalVerbs);

// One tense's rows for a verb. The participe passé has two rows, as grammar tables print it: the
// participle with its agreed forms ("reçu, reçue, reçus, reçues"; "été (invariable)") and the
// participe passé composé ("ayant reçu", "étant allé", "s'étant souvenu"). The infinitif passé
// (Tense::PastInfinitive) has one row: "avoir reçu", "être allé", "s'être souvenu".
TenseRows ConjugationRows(std::u16string_view infinitive, int tense, bool sense,
                          Reflexive reflexive = Reflexive::OnlyPronominalVerbs);

// A participle's four forms: masculine and feminine singular, masculine and feminine plural:
// "reçu" → reçu, reçue, reçus, reçues; "dû" → dû, due, dus, dues; "pris" → pris, prise, pris,
// prises; "dissous" → dissous, dissoute, dissous, dissoutes.
struct ParticipleForms {
  std::u16string masculine, feminine, masculinePlural, femininePlural;
};
ParticipleForms AgreeParticiple(std::u16string_view participle);

// Verbs whose participe passé never agrees: "été", "pu", "ri", "plu", "nui", "suffi", "menti",
// and the impersonal verbs' ("fallu", "neigé") but "concerné", "grêlé", "verglacé", "ensuivi".
bool HasInvariableParticiple(std::u16string_view infinitive);

// Every tense of ConjugationTableTenses, in order.
std::vector<TenseRows> ConjugationTable(std::u16string_view infinitive, bool sense,
                                        Reflexive reflexive = Reflexive::OnlyPronominalVerbs);

// Verbs whose h is aspirate take no elision: "je hais", "je hurle" (but "j'habite").
bool HasAspirateH(std::u16string_view infinitive);

// The answer string with the participle of its "être" version agreed with a plural subject, as
// grammars print it: "sommes allé" → "sommes allés", "sommes monté|avons monté" → "sommes
// montés|avons monté". Other answers come back unchanged.
std::u16string AgreedAnswer(std::u16string_view answer, int tense, int person);

// One answer string in words, after the pronoun: "je paie ou paye", "il plaît ou plait
// (orthographe rectifiée)", "je suis monté ou j'ai monté"; a variant of another kind reads
// "(variante)". `pronoun` may be empty (impératif, participles)
// or "que je", "qu'il"... `aspirateH` is true for a verb whose h takes no elision ("haïr").
std::u16string DescribeAnswer(std::u16string_view pronoun, std::u16string_view answer,
                              bool aspirateH = false);

}  // namespace verbatelle
