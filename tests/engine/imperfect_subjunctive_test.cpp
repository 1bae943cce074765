// Imparfait du subjonctif (tense 10).
#include <string>

#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

constexpr int kSimplePast = Tense::SimplePast;
constexpr int kImperfectSubjunctive = Tense::ImperfectSubjunctive;

// The auxiliaries.
TEST(ImperfectSubjunctive, Auxiliaries) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"être", je, "fusse"},
      {"être", il, "fût"},
      {"avoir", vous, "eussiez"},
  });
  // clang-format on
}

// -er on a: the changed stem serves every person.
TEST(ImperfectSubjunctive, VerbsInErOnA) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"aimer", il, "aimât"},
      {"aller", ils, "allassent"},
      {"manger", il, "mangeât"},
      {"manger", nous, "mangeassions"},
      {"commencer", ils, "commençassent"},
      {"jeter", je, "jetasse"},
  });
  // clang-format on
}

// -ïr: the third person keeps the bare diaeresis.
TEST(ImperfectSubjunctive, VerbsInDiaeresisIr) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"haïr", vous, "haïssiez"},
      {"haïr", il, "haït"},
      {"ouïr", il, "!ouït"},
      {"amuïr", je, "amuïsse"},
      {"amuïr", nous, "amuïssions"},
  });
  // clang-format on
}

// -oir.
TEST(ImperfectSubjunctive, VerbsInOir) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"recevoir", il, "reçût"},
      {"savoir", je, "susse"},
      {"devoir", il, "dût"},
      {"pouvoir", nous, "pussions"},
      {"émouvoir", je, "émusse"},
      {"pourvoir", il, "pourvût"},
      {"valoir", ils, "valussent"},
      {"vouloir", je, "voulusse"},
      {"revouloir", il, "revoulût"},
      {"pleuvoir", il, "plût"},
      {"pleuvoir", ils, "plussent"},
      {"pleuvoir", nous, ""},
      {"repleuvoir", il, "replût"},
      {"voir", nous, "vissions"},
      {"prévoir", il, "prévît"},
      {"falloir", il, "fallût"},
      {"asseoir", je, "assisse"},
      {"surseoir", il, "sursît"},
      {"seoir", il, ""},
      {"messeoir", il, ""},
      {"choir", il, "chût"},
      {"choir", je, ""},
      {"échoir", il, "échût"},
      {"échoir", ils, "échussent"},
      {"déchoir", je, "déchusse"},
      {"dépourvoir", il, ""},
  });
  // clang-format on
}

// An ending in -oir that no row names goes on to the -ir rules.
TEST(ImperfectSubjunctive, UnknownOirGoesToIr) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"xoir", il, "xoît"},
  });
  // clang-format on
}

// -ir.
TEST(ImperfectSubjunctive, VerbsInIr) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"venir", il, "vînt"},
      {"venir", nous, "vinssions"},
      {"tenir", je, "tinsse"},
      {"finir", il, "finît"},
      {"dormir", ils, "dormissent"},
      {"acquérir", je, "acquisse"},
      {"courir", il, "courût"},
      {"mourir", je, "mourusse"},
      {"fleurir", il, "fleurît"},
      {"fleurir", il, second, "florît"},
      {"faillir", je, "!faillisse"},
      {"gésir", il, ""},
  });
  // clang-format on
}

// -re and the rest.
TEST(ImperfectSubjunctive, VerbsInReAndOthers) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"prendre", je, "prisse"},
      {"rendre", il, "rendît"},
      {"mettre", nous, "missions"},
      {"peindre", je, "peignisse"},
      {"vaincre", il, "vainquît"},
      {"faire", il, "fît"},
      {"satisfaire", il, "satisfît"},
      {"plaire", je, "plusse"},
      {"naître", je, "naquisse"},
      {"connaître", il, "connût"},
      {"repaître", je, "repusse"},
      {"croître", je, "crûsse"},
      {"croître", il, "crût"},
      {"croire", je, "crusse"},
      {"boire", il, "bût"},
      {"conclure", je, "conclusse"},
      {"résoudre", il, "résolût"},
      {"coudre", je, "cousisse"},
      {"moudre", il, "moulût"},
      {"suivre", je, "suivisse"},
      {"lire", il, "lût"},
      {"écrire", je, "écrivisse"},
      {"dire", il, "dît"},
      {"rire", je, "risse"},
      {"suffire", il, "suffît"},
      {"conduire", ils, "conduisissent"},
  });
  // clang-format on
}

// Verbs with no imparfait du subjonctif.
TEST(ImperfectSubjunctive, NoImperfectSubjunctive) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"traire", je, ""},
      {"braire", il, ""},
      {"paître", il, ""},
      {"dissoudre", il, ""},
      {"absoudre", je, ""},
      {"clore", il, ""},
  });
  // clang-format on
}

// Defective verbs whose imparfait du subjonctif gets through the filter.
TEST(ImperfectSubjunctive, DefectiveVerbsThatPass) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"advenir", il, "advînt"},
      {"incomber", ils, "incombassent"},
      {"ensuivre", il, "ensuivît"},
      {"neiger", il, "neigeât"},
  });
  // clang-format on
}

// Forms the obvious rules get wrong.
TEST(ImperfectSubjunctive, MendedForms) {
  // clang-format off
  ExpectTable(kImperfectSubjunctive, {
      {"vivre", je, "vécusse"},
      {"survivre", il, "survécût"},
      {"maudire", je, "maudisse"},
      {"circoncire", je, "circoncisse"},
      {"accroître", je, "accrusse"},
      {"accroître", il, "accrût"},
      {"décroître", ils, "décrussent"},
      {"bruire", il, ""},
  });
  // clang-format on
}

// The imparfait du subjonctif is built on the passé simple: tu aimas → que j'aimasse,
// nous aimâmes → qu'il aimât. The two tenses have separate rule lists, so this catches a verb
// whose stem or vowel drifts in one of them.
TEST(ImperfectSubjunctive, GrowsFromThePasseSimple) {
  // clang-format off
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
    // clang-format on
    const std::string secondSingular = ConjugateUtf8(verb, kSimplePast, tu, usual);
    const std::string firstPlural = ConjugateUtf8(verb, kSimplePast, nous, usual);
    ASSERT_FALSE(secondSingular.empty()) << verb;
    ASSERT_TRUE(firstPlural.ends_with("mes")) << verb;
    EXPECT_EQ(ConjugateUtf8(verb, kImperfectSubjunctive, je, usual), secondSingular + "se") << verb;
    EXPECT_EQ(ConjugateUtf8(verb, kImperfectSubjunctive, il, usual),
              firstPlural.substr(0, firstPlural.size() - 3) + "t")
        << verb;
  }
}

}  // namespace
}  // namespace verbatelle::test
