// Participe présent and participe passé: one form per verb, whatever the person.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

// Tense index for the participe présent. Rows pass je, but IgnoreThePerson shows any person gives
// the same answer.
constexpr int presentParticiple = Tense::PresentParticiple;
// Tense index for the participe passé. "falloir" and "repleuvoir" are asked at il here, and the
// other verbs at je.
constexpr int pastParticiple = Tense::PastParticiple;

// The stem is mostly the one of the imperfect and the nous forms ("finissant", "peignant",
// "buvant", "résolvant"). Rows with second pin the other stem of "fleurir", "ressortir" and
// "saillir". Where two forms are accepted, the order is fixed: "asseyant/assoyant" puts ey first,
// and "séant/seyant" puts séant first. "ouïr" answers only with the "!"-marked "!oyant". Verbs
// without this participle must come back empty.
TEST(PresentParticiple, StemsAndWholeAnswers) {
  // clang-format off
  ExpectTable(presentParticiple, {
      {"parler", je, "parlant"},
      {"être", je, "étant"},
      {"avoir", je, "ayant"},
      {"commencer", je, "commençant"},
      {"manger", je, "mangeant"},
      {"finir", je, "finissant"},
      {"haïr", je, "haïssant"},
      {"fleurir", je, "fleurissant"},
      {"fleurir", je, second, "florissant"},
      {"ressortir", je, "ressortant"},
      {"ressortir", je, second, "ressortissant"},
      {"saillir", je, "saillant"},
      {"saillir", je, second, "saillissant"},
      {"dormir", je, "dormant"},
      {"enfuir", je, "enfuyant"},
      {"ouïr", je, "!oyant"},
      {"gésir", je, "gisant"},
      {"apercevoir", je, "apercevant"},
      {"asseoir", je, "asseyant/assoyant"},
      {"seoir", je, "séant/seyant"},
      {"échoir", je, "échéant"},
      {"messeoir", je, "messéant"},
      {"surseoir", je, "sursoyant"},
      {"savoir", je, "sachant"},
      {"voir", je, "voyant"},
      {"pourvoir", je, "pourvoyant"},
      {"devoir", je, "devant"},
      {"pouvoir", je, "pouvant"},
      {"émouvoir", je, "émouvant"},
      {"pleuvoir", je, "pleuvant"},
      {"valoir", je, "valant"},
      {"apprendre", je, "apprenant"},
      {"peindre", je, "peignant"},
      {"joindre", je, "joignant"},
      {"craindre", je, "craignant"},
      {"convaincre", je, "convainquant"},
      {"traire", je, "trayant"},
      {"faire", je, "faisant"},
      {"taire", je, "taisant"},
      {"connaître", je, "connaissant"},
      {"croître", je, "croissant"},
      {"croire", je, "croyant"},
      {"boire", je, "buvant"},
      {"clore", je, "closant"},
      {"résoudre", je, "résolvant"},
      {"coudre", je, "cousant"},
      {"moudre", je, "moulant"},
      {"écrire", je, "écrivant"},
      {"inscrire", je, "inscrivant"},
      {"rire", je, "riant"},
      {"lire", je, "lisant"},
      {"conduire", je, "conduisant"},
      {"mettre", je, "mettant"},
      {"conclure", je, "concluant"},
      // Verbs with no participe présent.
      {"falloir", je, ""},
      {"choir", je, ""},
      {"braire", je, ""},
      {"frire", je, ""},
      // Reached only here: the other tenses are empty for these.
      {"avenir", je, "avenant"},
      {"chaloir", je, "chalant"},
      // Mends.
      {"maudire", je, "maudissant"},
      {"bruire", je, "bruissant"},
      {"rasseoir", je, "rasseyant/rassoyant"},
      {"assoir", je, "asseyant/assoyant"},
      {"raire", je, "rayant"},
      {"amuïr", je, "amuïssant"},
  });
  // clang-format on
}

// Alternatives are joined by "/". A "?" marks the less usual one and always comes second here:
// "mû/?mu", "dissous/?dissout", "entre-nui/?entrenui". Both "tistre" and "titre" must give
// "tissu". "gésir", "messeoir", "paître", "sourdre" and the unknown ending "xyz" must give the
// empty answer.
TEST(PastParticiple, RegularAndStrongForms) {
  // clang-format off
  ExpectTable(pastParticiple, {
      {"parler", je, "parlé"},
      {"aller", je, "allé"},
      {"tistre", je, "tissu"},
      {"titre", je, "tissu"},
      {"issir", je, "issu"},
      {"être", je, "été"},
      {"avoir", je, "eu"},
      {"courbaturer", je, "courbaturé/courbatu"},
      {"ficher", je, "fiché/fichu"},
      {"venir", je, "venu"},
      {"maintenir", je, "maintenu"},
      {"revêtir", je, "revêtu"},
      {"parcourir", je, "parcouru"},
      {"férir", je, "féru"},
      {"acquérir", je, "acquis"},
      {"ouvrir", je, "ouvert"},
      {"souffrir", je, "souffert"},
      {"mourir", je, "mort"},
      {"ouïr", je, "ouï"},
      {"gésir", je, ""},
      {"finir", je, "fini"},
      {"haïr", je, "haï"},
      {"dormir", je, "dormi"},
      {"fuir", je, "fui"},
      {"cueillir", je, "cueilli"},
      {"fleurir", je, "fleuri"},
      {"fleurir", je, second, "flori"},
      {"ressortir", je, second, "ressorti"},
      {"falloir", il, "fallu"},
      {"devoir", je, "dû"},
      {"redevoir", je, "redû"},
      {"savoir", je, "su"},
      {"recevoir", je, "reçu"},
      {"pouvoir", je, "pu"},
      {"mouvoir", je, "mû/?mu"},
      {"promouvoir", je, "promu"},
      {"pleuvoir", je, "plu"},
      {"asseoir", je, "assis"},
      {"seoir", je, "sis"},
      {"messeoir", je, ""},
      {"surseoir", je, "sursis"},
      {"voir", je, "vu"},
      {"valoir", je, "valu"},
      {"échoir", je, "échu"},
      {"prendre", je, "pris"},
      {"promettre", je, "promis"},
      {"répandre", je, "répandu"},
      {"répondre", je, "répondu"},
      {"perdre", je, "perdu"},
      {"tordre", je, "tordu"},
      {"rompre", je, "rompu"},
      {"foutre", je, "foutu"},
      {"battre", je, "battu"},
      {"peindre", je, "peint"},
      {"vaincre", je, "vaincu"},
      {"plaire", je, "plu"},
      {"taire", je, "tu"},
      {"faire", je, "fait"},
      {"distraire", je, "distrait"},
      {"naître", je, "né"},
      {"paître", je, ""},
      {"connaître", je, "connu"},
      {"repaître", je, "repu"},
      {"croître", je, "crû"},
      {"bruire", je, "brui"},  // "bruit" is the noun
      {"entre-nuire", je, "entre-nui/?entrenui"},
      {"accroître", je, "accru"},
      {"conclure", je, "conclu"},
      {"croire", je, "cru"},
      {"boire", je, "bu"},
      {"éclore", je, "éclos"},
      {"résoudre", je, "résolu"},
      {"dissoudre", je, "dissous/?dissout"},
      {"coudre", je, "cousu"},
      {"moudre", je, "moulu"},
      {"poursuivre", je, "poursuivi"},
      {"survivre", je, "survécu"},
      {"élire", je, "élu"},
      {"rire", je, "ri"},
      {"sourire", je, "souri"},
      {"dire", je, "dit"},
      {"écrire", je, "écrit"},
      {"cuire", je, "cuit"},
      {"maudire", je, "maudit"},
      {"frire", je, "frit"},
      {"sourdre", je, ""},
      // Reached only here among the simple tenses.
      {"déclore", je, "déclos"},
      {"forclore", je, "forclos"},
      {"adirer", je, "adiré"},
      {"douer", je, "doué"},
      {"impartir", je, "imparti"},
      // An ending no rule knows has no participe passé.
      {"xyz", je, ""},
      // Mends.
      {"suffire", je, "suffi"},
      {"nuire", je, "nui"},
      {"luire", je, "lui"},
      {"reluire", je, "relui"},
      {"circoncire", je, "circoncis"},
      {"occire", je, "occis"},
      {"inclure", je, "inclus"},
      {"occlure", je, "occlus"},
      {"reclure", je, "reclus"},
      {"repleuvoir", il, "replu"},
      {"rasseoir", je, "rassis"},
      {"amuïr", je, "amuï"},
  });
  // clang-format on
}

// The person is ignored for participles even when it is out of range: -1, 6 and 1000 give the same
// answer as je. The imperative, by contrast, must return empty for person 3.
TEST(Participles, IgnoreThePerson) {
  // The six persons first, then three values outside 0 to 5, so that a lookup by person would show
  // up as a wrong or empty answer.
  for (int person : {je, tu, il, nous, vous, ils, -1, 6, 1000}) {
    // ConjugateUtf8 with usual asks for the first variant and returns UTF-8. The streamed person
    // names the failing loop pass.
    EXPECT_EQ(ConjugateUtf8("parler", presentParticiple, person, usual), "parlant") << person;
    EXPECT_EQ(ConjugateUtf8("parler", pastParticiple, person, usual), "parlé") << person;
    // Impersonal verbs have their participles at every person.
    EXPECT_EQ(ConjugateUtf8("neiger", presentParticiple, person, usual), "neigeant") << person;
    // "neiger" is empty at je in the imperfect, yet its participles must come back at every
    // person, je included.
    EXPECT_EQ(ConjugateUtf8("neiger", pastParticiple, person, usual), "neigé") << person;
  }
}

}  // namespace
}  // namespace verbatelle::test
