// Pronominal verbs as people read them: "je me souviens", "il s'est enfui", "souviens-toi",
// "se souvenant". The engine's answers stay without the pronoun; these functions give the
// pronominal verb's answer and the pronouns a table writes around it.
#pragma once

#include <string>
#include <string_view>

namespace verbatelle {

// The pronominal verb's answer string for one request: a simple tense or a participle as
// Conjugate gives it; a compound tense with "être" (se laver: "suis lavé", never "ai lavé"), as a
// rare form when the verb's own compound form is rare; no impératif passé; empty wherever the
// verb has no form.
std::u16string PronominalAnswer(std::u16string_view infinitive, int tense, int person, bool sense);

// The reflexive pronoun of a person code of the tenses with six persons (je..ils): me, te, se,
// nous, vous, se; "m'", "t'", "s'" before a word that starts with a vowel or a mute h.
std::u16string ReflexivePronoun(int person, std::u16string_view nextWord, bool aspirateH);
// The same with "en" after it when `withEn`: "m'en", "t'en", "nous en" (s'en aller: je m'en vais).
std::u16string ReflexivePronoun(int person, std::u16string_view nextWord, bool aspirateH,
                                bool withEn);
// The pronoun before a word, as it is written: "me souviens", "m'enfuis", "m'en vais".
std::u16string WithReflexivePronoun(std::u16string_view pronoun, std::u16string_view word);

// The impératif's pronoun after the verb, for its person code 0, 1, 2: "-toi", "-nous", "-vous";
// with "en": "-t'en", "-nous-en", "-vous-en".
std::u16string_view ImperativeReflexivePronoun(int person, bool withEn = false);

// Every form of an impératif answer followed by its pronoun, marks kept: "paie/paye" →
// "paie-toi/paye-toi"; with "en": "va" → "va-t'en".
std::u16string WithImperativePronoun(std::u16string_view answer, int person, bool withEn = false);

// The infinitive named with its pronoun: "se souvenir", "s'enfuir", "s'habiller", "se haïr";
// with "en": "s'en aller".
std::u16string PronominalInfinitive(std::u16string_view infinitive, bool aspirateH,
                                    bool withEn = false);

// Pronominal verbs whose participle stays invariable in a table: those whose « se » is an
// indirect object (ils se sont plu, ils se sont succédé, nous nous sommes parlé), and
// s'arroger, which agrees only with a direct object placed before it (les droits qu'ils se sont
// arrogés), so never in a table.
bool HasInvariablePronominalParticiple(std::u16string_view infinitive);

// Pronominal verbs of that list whose « se » may also be the direct object, so that the participle
// agrees or not with the sense: elle s'est dit que… / elle s'est dite prête; ils se sont donné
// rendez-vous / elle s'est donnée à sa tâche; ils se sont écrit / la lettre s'est écrite. A table
// shows the participle invariable; an answer with no sentence around it is right either way.
bool PronominalParticipleMayAgree(std::u16string_view infinitive);

}  // namespace verbatelle
