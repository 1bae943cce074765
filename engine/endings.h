// Personal endings and the -er stem alternations shared by several tenses.
#pragma once

#include <string>
#include <string_view>

namespace verbatelle {

// Présent endings. Kind 1: e es e ons ez ent (aimer); kind 2: s s t ssons ssez ssent (finir);
// kind 3: s s t ons ez ent. A person or kind out of range gives the bare stem.
std::u16string AddPresentEnding(std::u16string_view stem, int P, int kind);

// Futur endings (ai as a ons ez ont), or the conditionnel's (ais ais ait ions iez aient) when
// tense is Tense::Conditional.
std::u16string AddFutureEnding(std::u16string_view stem, int P, int tense);

// Passé simple on a thematic vowel: aimai aimas aima aimâmes aimâtes aimèrent; finis finit
// finîmes; crûmes.
std::u16string AddSimplePastEnding(std::u16string_view stem, char16_t vowel, int P);

// Imparfait du subjonctif on a thematic vowel: aimasse aimât aimassions; voulût.
std::u16string AddImperfectSubjunctiveEnding(std::u16string_view stem, char16_t vowel, int P);

// Subjonctif présent: e es e ions iez ent.
std::u16string AddSubjunctiveEnding(std::u16string_view stem, int P);

// a → â, e → ê, i → î, u → û; anything else unchanged.
char16_t Circumflex(char16_t letter);

// "lever" → lève, "céder" → cède: an e (or, when `acute`, an é) before the infinitive's last
// consonant becomes è. W is the stem or the infinitive itself; the letter changed is the fourth
// from the end of V. "vexer", "grasseyer", the loanwords "briefer", "débriefer",
// "interviewer" and those with a double e ("speeder", "geeker") keep their e. Returns whether
// W changed.
bool GraveBeforeConsonant(std::u16string& W, std::u16string_view V, bool acute);

// "sevrer" → sèvre, "célébrer" → célèbre, "régler" → règle, "sécher" → sèche,
// "léguer" → lègue: an e or é before a consonant and l or r, or before ch, gn, gu, qu, becomes
// è. S is the working stem (V without its last two letters); "penser", "tenter", "dégenrer"
// and the verbs in -ncer keep their e. Returns whether S changed.
bool GraveBeforeCluster(std::u16string& S, std::u16string_view V);

// Verbs in -eter and -eler that double their consonant before a mute e ("jeter" → jette,
// "appeler" → appelle; others such as "feuilleter", "épeler" also accept the è spelling as a
// variant). False for the verbs that only take è: "acheter", "geler", "modeler" and the like.
bool DoublesTheT(std::u16string_view V);
bool DoublesTheL(std::u16string_view V);

}  // namespace verbatelle
