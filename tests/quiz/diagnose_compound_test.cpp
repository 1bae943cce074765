// What went wrong in a compound tense's answer, with the real engine's forms: the auxiliary, its
// person and tense, the participle and its agreement, the blank, the reflexive pronoun.
#include <gtest/gtest.h>

#include "engine/conjugate.h"
#include "quiz/diagnose.h"
#include "tests/support/diagnosis_rows.h"

namespace verbatelle {
namespace {

// The rows take persons as plain ints, so each Person code gets a short int alias named after the
// subject pronoun.
constexpr int Je = Person::Je, Tu = Person::Tu, Il = Person::Il, Nous = Person::Nous,
              Vous = Person::Vous, Ils = Person::Ils;
// Most rows ask the passé composé, so it gets a short name; the other compound tenses are written
// out as Tense members.
constexpr int PC = Tense::PresentPerfect;

// The answer uses the auxiliary the verb does not take. The message names the right auxiliary and
// gives the asked tense's form, joining both genders with « ou » where a feminine participle is
// accepted too. For « enfuir » the message names « s'enfuir » and the right forms carry the
// reflexive pronoun.
TEST(DiagnoseCompoundTest, TheWrongAuxiliary) {
  // Each DiagnosisRow holds the infinitive, the asked tense and person, the typed answer, the
  // expected kind as a text key and the expected message; "none" always pairs with an empty
  // message.
  const DiagnosisRow rows[] = {
      {u"aller", PC, Il, u"a allé", u"auxiliary",
       u"« a allé » : « aller » se conjugue avec « être » ; au passé composé : « est allé »."},
      {u"venir", Tense::Pluperfect, Nous, u"avions venus", u"auxiliary",
       u"« avions venus » : « venir » se conjugue avec « être » ; au plus-que-parfait de "
       u"l'indicatif : « étions venus » ou « étions venues »."},
      {u"manger", PC, Je, u"suis mangé", u"auxiliary",
       u"« suis mangé » : « manger » se conjugue avec « avoir » ; au passé composé : « ai mangé "
       u"»."},
      {u"enfuir", PC, Je, u"ai enfui", u"auxiliary",
       u"« ai enfui » : « s'enfuir » se conjugue avec « être » ; au passé composé : « me suis "
       u"enfui » ou « me suis enfuie »."},
      // Both auxiliaries are right for "monter": nothing to say about the auxiliary.
      {u"monter", PC, Je, u"ai monté", u"none", u""},
  };
  // No PronominalAsking is passed here, unlike the last test of this file, which passes
  // PronounRequired.
  ExpectDiagnoses(rows);
}

// The auxiliary is the right verb but in another person or tense, so the whole answer is another
// slot's form. Other-person messages name only the owning person, while other-tense messages add
// the asked tense's right form.
TEST(DiagnoseCompoundTest, TheAuxiliaryInAnotherPersonOrTense) {
  // A simple form typed for a compound tense, the reverse, and a bare participle are all told as
  // another tense.
  const DiagnosisRow rows[] = {
      {u"manger", PC, Je, u"avais mangé", u"other-tense",
       u"« avais mangé » est au plus-que-parfait de l'indicatif ; au passé composé : « ai mangé "
       u"»."},
      {u"manger", PC, Je, u"as mangé", u"other-person", u"« as mangé » est la forme de « tu »."},
      {u"aller", PC, Je, u"sommes allées", u"other-person",
       u"« sommes allées » est la forme de « nous »."},
      {u"aller", Tense::FuturePerfect, Il, u"serait allé", u"other-tense",
       u"« serait allé » est au conditionnel passé ; au futur antérieur : « sera allé »."},
      // A simple form for a compound one, and the reverse.
      {u"aller", PC, Je, u"allais", u"other-tense",
       u"« allais » est à l'imparfait de l'indicatif ; au passé composé : « suis allé » ou "
       u"« suis allée »."},
      {u"manger", Tense::SimplePast, Je, u"ai mangé", u"other-tense",
       u"« ai mangé » est au passé composé ; au passé simple : « mangeai »."},
      {u"aller", PC, Je, u"allé", u"other-tense",
       u"« allé » est au participe passé ; au passé composé : « suis allé » ou « suis allée »."},
  };
  ExpectDiagnoses(rows);
}

// The auxiliary is right and the participle wrong, so the message gives the verb's participle and
// the whole corrected answer. An infinitive in the participle's place has its own wording.
TEST(DiagnoseCompoundTest, TheParticiple) {
  const DiagnosisRow rows[] = {
      {u"prendre", PC, Je, u"ai prendu", u"participle",
       u"« ai prendu » : le participe passé de « prendre » est « pris » → « ai pris »."},
      {u"mourir", PC, Il, u"est mouru", u"participle",
       u"« est mouru » : le participe passé de « mourir » est « mort » → « est mort »."},
      {u"ouvrir", PC, Je, u"ai ouvri", u"participle",
       u"« ai ouvri » : le participe passé de « ouvrir » est « ouvert » → « ai ouvert »."},
      {u"finir", PC, Je, u"ai finit", u"participle",
       u"« ai finit » : le participe passé de « finir » est « fini » → « ai fini »."},
      {u"terminer", PC, Je, u"ai terminer", u"participle",
       u"« ai terminer » : « terminer » est l'infinitif ; le participe passé est « terminé » → "
       u"« ai terminé »."},
      // An accent is told as an accent.
      {u"aimer", PC, Je, u"ai aime", u"accents",
       u"« ai aime » : attention aux accents → « ai aimé » (é pour e)."},
  };
  ExpectDiagnoses(rows);
}

// After « avoir » an agreed participle is wrong, even for « monter », which also takes « être »;
// after « être » it must agree. With « je » and « nous » both genders are offered, with « il » and
// « ils » only the masculine. For « s'arroger » the agreed form is diagnosed and the bare « arrogé
// » is right.
TEST(DiagnoseCompoundTest, TheAgreement) {
  const DiagnosisRow rows[] = {
      {u"manger", PC, Nous, u"avons mangés", u"agreement-avoir",
       u"« avons mangés » : après « avoir », le participe passé ne s'accorde pas avec le sujet → "
       u"« avons mangé »."},
      {u"monter", PC, Je, u"ai montée", u"agreement-avoir",
       u"« ai montée » : après « avoir », le participe passé ne s'accorde pas avec le sujet → "
       u"« ai monté »."},
      {u"aller", PC, Nous, u"sommes allé", u"agreement-etre",
       u"« sommes allé » : après « être », le participe passé s'accorde avec « nous » → « sommes "
       u"allés » ou « sommes allées »."},
      {u"partir", PC, Ils, u"sont parti", u"agreement-etre",
       u"« sont parti » : après « être », le participe passé s'accorde avec « ils » → « sont "
       u"partis »."},
      {u"aller", PC, Il, u"est allée", u"agreement-etre",
       u"« est allée » : après « être », le participe passé s'accorde avec « il » → « est allé »."},
      {u"naître", PC, Je, u"suis nés", u"agreement-etre",
       u"« suis nés » : après « être », le participe passé s'accorde avec « je » → « suis né » ou "
       u"« suis née »."},
      {u"souvenir", PC, Nous, u"nous sommes souvenu", u"agreement-etre",
       u"« nous sommes souvenu » : après « être », le participe passé s'accorde avec « nous » → "
       u"« nous sommes souvenus » ou « nous sommes souvenues »."},
      // A participle after « se » as an indirect object agrees with nothing.
      {u"se plaire", PC, Ils, u"se sont plus", u"agreement-etre",
       u"« se sont plus » : le participe passé de « se plaire » ne s'accorde pas, « se » n'en est "
       u"pas le complément d'objet direct → « se sont plu »."},
      {u"arroger", PC, Ils, u"se sont arrogés", u"agreement-etre",
       u"« se sont arrogés » : le participe passé de « s'arroger » ne s'accorde pas, « se » n'en "
       u"est pas le complément d'objet direct → « se sont arrogé »."},
      {u"arroger", PC, Ils, u"se sont arrogé", u"none", u""},
      // Every agreement is right for vous.
      {u"aller", PC, Vous, u"êtes allées", u"none", u""},
  };
  ExpectDiagnoses(rows);
}

// The same « te souviens » is another tense when « tu » is asked in the passé composé, but another
// person when « je » is asked in the présent. « se souviens » for « je » is told as a wrong
// reflexive pronoun, and a whole sentence with its subject as "pronoun".
TEST(DiagnoseCompoundTest, TheBlankAndTheReflexivePronoun) {
  const DiagnosisRow rows[] = {
      {u"aller", PC, Je, u"suisallé", u"missing-blank",
       u"« suisallé » : un blanc sépare les mots → « suis allé »."},
      {u"souvenir", Tense::Present, Je, u"mesouviens", u"missing-blank",
       u"« mesouviens » : un blanc sépare les mots → « me souviens »."},
      {u"souvenir", Tense::Present, Je, u"se souviens", u"reflexive-pronoun",
       u"avec « je », le pronom réfléchi est « me » → « me souviens »."},
      {u"souvenir", PC, Tu, u"te souviens", u"other-tense",
       u"« te souviens » est au présent de l'indicatif ; au passé composé : « t'es souvenu » ou "
       u"« t'es souvenue »."},
      {u"souvenir", Tense::Present, Je, u"te souviens", u"other-person",
       u"« te souviens » est la forme de « tu »."},
      {u"souvenir", PC, Je, u"je me suis souvenu", u"pronoun", u"n'écris pas le pronom."},
      {u"laver", Tense::Present, Je, u"me lave", u"reflexive-pronoun",
       u"la question demande « laver », sans pronom réfléchi → « lave »."},
      // « me » is elided before a vowel, and said so: never « m' » alone (« je m'souviens »).
      {u"enfuir", Tense::Present, Je, u"s'enfuis", u"reflexive-pronoun",
       u"avec « je », le pronom réfléchi est « me », « m' » devant une voyelle ou un h muet → "
       u"« m'enfuis »."},
  };
  ExpectDiagnoses(rows);
}

// In the learner's rounds the reflexive pronoun is part of the answer: its absence is told.
TEST(DiagnoseCompoundTest, TheMissingReflexivePronoun) {
  // The expected pronoun follows the person: « se » or the elided « s' », « nous » for « nous »,
  // and « toi » after a hyphen for the impératif's person 0.
  const DiagnosisRow rows[] = {
      {u"se ressouvenir", PC, Ils, u"sont ressouvenus", u"reflexive-pronoun",
       u"il manque le pronom réfléchi « se » → « se sont ressouvenus »."},
      {u"se taire", Tense::Pluperfect, Il, u"était tu", u"reflexive-pronoun",
       u"il manque le pronom réfléchi « se », « s' » devant une voyelle ou un h muet → « s'était "
       u"tu »."},
      {u"souvenir", Tense::Present, Nous, u"souvenons", u"reflexive-pronoun",
       u"il manque le pronom réfléchi « nous » → « nous souvenons »."},
      {u"souvenir", Tense::Imperative, 0, u"souviens", u"reflexive-pronoun",
       u"il manque le pronom réfléchi « toi » → « souviens-toi »."},
      // A slip of the tense still comes first.
      {u"souvenir", PC, Je, u"me souviens", u"other-tense",
       u"« me souviens » est au présent de l'indicatif ; au passé composé : « me suis souvenu » "
       u"ou « me suis souvenue »."},
  };
  // PronounRequired is what makes these answers wrong; « souviens » for « je » passes without it,
  // as the asking test in diagnose_test.cpp checks.
  ExpectDiagnoses(rows, PronominalAsking::PronounRequired);
}

}  // namespace
}  // namespace verbatelle
