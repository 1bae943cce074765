// Passé simple (tense 4).
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

constexpr int kSimplePast = Tense::SimplePast;

TEST(SimplePast, Table) {
  // clang-format off
  ExpectTable(kSimplePast, {
      // The auxiliaries.
      {"être", je, "fus"},
      {"être", nous, "fûmes"},
      {"être", ils, "furent"},
      {"avoir", tu, "eus"},
      {"avoir", ils, "eurent"},

      // -er on a: no t in the third person, ai in the first, è before -rent.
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
      // None of the présent's stem changes reach the passé simple.
      {"jeter", il, "jeta"},
      {"appeler", ils, "appelèrent"},
      {"céder", je, "cédai"},
      {"payer", il, "paya"},

      // -ïr: the diaeresis stays and takes no circumflex.
      {"haïr", nous, "haïmes"},
      {"haïr", il, "haït"},
      {"ouïr", il, "!ouït"},
      {"amuïr", je, "amuïs"},
      {"amuïr", il, "amuït"},

      // -oir.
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

      // -ir.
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

      // -re and the rest.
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
      // An ending no row names takes i on the plain stem.
      {"xyz", je, "xis"},

      // Verbs with no passé simple.
      {"traire", je, ""},
      {"distraire", il, ""},
      {"braire", il, ""},
      {"paître", il, ""},
      {"absoudre", je, ""},
      {"dissoudre", il, ""},
      {"clore", il, ""},
      {"éclore", il, ""},

      // Defective verbs whose passé simple gets through the filter.
      {"advenir", il, "advint"},
      {"advenir", ils, "advinrent"},
      {"incomber", il, "incomba"},
      {"concerner", il, "concerna"},
      {"urger", ils, "urgèrent"},
      {"ensuivre", il, "ensuivit"},
      {"forfaire", je, "forfis"},
      {"neiger", il, "neigea"},

      // Forms the obvious rules get wrong.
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
