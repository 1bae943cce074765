// Impératif présent: three persons, tu, nous, vous.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

// The tense index passed to every ExpectTable call in this file except the last test. Rows use the
// persons imp_tu, imp_nous and imp_vous. An empty expected string pins that the engine gives no
// form, whether for a verb the filter refuses, a missing person such as imp_nous of "être", or a
// raw person 3, which EmptyAndOutOfRange expects to come back empty for "aimer".
constexpr int kImperative = Tense::Imperative;

// The whole-verb irregulars.
TEST(Imperative, WholeVerbIrregulars) {
  // clang-format off
  ExpectTable(kImperative, {
      {"être", imp_tu, "sois"},
      {"être", imp_vous, "soyez"},
      {"avoir", imp_tu, "aie"},
      {"avoir", imp_nous, "ayons"},
      {"aller", imp_tu, "va"},
      {"aller", imp_nous, "allons"},
      {"aller", imp_vous, "allez"},
      {"faire", imp_vous, "faites"},
      {"savoir", imp_tu, "sache"},
      {"savoir", imp_nous, "sachons"},
      {"valoir", imp_tu, "vaux"},
      {"valoir", imp_nous, "valons"},
      {"vouloir", imp_tu, "veux/veuille"},
      {"vouloir", imp_nous, "voulons/veuillons"},
      {"vouloir", imp_vous, "voulez/veuillez"},
      {"pouvoir", imp_tu, ""},
      {"pouvoir", imp_vous, ""},
  });
  // clang-format on
}

// The -er verbs: the tu form is the présent's, marks and alternatives included.
TEST(Imperative, VerbsInEr) {
  // clang-format off
  ExpectTable(kImperative, {
      {"aimer", imp_tu, "aime"},
      {"aimer", imp_nous, "aimons"},
      {"aimer", imp_vous, "aimez"},
      {"payer", imp_tu, "paie/paye"},
      {"payer", imp_nous, "payons"},
      {"nettoyer", imp_tu, "nettoie"},
      {"jeter", imp_tu, "jette"},
      {"appeler", imp_vous, "appelez"},
      {"feuilleter", imp_tu, "feuillette/?feuillète"},
      {"acheter", imp_tu, "achète"},
      {"céder", imp_tu, "cède"},
      {"céder", imp_nous, "cédons"},
      {"penser", imp_tu, "pense"},
      {"manger", imp_nous, "mangeons"},
      {"manger", imp_vous, "mangez"},
      {"commencer", imp_nous, "commençons"},
      {"commencer", imp_vous, "commencez"},
      {"protéger", imp_nous, "protégeons"},
      {"protéger", imp_tu, "protège"},
  });
  // clang-format on
}

// haïr, ouïr.
TEST(Imperative, HairAndOuir) {
  // clang-format off
  ExpectTable(kImperative, {
      {"haïr", imp_tu, "hais"},
      {"haïr", imp_nous, "haïssons"},
      {"entre-haïr", imp_nous, "entre-haïssons"},
      {"ouïr", imp_tu, "!ois"},
      {"ouïr", imp_vous, "!oyez"},
  });
  // clang-format on
}

// The -ir verbs.
TEST(Imperative, VerbsInIr) {
  // clang-format off
  ExpectTable(kImperative, {
      {"finir", imp_tu, "finis"},
      {"finir", imp_nous, "finissons"},
      {"fleurir", imp_nous, second, "florissons"},
      {"fleurir", imp_nous, "fleurissons"},
      {"ressortir", imp_tu, second, "ressortis"},
      {"ressortir", imp_tu, "ressors"},
      {"amuïr", imp_tu, "amuïs"},
      {"amuïr", imp_nous, "amuïssons"},
      {"venir", imp_tu, "viens"},
      {"venir", imp_nous, "venons"},
      {"tenir", imp_vous, "tenez"},
      {"acquérir", imp_tu, "acquiers"},
      {"acquérir", imp_nous, "acquérons"},
      {"vêtir", imp_tu, "vêts/!vêtis"},
      {"vêtir", imp_nous, "vêtons/!vêtissons"},
      {"revêtir", imp_tu, "revêts"},
      {"partir", imp_tu, "pars"},
      {"partir", imp_nous, "partons"},
      {"dormir", imp_tu, "dors"},
      {"courir", imp_tu, "cours"},
      {"faillir", imp_tu, ""},
      {"bouillir", imp_tu, "bous"},
      {"bouillir", imp_nous, "bouillons"},
      {"offrir", imp_tu, "offre"},
      {"ouvrir", imp_vous, "ouvrez"},
      {"cueillir", imp_tu, "cueille"},
      {"assaillir", imp_tu, "assaille"},
      {"mourir", imp_tu, "meurs"},
      {"servir", imp_tu, "sers"},
      {"gésir", imp_tu, ""},
      {"fuir", imp_tu, "fuis"},
      {"fuir", imp_nous, "fuyons"},
  });
  // clang-format on
}

// The -oir verbs.
TEST(Imperative, VerbsInOir) {
  // clang-format off
  ExpectTable(kImperative, {
      {"recevoir", imp_tu, "reçois"},
      {"recevoir", imp_nous, "recevons"},
      {"devoir", imp_tu, "dois"},
      {"mouvoir", imp_tu, "meus"},
      {"émouvoir", imp_vous, "émouvez"},
      {"voir", imp_tu, "vois"},
      {"voir", imp_nous, "voyons"},
      {"prévoir", imp_vous, "prévoyez"},
      {"dépourvoir", imp_tu, ""},
      {"pleuvoir", imp_tu, ""},
      {"repleuvoir", imp_tu, ""},
      {"falloir", imp_vous, ""},
      {"asseoir", imp_tu, "assieds/assois"},
      {"asseoir", imp_vous, "asseyez/assoyez"},
      {"surseoir", imp_nous, "sursoyons"},
      {"seoir", imp_vous, ""},
      {"déchoir", imp_tu, ""},
  });
  // clang-format on
}

// The -re verbs.
TEST(Imperative, VerbsInRe) {
  // clang-format off
  ExpectTable(kImperative, {
      {"prendre", imp_tu, "prends"},
      {"prendre", imp_nous, "prenons"},
      {"rendre", imp_nous, "rendons"},
      {"rompre", imp_tu, "romps"},
      {"foutre", imp_tu, "fous"},
      {"foutre", imp_nous, "foutons"},
      {"battre", imp_tu, "bats"},
      {"mettre", imp_vous, "mettez"},
      {"peindre", imp_tu, "peins"},
      {"peindre", imp_nous, "peignons"},
      {"craindre", imp_vous, "craignez"},
      {"résoudre", imp_tu, "résous"},
      {"résoudre", imp_nous, "résolvons"},
      {"coudre", imp_nous, "cousons"},
      {"moudre", imp_tu, "mouds"},
      {"vaincre", imp_tu, "vaincs"},
      {"vaincre", imp_nous, "vainquons"},
      {"traire", imp_nous, "trayons"},
      {"raire", imp_tu, ""},
      {"braire", imp_vous, ""},
      {"satisfaire", imp_vous, "satisfaites"},
      {"plaire", imp_tu, "plais"},
      {"taire", imp_nous, "taisons"},
      {"connaître", imp_tu, "connais"},
      {"naître", imp_nous, "naissons"},
      {"croître", imp_tu, "croîs"},
      {"croître", imp_nous, "croissons"},
      {"accroître", imp_tu, "accrois"},
      {"décroître", imp_tu, "décrois"},
      {"croire", imp_tu, "crois"},
      {"croire", imp_nous, "croyons"},
      {"boire", imp_tu, "bois"},
      {"boire", imp_nous, "buvons"},
      {"clore", imp_tu, "clos"},
      {"clore", imp_nous, ""},
      {"enclore", imp_nous, "enclosons"},
      {"éclore", imp_tu, ""},
      {"conclure", imp_tu, "conclus"},
      {"suivre", imp_tu, "suis"},
      {"vivre", imp_nous, "vivons"},
      {"lire", imp_nous, "lisons"},
      {"maudire", imp_nous, "maudissons"},
      {"dire", imp_vous, "dites"},
      {"redire", imp_vous, "redites"},
      {"prédire", imp_vous, "prédisez"},
      {"écrire", imp_nous, "écrivons"},
      {"frire", imp_tu, "fris"},
      {"frire", imp_nous, ""},
      {"rire", imp_nous, "rions"},
      {"sourire", imp_tu, "souris"},
      {"conduire", imp_nous, "conduisons"},
      {"bruire", imp_tu, ""},
      {"bruire", imp_vous, ""},
  });
  // clang-format on
}

// Verbs the filter empties, persons outside tu, nous, vous, endings no rule knows.
TEST(Imperative, EmptyAndOutOfRange) {
  // clang-format off
  ExpectTable(kImperative, {
      {"forfaire", imp_tu, ""},
      {"advenir", imp_tu, ""},
      // Verbs of the third persons and impersonal verbs have no impératif: no "advenez",
      // "concernez", "rayez", "neige".
      {"advenir", imp_vous, ""},
      {"concerner", imp_vous, ""},
      {"raire", imp_vous, ""},
      {"neiger", imp_tu, ""},
      {"grêler", imp_vous, ""},
      {"ravoir", imp_tu, ""},
      {"aimer", 3, ""},
      {"xyz", imp_tu, ""},
  });
  // clang-format on
}

// Repeats the tu and nous rows of "vêtir" from VerbsInIr and adds vous, so all three persons are
// pinned to one shape: the usual form first, then "/", then the "!"-marked alternative built like
// "finir" ("vêtez/!vêtissez"). It also pins "enclosez" for vous, while "clore" has no nous form in
// VerbsInRe. "revouloir" must give "vouloir"'s tu answer with "re" in front of each form:
// "reveux/reveuille". Tense::Imperative is the same value as kImperative.
TEST(Imperative, VetirLikeFinirIsRare) {
  // clang-format off
  ExpectTable(Tense::Imperative, {
      {"vêtir", imp_tu, "vêts/!vêtis"},
      {"vêtir", imp_nous, "vêtons/!vêtissons"},
      {"vêtir", imp_vous, "vêtez/!vêtissez"},
      {"enclore", imp_vous, "enclosez"},
      // "revouloir" goes like "vouloir".
      {"revouloir", imp_tu, "reveux/reveuille"},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
