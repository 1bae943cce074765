// Passé simple (tense 4).
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

constexpr int kSimplePast = Tense::SimplePast;

// The auxiliaries.
TEST(SimplePast, Auxiliaries) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"être", je, "fus"},
      {"être", nous, "fûmes"},
      {"être", ils, "furent"},
      {"avoir", tu, "eus"},
      {"avoir", ils, "eurent"},
  });
  // clang-format on
}

// -er on a: no t in the third person, ai in the first, è before -rent.
TEST(SimplePast, VerbsInErOnA) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"aimer", je, "aimai"},
      {"aimer", il, "aima"},
      {"aller", il, "alla"},
      {"aimer", vous, "aimâtes"},
      {"aimer", ils, "aimèrent"},
      {"commencer", je, "commençai"},
      {"commencer", il, "commença"},
      {"commencer", ils, "commencèrent"},
      {"manger", nous, "mangeâmes"},
      {"manger", ils, "mangèrent"},
  });
  // clang-format on
}

// None of the présent's stem changes reach the passé simple.
TEST(SimplePast, NoPresentStemChange) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"jeter", il, "jeta"},
      {"appeler", ils, "appelèrent"},
      {"céder", je, "cédai"},
      {"payer", il, "paya"},
  });
  // clang-format on
}

// -ïr: the diaeresis stays and takes no circumflex.
TEST(SimplePast, VerbsInDiaeresisIr) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"haïr", nous, "haïmes"},
      {"haïr", il, "haït"},
      {"ouïr", il, "!ouït"},
      {"amuïr", je, "amuïs"},
      {"amuïr", il, "amuït"},
  });
  // clang-format on
}

// -oir.
TEST(SimplePast, VerbsInOir) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"recevoir", il, "reçut"},
      {"apercevoir", nous, "aperçûmes"},
      {"pourvoir", je, "pourvus"},
      {"savoir", il, "sut"},
      {"devoir", je, "dus"},
      {"devoir", nous, "dûmes"},
      {"pouvoir", ils, "purent"},
      {"mouvoir", ils, "murent"},
      {"émouvoir", il, "émut"},
      {"pleuvoir", il, "plut"},
      {"pleuvoir", ils, "plurent"},
      {"pleuvoir", je, ""},
      {"repleuvoir", il, "replut"},
      {"voir", nous, "vîmes"},
      {"prévoir", je, "prévis"},
      {"entrevoir", ils, "entrevirent"},
      {"falloir", il, "fallut"},
      {"asseoir", je, "assis"},
      {"assoir", il, "assit"},
      {"surseoir", je, "sursis"},
      {"seoir", il, ""},
      {"messeoir", il, ""},
      {"choir", je, "!chus"},
      {"choir", il, "chut"},
      {"choir", ils, "churent"},
      {"échoir", il, "échut"},
      {"échoir", ils, "échurent"},
      {"déchoir", nous, "déchûmes"},
      {"valoir", je, "valus"},
      {"vouloir", ils, "voulurent"},
      {"dépourvoir", il, "dépourvut"},
  });
  // clang-format on
}

// -ir.
TEST(SimplePast, VerbsInIr) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"venir", nous, "vînmes"},
      {"venir", ils, "vinrent"},
      {"tenir", ils, "tinrent"},
      {"appartenir", il, "appartint"},
      {"finir", il, "finit"},
      {"finir", vous, "finîtes"},
      {"dormir", je, "dormis"},
      {"ouvrir", il, "ouvrit"},
      {"fuir", nous, "fuîmes"},
      {"acquérir", je, "acquis"},
      {"conquérir", ils, "conquirent"},
      {"courir", il, "courut"},
      {"parcourir", je, "parcourus"},
      {"mourir", ils, "moururent"},
      {"fleurir", il, "fleurit"},
      {"fleurir", il, second, "florit"},
      {"gésir", il, ""},
  });
  // clang-format on
}

// -re and the rest.
TEST(SimplePast, VerbsInReAndOthers) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"prendre", nous, "prîmes"},
      {"apprendre", je, "appris"},
      {"rendre", je, "rendis"},
      {"répondre", il, "répondit"},
      {"perdre", ils, "perdirent"},
      {"rompre", il, "rompit"},
      {"battre", je, "battis"},
      {"mettre", il, "mit"},
      {"peindre", je, "peignis"},
      {"joindre", il, "joignit"},
      {"craindre", ils, "craignirent"},
      {"vaincre", je, "vainquis"},
      {"plaire", il, "plut"},
      {"taire", je, "tus"},
      {"faire", nous, "fîmes"},
      {"satisfaire", je, "satisfis"},
      {"connaître", il, "connut"},
      {"apparaître", je, "apparus"},
      {"naître", je, "naquis"},
      {"repaître", il, "reput"},
      {"croître", je, "crûs"},
      {"croître", nous, "crûmes"},
      {"croître", ils, "crûrent"},
      {"croire", je, "crus"},
      {"boire", il, "but"},
      {"conclure", je, "conclus"},
      {"exclure", ils, "exclurent"},
      {"résoudre", il, "résolut"},
      {"moudre", je, "moulus"},
      {"suivre", il, "suivit"},
      {"poursuivre", je, "poursuivis"},
      {"lire", il, "lut"},
      {"élire", je, "élus"},
      {"écrire", je, "écrivis"},
      {"inscrire", il, "inscrivit"},
      {"dire", nous, "dîmes"},
      {"prédire", je, "prédis"},
      {"rire", il, "rit"},
      {"sourire", je, "souris"},
      {"suffire", il, "suffit"},
      {"confire", je, "confis"},
      {"coudre", je, "cousis"},
      {"conduire", nous, "conduisîmes"},
      {"cuire", je, "cuisis"},
      {"nuire", il, "nuisit"},
  });
  // clang-format on
}

// An ending no row names takes i on the plain stem.
TEST(SimplePast, UnknownEndingTakesI) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"xyz", je, "xis"},
  });
  // clang-format on
}

// Verbs with no passé simple.
TEST(SimplePast, NoSimplePast) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"traire", je, ""},
      {"distraire", il, ""},
      {"braire", il, ""},
      {"paître", il, ""},
      {"absoudre", je, ""},
      {"dissoudre", il, ""},
      {"redissoudre", il, ""},
      {"clore", il, ""},
      {"éclore", il, ""},
  });
  // clang-format on
}

// Defective verbs whose passé simple gets through the filter.
TEST(SimplePast, DefectiveVerbsThatPass) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"advenir", il, "advint"},
      {"advenir", ils, "advinrent"},
      {"incomber", il, "incomba"},
      {"concerner", il, "concerna"},
      {"urger", ils, "urgèrent"},
      {"ensuivre", il, "ensuivit"},
      {"ensuivre", ils, "ensuivirent"},
      {"forfaire", je, "forfis"},
      {"neiger", il, "neigea"},
  });
  // clang-format on
}

// Forms the obvious rules get wrong.
TEST(SimplePast, MendedForms) {
  // clang-format off
  ExpectTable(kSimplePast, {
      {"vivre", je, "vécus"},
      {"vivre", il, "vécut"},
      {"survivre", je, "survécus"},
      {"maudire", je, "maudis"},
      {"maudire", il, "maudit"},
      {"maudire", nous, "maudîmes"},
      {"circoncire", je, "circoncis"},
      {"circoncire", il, "circoncit"},
      {"accroître", je, "accrus"},
      {"accroître", il, "accrut"},
      {"décroître", il, "décrut"},
      {"bruire", il, ""},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
