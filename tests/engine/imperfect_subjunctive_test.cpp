// Imparfait du subjonctif (tense 10).
#include <string>

#include "table.h"

namespace verbatelle::test {
namespace {

constexpr int kSimplePast = 4;
constexpr int kImperfectSubjunctive = 10;

TEST(ImperfectSubjunctive, Table) {
  ExpectTable(kImperfectSubjunctive, {
      // The auxiliaries.
      {"être", je, usual, "fusse"},
      {"être", il, usual, "fût"},
      {"avoir", vous, usual, "eussiez"},

      // -er on a: the changed stem serves every person.
      {"aimer", il, usual, "aimât"},
      {"aller", ils, usual, "allassent"},
      {"manger", il, usual, "mangeât"},
      {"manger", nous, usual, "mangeassions"},
      {"commencer", ils, usual, "commençassent"},
      {"jeter", je, usual, "jetasse"},

      // -ïr: the third person keeps the bare diaeresis.
      {"haïr", vous, usual, "haïssiez"},
      {"haïr", il, usual, "haït"},
      {"ouïr", il, usual, "!ouït"},
      {"amuïr", je, usual, "amuïsse"},
      {"amuïr", nous, usual, "amuïssions"},

      // -oir.
      {"recevoir", il, usual, "reçût"},
      {"savoir", je, usual, "susse"},
      {"devoir", il, usual, "dût"},
      {"pouvoir", nous, usual, "pussions"},
      {"émouvoir", je, usual, "émusse"},
      {"pourvoir", il, usual, "pourvût"},
      {"valoir", ils, usual, "valussent"},
      {"vouloir", je, usual, "voulusse"},
      {"pleuvoir", il, usual, "plût"},
      {"pleuvoir", ils, usual, "plussent"},
      {"pleuvoir", nous, usual, ""},
      {"repleuvoir", il, usual, "replût"},
      {"voir", nous, usual, "vissions"},
      {"prévoir", il, usual, "prévît"},
      {"falloir", il, usual, "fallût"},
      {"asseoir", je, usual, "assisse"},
      {"surseoir", il, usual, "sursît"},
      {"seoir", il, usual, ""},
      {"messeoir", il, usual, ""},
      {"choir", il, usual, "chût"},
      {"choir", je, usual, ""},
      {"échoir", il, usual, "échût"},
      {"échoir", ils, usual, "échussent"},
      {"déchoir", je, usual, "déchusse"},
      {"dépourvoir", il, usual, ""},

      // -ir.
      {"venir", il, usual, "vînt"},
      {"venir", nous, usual, "vinssions"},
      {"tenir", je, usual, "tinsse"},
      {"finir", il, usual, "finît"},
      {"dormir", ils, usual, "dormissent"},
      {"acquérir", je, usual, "acquisse"},
      {"courir", il, usual, "courût"},
      {"mourir", je, usual, "mourusse"},
      {"fleurir", il, usual, "fleurît"},
      {"fleurir", il, second, "florît"},
      {"faillir", je, usual, "!faillisse"},
      {"gésir", il, usual, ""},

      // -re and the rest.
      {"prendre", je, usual, "prisse"},
      {"rendre", il, usual, "rendît"},
      {"mettre", nous, usual, "missions"},
      {"peindre", je, usual, "peignisse"},
      {"vaincre", il, usual, "vainquît"},
      {"faire", il, usual, "fît"},
      {"satisfaire", il, usual, "satisfît"},
      {"plaire", je, usual, "plusse"},
      {"naître", je, usual, "naquisse"},
      {"connaître", il, usual, "connût"},
      {"repaître", je, usual, "repusse"},
      {"croître", je, usual, "crûsse"},
      {"croître", il, usual, "crût"},
      {"croire", je, usual, "crusse"},
      {"boire", il, usual, "bût"},
      {"conclure", je, usual, "conclusse"},
      {"résoudre", il, usual, "résolût"},
      {"coudre", je, usual, "cousisse"},
      {"moudre", il, usual, "moulût"},
      {"suivre", je, usual, "suivisse"},
      {"lire", il, usual, "lût"},
      {"écrire", je, usual, "écrivisse"},
      {"dire", il, usual, "dît"},
      {"rire", je, usual, "risse"},
      {"suffire", il, usual, "suffît"},
      {"conduire", ils, usual, "conduisissent"},

      // Verbs with no imparfait du subjonctif.
      {"traire", je, usual, ""},
      {"braire", il, usual, ""},
      {"paître", il, usual, ""},
      {"dissoudre", il, usual, ""},
      {"absoudre", je, usual, ""},
      {"clore", il, usual, ""},

      // Defective verbs whose imparfait du subjonctif gets through the filter.
      {"advenir", il, usual, "advînt"},
      {"incomber", ils, usual, "incombassent"},
      {"ensuivre", il, usual, "ensuivît"},
      {"neiger", il, usual, "neigeât"},

      // Forms the obvious rules get wrong.
      {"vivre", je, usual, "vécusse"},
      {"survivre", il, usual, "survécût"},
      {"maudire", je, usual, "maudisse"},
      {"circoncire", je, usual, "circoncisse"},
      {"accroître", je, usual, "accrusse"},
      {"accroître", il, usual, "accrût"},
      {"décroître", ils, usual, "décrussent"},
      {"bruire", il, usual, ""},
  });
}

// The imparfait du subjonctif is built on the passé simple: tu aimas → que j'aimasse,
// nous aimâmes → qu'il aimât. The two tenses have separate rule lists, so this catches a verb
// whose stem or vowel drifts in one of them.
TEST(ImperfectSubjunctive, GrowsFromThePasseSimple) {
  for (const char* verb : {
           "être", "avoir", "parler", "placer", "nager",
           "haïr", "ouïr", "amuïr",
           "concevoir", "savoir", "redevoir", "pouvoir", "promouvoir", "pourvoir",
           "équivaloir", "vouloir", "revoir", "rasseoir", "surseoir", "déchoir",
           "devenir", "retenir", "bénir", "partir", "offrir", "cueillir", "bouillir", "vêtir",
           "requérir", "secourir", "mourir",
           "comprendre", "descendre", "tondre", "mordre", "corrompre", "combattre", "promettre",
           "atteindre", "convaincre", "déplaire", "taire", "défaire",
           "reconnaître", "disparaître", "renaître", "repaître", "croître", "accroître",
           "décroître", "croire", "boire", "inclure", "résoudre", "découdre", "moudre",
           "suivre", "vivre", "revivre", "relire", "décrire", "souscrire", "dire",
           "contredire", "maudire", "sourire", "circoncire", "suffire", "déconfire",
           "construire", "luire"}) {
    const std::string secondSingular = ConjugateUtf8(verb, kSimplePast, tu, usual);
    const std::string firstPlural = ConjugateUtf8(verb, kSimplePast, nous, usual);
    ASSERT_FALSE(secondSingular.empty()) << verb;
    ASSERT_TRUE(firstPlural.ends_with("mes")) << verb;
    EXPECT_EQ(ConjugateUtf8(verb, kImperfectSubjunctive, je, usual), secondSingular + "se")
        << verb;
    EXPECT_EQ(ConjugateUtf8(verb, kImperfectSubjunctive, il, usual),
              firstPlural.substr(0, firstPlural.size() - 3) + "t")
        << verb;
  }
}

}  // namespace
}  // namespace verbatelle::test
