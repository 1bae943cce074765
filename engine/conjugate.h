// The public face of the conjugation engine.
//
// Conjugate(infinitive, tense, person, sense) returns the answer string: empty when there is
// no form, otherwise the accepted forms separated by "/", each possibly led by "?" (a variant)
// or "!" (a rare or archaic form). Compound tenses join auxiliary and participle with one blank
// and the "être" and "avoir" versions with "|".
//
// Tense codes: 0 présent, 2 imparfait, 4 passé simple, 6 futur, 8 subjonctif présent,
// 10 imparfait du subjonctif, 12 conditionnel présent, 14 impératif présent; the odd code
// above each is its compound tense (15 is the impératif passé); 16 and 17 the infinitives,
// 18 and 19 the participles, 20 and 21 the gérondifs (named only).
// Person codes: 0 je, 1 tu, 2 il, 3 nous, 4 vous, 5 ils; for 14 and 15: 0 tu, 1 nous, 2 vous.
//
// Every function here is pure and reentrant: it may be called from several threads at once.
#pragma once

#include <string>
#include <string_view>

namespace verbatelle {

std::u16string Conjugate(std::u16string_view infinitive, int tense, int person, bool sense);

// The display names of the tense and person tables; empty outside them.
std::u16string_view TenseName(int tense);
std::u16string_view PersonName(int person, int tense);
std::u16string_view PersonPronoun(int person, int tense);

// Conjugation group 1, 2 or 3.
int VerbGroup(std::u16string_view infinitive, bool sense);

bool IsImpersonal(std::u16string_view infinitive);
bool IsVowel(char16_t letter);
bool IsCompoundTense(int tense);

// The auxiliary of a verb's compound tenses: "avoir", "être", or both.
enum class Auxiliary { Avoir, Etre, Both };
Auxiliary AuxiliaryOf(std::u16string_view infinitive);

// UTF-8 at the edges. FromUtf8 returns false (and leaves `out` unspecified) on invalid UTF-8.
std::string ToUtf8(std::u16string_view text);
bool FromUtf8(std::string_view text, std::u16string& out);
std::string ConjugateUtf8(std::string_view infinitive, int tense, int person, bool sense);

}  // namespace verbatelle
