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

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

// The tense codes. The even codes 0 to 14 are the simple tenses, the odd code above each is its
// compound tense, 16 to 21 are the infinitives, participles and gérondifs.
namespace Tense {
inline constexpr int Present = 0;                 // présent de l'indicatif
inline constexpr int PresentPerfect = 1;          // passé composé
inline constexpr int Imperfect = 2;               // imparfait de l'indicatif
inline constexpr int Pluperfect = 3;              // plus-que-parfait de l'indicatif
inline constexpr int SimplePast = 4;              // passé simple
inline constexpr int PastAnterior = 5;            // passé antérieur
inline constexpr int Future = 6;                  // futur simple
inline constexpr int FuturePerfect = 7;           // futur antérieur
inline constexpr int Subjunctive = 8;             // subjonctif présent
inline constexpr int PastSubjunctive = 9;         // passé du subjonctif
inline constexpr int ImperfectSubjunctive = 10;   // imparfait du subjonctif
inline constexpr int PluperfectSubjunctive = 11;  // plus-que-parfait du subjonctif
inline constexpr int Conditional = 12;            // conditionnel présent
inline constexpr int PastConditional = 13;        // conditionnel passé
inline constexpr int Imperative = 14;             // impératif présent
inline constexpr int PastImperative = 15;         // impératif passé
inline constexpr int Infinitive = 16;             // infinitif présent (named only)
inline constexpr int PastInfinitive = 17;         // infinitif passé (named only)
inline constexpr int PresentParticiple = 18;      // participe présent
inline constexpr int PastParticiple = 19;         // participe passé
inline constexpr int Gerund = 20;                 // gérondif présent (named only)
inline constexpr int PastGerund = 21;             // gérondif passé (named only)
inline constexpr int Last = PastGerund;
}  // namespace Tense

// The person codes of every tense with persons but the impératif, whose codes 0, 1 and 2 stand
// for tu, nous and vous (PersonOfImperative maps them).
namespace Person {
inline constexpr int Je = 0;
inline constexpr int Tu = 1;
inline constexpr int Il = 2;
inline constexpr int Nous = 3;
inline constexpr int Vous = 4;
inline constexpr int Ils = 5;
}  // namespace Person

// The eight simple tenses with persons, in code order: présent, imparfait, passé simple, futur,
// subjonctif présent, imparfait du subjonctif, conditionnel présent, impératif présent.
// clang-format off
inline constexpr std::array<int, 8> SimpleTenses = {
    Tense::Present,     Tense::Imperfect,           Tense::SimplePast,  Tense::Future,
    Tense::Subjunctive, Tense::ImperfectSubjunctive, Tense::Conditional, Tense::Imperative,
};
// clang-format on

// Every tense with forms in the order a grammar's table reads them: the indicatif, the
// conditionnel, the subjonctif, the impératif, each simple tense before its compound tense,
// then the two participles.
// clang-format off
inline constexpr std::array<int, 18> TableTenses = {
    Tense::Present,         Tense::PresentPerfect,       Tense::Imperfect,
    Tense::Pluperfect,      Tense::SimplePast,           Tense::PastAnterior,
    Tense::Future,          Tense::FuturePerfect,        Tense::Conditional,
    Tense::PastConditional, Tense::Subjunctive,          Tense::PastSubjunctive,
    Tense::ImperfectSubjunctive, Tense::PluperfectSubjunctive, Tense::Imperative,
    Tense::PastImperative,  Tense::PresentParticiple,    Tense::PastParticiple,
};
// clang-format on

// How many person codes a tense takes: 6, 3 for the two impératifs, 1 for the participles (whose
// person code is ignored), 0 for the codes that give no form.
int PersonCount(int tense);
// Whether the engine can give a form for this person of this tense.
bool PersonInRange(int tense, int person);
// The impératif's person code 0, 1, 2 as the person it addresses (Tu, Nous, Vous); -1 outside.
int PersonOfImperative(int person);
// The codes that can give forms: 0 to 15, 18 and 19.
bool HasForms(int tense);
// The eight simple tenses with persons: the even codes 0 to 14.
bool IsSimpleTense(int tense);
// The participe présent and the participe passé.
bool IsParticiple(int tense);
// The impératif présent and the impératif passé: three persons, no subject pronoun.
bool IsImperative(int tense);
// The four tenses of the subjonctif: présent, passé, imparfait and plus-que-parfait.
bool IsSubjunctive(int tense);
// Every tense built as auxiliary + participle: the odd codes 1 to 15. IsCompoundTense, below,
// leaves out the impératif passé, which the rules on the auxiliary and the defective verbs
// treat as a tense of its own.
bool IsBuiltOnAuxiliary(int tense);

std::u16string Conjugate(std::u16string_view infinitive, int tense, int person, bool sense);

// Every person of a tense at once: element p is Conjugate(infinitive, tense, p, sense), for p
// from 0 to PersonCount(tense) - 1 (one element for a participle, none for a code without
// forms). The infinitive is read once for them all, which makes a whole tense quicker than its
// persons one by one.
#define VERBATELLE_HAS_CONJUGATE_TENSE 1
std::vector<std::u16string> ConjugateTense(std::u16string_view infinitive, int tense, bool sense);

// The display names of the tense and person tables; empty outside them.
std::u16string_view TenseName(int tense);
std::u16string_view PersonName(int person, int tense);
std::u16string_view PersonPronoun(int person, int tense);
// A name of those tables as it reads mid-sentence, its capital made small: "futur simple",
// "première personne du singulier". No name starts with an accented capital.
std::u16string InSentence(std::u16string_view name);

// Conjugation group 1, 2 or 3.
int VerbGroup(std::u16string_view infinitive, bool sense);

bool IsImpersonal(std::u16string_view infinitive);
// Whether the sense flag changes any answer of this verb: "fleurir" (florissait, of a city),
// "ressortir" (ressortissait, of a court) and the verbs in -saillir (saillait, of a stallion).
bool HasSecondSense(std::u16string_view infinitive);
bool IsVowel(char16_t letter);
// The compound tenses as the defective-verb filter and the auxiliary rules count them: the odd
// codes 1 to 13, not the impératif passé (see IsBuiltOnAuxiliary).
bool IsCompoundTense(int tense);

// The auxiliary of a verb's compound tenses: "avoir", "être", or both.
enum class Auxiliary { Avoir, Etre, Both };
Auxiliary AuxiliaryOf(std::u16string_view infinitive);
// The auxiliary in one sense: "ressortir" in its second sense (ressortir à) takes "avoir" alone.
Auxiliary AuxiliaryOf(std::u16string_view infinitive, bool sense);

// UTF-8 at the edges. FromUtf8 returns false (and leaves `out` unspecified) on invalid UTF-8;
// a lone surrogate is written as U+FFFD.
std::string ToUtf8(std::u16string_view text);
// The one encoder behind ToUtf8, for callers that fill their own buffer: writes `text` at `out`,
// which has room for kUtf8BytesPerUnit * text.size() bytes, and returns the end.
inline constexpr std::size_t kUtf8BytesPerUnit = 3;  // a surrogate pair takes 4 bytes for 2 units
char* WriteUtf8(std::u16string_view text, char* out);
bool FromUtf8(std::string_view text, std::u16string& out);
std::string ConjugateUtf8(std::string_view infinitive, int tense, int person, bool sense);

}  // namespace verbatelle
