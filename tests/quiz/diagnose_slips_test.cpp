// Slips that were told wrongly or not at all: the infinitive, the spelling of the stem, the
// cedilla, two slips at once, the stem of another person. Real engine forms.
#include <gtest/gtest.h>

#include "engine/conjugate.h"
#include "quiz/diagnose.h"
#include "tests/support/diagnosis_rows.h"

namespace verbatelle {
namespace {

// Person codes as short int aliases for the rows; « tu » has none because no row asks it.
constexpr int Je = Person::Je, Il = Person::Il, Nous = Person::Nous, Vous = Person::Vous,
              Ils = Person::Ils;

// A bare infinitive is told as the infinitive, with the asked slot's right form. For « souvenir »
// the infinitive with its pronoun is recognized too, and the right form carries « me ».
TEST(DiagnoseSlipsTest, TheInfinitiveForAConjugatedForm) {
  const DiagnosisRow rows[] = {
      {u"terminer", Tense::Present, Vous, u"terminer", u"infinitive",
       u"« terminer » est l'infinitif ; au présent de l'indicatif : « terminez »."},
      {u"finir", Tense::Future, Je, u"finir", u"infinitive",
       u"« finir » est l'infinitif ; au futur simple : « finirai »."},
      {u"souvenir", Tense::Present, Je, u"se souvenir", u"infinitive",
       u"« se souvenir » est l'infinitif ; au présent de l'indicatif : « me souviens »."},
  };
  ExpectDiagnoses(rows);
}

// Stems whose spelling shifts with the ending: e kept after g, the cedilla, é or e becoming è, y
// becoming i, a doubled consonant. A change left out and a change made where the ending does not
// call for it, as in « appellons » or « cèdons », are both "stem-spelling", each naming its rule.
TEST(DiagnoseSlipsTest, TheSpellingOfTheStem) {
  const DiagnosisRow rows[] = {
      {u"manger", Tense::Present, Nous, u"mangons", u"stem-spelling",
       u"« mangons » : après le g, on garde un e devant a et o → « mangeons »."},
      {u"manger", Tense::Imperfect, Je, u"mangais", u"stem-spelling",
       u"« mangais » : après le g, on garde un e devant a et o → « mangeais »."},
      {u"commencer", Tense::Present, Nous, u"commencons", u"stem-spelling",
       u"« commencons » : le c prend une cédille devant a, o et u → « commençons »."},
      {u"céder", Tense::Present, Ils, u"cédent", u"stem-spelling",
       u"« cédent » : le é du radical devient è devant une syllabe muette → « cèdent »."},
      {u"préférer", Tense::Present, Je, u"préfére", u"stem-spelling",
       u"« préfére » : le é du radical devient è devant une syllabe muette → « préfère »."},
      {u"acheter", Tense::Present, Je, u"achete", u"stem-spelling",
       u"« achete » : le e du radical devient è devant une syllabe muette → « achète »."},
      {u"employer", Tense::Present, Je, u"employe", u"stem-spelling",
       u"« employe » : le y devient i devant une syllabe muette → « emploie »."},
      {u"jeter", Tense::Present, Je, u"jete", u"stem-spelling",
       u"« jete » : devant une syllabe muette, le t se double → « jette »."},
      {u"appeler", Tense::Present, Je, u"appèle", u"stem-spelling",
       u"« appèle » : devant une syllabe muette, le l se double → « appelle »."},
      {u"appeler", Tense::Future, Je, u"appelerai", u"stem-spelling",
       u"« appelerai » : devant une syllabe muette, le l se double → « appellerai »."},
      {u"appeler", Tense::Present, Nous, u"appellons", u"stem-spelling",
       u"« appellons » : le l ne se double que devant une syllabe muette → « appelons »."},
      {u"céder", Tense::Present, Nous, u"cèdons", u"stem-spelling",
       u"« cèdons » : le radical ne prend è que devant une syllabe muette → « cédons »."},
      // An accent that no stem change explains stays an accent.
      {u"élever", Tense::Present, Je, u"eleve", u"accents",
       u"« eleve » : attention aux accents → « élève » (é et è pour e)."},
  };
  ExpectDiagnoses(rows);
}

// A missing cedilla and nothing else is a stem-spelling slip, in a simple form and in the
// participle of « ai recu » alike.
TEST(DiagnoseSlipsTest, ACedillaIsNoAccent) {
  const DiagnosisRow rows[] = {
      {u"recevoir", Tense::Present, Il, u"recoit", u"stem-spelling",
       u"« recoit » : le c prend une cédille devant a, o et u → « reçoit »."},
      // With an accent besides, the cedilla is named beside the accents.
      {u"apercevoir", Tense::Present, Il, u"apercoît", u"accents",
       u"« apercoît » : attention aux accents et à la cédille → « aperçoit » (ç pour c, i pour "
       u"î)."},
      {u"recevoir", Tense::PresentPerfect, Je, u"ai recu", u"stem-spelling",
       u"« ai recu » : le c prend une cédille devant a, o et u → « ai reçu »."},
  };
  ExpectDiagnoses(rows);
}

// When the accents are wrong and the corrected spelling is another slot's form, one
// "accents-other-form" message corrects the accents, then places the form; « decois » is placed in
// another tense with two persons. A nous or vous form on the ils stem is "person-stem" and quotes
// the ils form. « appèlent » has the asked person but a wrong stem spelling, so it stays
// "stem-spelling".
TEST(DiagnoseSlipsTest, TwoSlipsAtOnce) {
  const DiagnosisRow rows[] = {
      {u"dépasser", Tense::SimplePast, Il, u"depassait", u"accents-other-form",
       u"« depassait » : attention aux accents → « dépassait », qui est à l'imparfait de "
       u"l'indicatif ; au passé simple : « dépassa »."},
      {u"préférer", Tense::Present, Nous, u"preferez", u"accents-other-form",
       u"« preferez » : attention aux accents → « préférez », qui est la forme de « vous » ; au "
       u"présent de l'indicatif : « préférons »."},
      {u"décevoir", Tense::Imperfect, Ils, u"decois", u"accents-other-form",
       u"« decois » : attention aux accents et à la cédille → « déçois », qui est la forme de "
       u"« je » et de « tu » au présent de l'indicatif ; à l'imparfait de l'indicatif : "
       u"« décevaient »."},
      {u"contenir", Tense::Subjunctive, Nous, u"contiennions", u"person-stem",
       u"« contiennions » prend le radical de « ils » (« contiennent ») ; au subjonctif présent : "
       u"« contenions »."},
      {u"boire", Tense::Present, Nous, u"boivons", u"person-stem",
       u"« boivons » prend le radical de « ils » (« boivent ») ; au présent de l'indicatif : "
       u"« buvons »."},
      {u"venir", Tense::Present, Vous, u"viennez", u"person-stem",
       u"« viennez » prend le radical de « ils » (« viennent ») ; au présent de l'indicatif : "
       u"« venez »."},
      {u"mettre", Tense::SimplePast, Je, u"mettis", u"regular-pattern",
       u"« mettis » suit le modèle régulier ; « mettre » donne « mis »."},
      {u"appeler", Tense::Present, Ils, u"appèlent", u"stem-spelling",
       u"« appèlent » : devant une syllabe muette, le l se double → « appellent »."},
      // The stem of ils that is the stem of nous says nothing new: the model does.
      {u"dire", Tense::Present, Vous, u"disez", u"regular-pattern",
       u"« disez » suit le modèle régulier ; « dire » donne « dites »."},
  };
  ExpectDiagnoses(rows);
}

}  // namespace
}  // namespace verbatelle
