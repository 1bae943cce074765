// Subjonctif présent.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

// Every table but the last one passes this constant as the tense. ExpectTable compares
// ConjugateUtf8's result with the expected string as a whole, so each row fixes the exact text.
// Spellings joined by a slash must come out in the listed order. A leading ! or ? on a spelling is
// part of the text to match. An empty string means the engine must give nothing for that verb and
// person, as for pleuvoir or falloir at je. A row with second before the answer asks for the
// verb's second sense, which the table header maps to false.
constexpr int kSubjunctive = Tense::Subjunctive;

// The whole-verb irregulars.
TEST(Subjunctive, WholeVerbIrregulars) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"aller", je, "aille"},
      {"aller", nous, "allions"},
      {"aller", ils, "aillent"},
      {"être", tu, "sois"},
      {"être", il, "soit"},
      {"être", vous, "soyez"},
      {"avoir", je, "aie"},
      {"avoir", il, "ait"},
      {"avoir", nous, "ayons"},
      {"faire", je, "fasse"},
      {"satisfaire", nous, "satisfassions"},
      {"pouvoir", ils, "puissent"},
      {"savoir", vous, "sachiez"},
      {"valoir", tu, "vailles"},
      {"valoir", nous, "valions"},
      {"équivaloir", il, "équivaille"},
      {"prévaloir", tu, "prévales"},
      {"vouloir", je, "veuille"},
      {"vouloir", nous, "voulions/!veuillions"},
      {"vouloir", vous, "vouliez/!veuilliez"},
      {"revouloir", nous, "revoulions/!reveuillions"},
      {"vouloir", ils, "veuillent"},
  });
  // clang-format on
}

// The -yer verbs.
TEST(Subjunctive, VerbsInYer) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"payer", je, "paie/paye"},
      {"payer", nous, "payions"},
      {"payer", ils, "paient/payent"},
      {"nettoyer", tu, "nettoies"},
      {"nettoyer", vous, "nettoyiez"},
      {"essuyer", il, "essuie"},
      {"grasseyer", je, "grasseye"},
  });
  // clang-format on
}

// The -er verbs and their alternations; nous and vous keep the infinitive's stem.
TEST(Subjunctive, VerbsInErAndAlternations) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"aimer", tu, "aimes"},
      {"étudier", nous, "étudiions"},
      {"créer", il, "crée"},
      {"jeter", je, "jette"},
      {"jeter", nous, "jetions"},
      {"appeler", ils, "appellent"},
      {"appeler", nous, "appelions"},
      {"feuilleter", tu, "feuillettes/?feuillètes"},
      {"feuilleter", vous, "feuilletiez"},
      {"épeler", il, "épelle/?épèle"},
      {"acheter", ils, "achètent"},
      {"geler", je, "gèle"},
      {"lever", tu, "lèves"},
      {"céder", il, "cède"},
      {"céder", vous, "cédiez"},
      {"protéger", je, "protège"},
      {"régler", ils, "règlent"},
      {"sevrer", je, "sèvre"},
      {"penser", je, "pense"},
      {"commencer", je, "commence"},
      {"commencer", nous, "commencions"},
      {"manger", nous, "mangions"},
      {"vexer", il, "vexe"},
  });
  // clang-format on
}

// haïr, ouïr.
TEST(Subjunctive, HairAndOuir) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"haïr", je, "haïsse"},
      {"haïr", nous, "haïssions"},
      {"entre-haïr", ils, "entre-haïssent"},
      {"ouïr", je, "!oie"},
      {"ouïr", nous, "!oyions"},
      {"ouïr", vous, "!oyiez"},
      {"ouïr", ils, "!oient"},
  });
  // clang-format on
}

// The -oir verbs.
TEST(Subjunctive, VerbsInOir) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"recevoir", tu, "reçoives"},
      {"recevoir", nous, "recevions"},
      {"apercevoir", ils, "aperçoivent"},
      {"devoir", je, "doive"},
      {"devoir", vous, "deviez"},
      {"mouvoir", il, "meuve"},
      {"émouvoir", nous, "émouvions"},
      {"voir", je, "voie"},
      {"voir", nous, "voyions"},
      {"pourvoir", je, "pourvoie"},
      {"prévoir", ils, "prévoient"},
      {"dépourvoir", il, ""},
      {"pleuvoir", je, ""},
      {"pleuvoir", il, "pleuve"},
      {"pleuvoir", ils, "pleuvent"},
      {"repleuvoir", il, "repleuve"},
      {"falloir", il, "faille"},
      {"falloir", je, ""},
      {"asseoir", il, "asseye/assoie"},
      {"asseoir", nous, "asseyions/assoyions"},
      {"assoir", ils, "asseyent/assoient"},
      {"rasseoir", tu, "rasseyes/rassoies"},
      {"surseoir", nous, "sursoyions"},
      {"seoir", il, "siée"},
      {"seoir", je, ""},
      {"messeoir", ils, "messiéent"},
      {"choir", il, ""},
      {"échoir", il, "échoie"},
      {"déchoir", vous, "déchoyiez"},
  });
  // clang-format on
}

// The -ir verbs: group 2 and the second senses.
TEST(Subjunctive, VerbsInIrOfGroupTwo) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"finir", je, "finisse"},
      {"finir", nous, "finissions"},
      {"fleurir", il, second, "florisse"},
      {"fleurir", il, "fleurisse"},
      {"ressortir", je, second, "ressortisse"},
      {"ressortir", je, "ressorte"},
      {"saillir", il, second, "saillisse"},
      {"saillir", il, "saille"},
      {"amuïr", il, "amuïsse"},
      {"amuïr", nous, "amuïssions"},
      {"impartir", il, ""},
  });
  // clang-format on
}

// The -ir verbs of group 3.
TEST(Subjunctive, VerbsInIrOfGroupThree) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"venir", je, "vienne"},
      {"venir", nous, "venions"},
      {"tenir", ils, "tiennent"},
      {"advenir", il, "advienne"},
      {"advenir", ils, "adviennent"},
      {"advenir", je, ""},
      {"acquérir", il, "acquière"},
      {"acquérir", vous, "acquériez"},
      {"départir", ils, "départissent/départent"},
      {"vêtir", je, "vête/!vêtisse"},
      {"vêtir", nous, "vêtions/!vêtissions"},
      {"revêtir", je, "revête"},
      {"revêtir", nous, "revêtions"},
      {"mourir", tu, "meures"},
      {"mourir", nous, "mourions"},
      {"faillir", je, "faillisse/!faille"},
      {"faillir", vous, "faillissiez/!failliez"},
      {"fuir", il, "fuie"},
      {"fuir", nous, "fuyions"},
      {"gésir", il, ""},
      {"partir", nous, "partions"},
      {"dormir", ils, "dorment"},
      {"ouvrir", je, "ouvre"},
      {"cueillir", vous, "cueilliez"},
      {"courir", il, "coure"},
      {"bouillir", nous, "bouillions"},
  });
  // clang-format on
}

// The -re verbs.
TEST(Subjunctive, VerbsInRe) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"prendre", je, "prenne"},
      {"prendre", tu, "prennes"},
      {"prendre", il, "prenne"},
      {"prendre", nous, "prenions"},
      {"prendre", ils, "prennent"},
      {"apprendre", je, "apprenne"},
      {"comprendre", tu, "comprennes"},
      {"rendre", il, "rende"},
      {"répondre", nous, "répondions"},
      {"perdre", ils, "perdent"},
      {"rompre", je, "rompe"},
      {"foutre", il, "foute"},
      {"battre", tu, "battes"},
      {"mettre", nous, "mettions"},
      {"peindre", nous, "peignions"},
      {"joindre", je, "joigne"},
      {"craindre", ils, "craignent"},
      {"vaincre", il, "vainque"},
      {"traire", nous, "trayions"},
      {"extraire", ils, "extraient"},
      {"braire", il, "braie"},
      {"braire", nous, "brayions"},
      {"raire", il, "raie"},
      {"raire", nous, ""},
      {"plaire", je, "plaise"},
      {"taire", vous, "taisiez"},
      {"connaître", il, "connaisse"},
      {"naître", nous, "naissions"},
      {"croître", je, "croisse"},
      {"croire", nous, "croyions"},
      {"croire", ils, "croient"},
      {"boire", je, "boive"},
      {"boire", nous, "buvions"},
      {"boire", ils, "boivent"},
      {"clore", il, "close"},
      {"conclure", nous, "concluions"},
      {"résoudre", il, "résolve"},
      {"coudre", je, "couse"},
      {"moudre", ils, "moulent"},
      {"suivre", tu, "suives"},
      {"vivre", il, "vive"},
      {"maudire", je, "maudisse"},
      {"bruire", il, "bruisse"},
      {"bruire", je, ""},
      {"écrire", tu, "écrives"},
      {"inscrire", nous, "inscrivions"},
      {"rire", nous, "riions"},
      {"sourire", il, "sourie"},
      {"dire", vous, "disiez"},
      {"lire", je, "lise"},
      {"conduire", ils, "conduisent"},
      {"suffire", il, "suffise"},
  });
  // clang-format on
}

// Verbs the filter empties, and endings no rule knows.
TEST(Subjunctive, EmptyAndUnknownEndings) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"forfaire", il, ""},
      {"frire", je, ""},
      {"neiger", il, "neige"},
      {"neiger", je, ""},
      {"ravoir", je, ""},
      {"xyz", je, ""},
  });
  // clang-format on
}

// An ending in -oir that no row names goes on to the -ir rules.
TEST(Subjunctive, UnknownOirGoesToIr) {
  // clang-format off
  ExpectTable(kSubjunctive, {
      {"xoir", je, "xoe"},
      {"xoir", nous, "xoions"},
  });
  // clang-format on
}

// The vêtir at je row repeats the one in the group-3 table, and ils is added under the same
// pattern: the form without -iss- comes first, and the -iss- form follows with its ! mark. revêtir
// gives only revête, so whatever adds the marked variant for vêtir must not carry over to the
// compound. bruire is checked at il and ils, which both give a form, and at je, which must stay
// empty.
TEST(Subjunctive, VetirLikeFinirIsRareAndBruireHasItsPlural) {
  // clang-format off
  ExpectTable(Tense::Subjunctive, {
      {"vêtir", je, "vête/!vêtisse"},     {"vêtir", ils, "vêtent/!vêtissent"},
      {"revêtir", je, "revête"},
      {"bruire", il, "bruisse"},          {"bruire", ils, "bruissent"},
      {"bruire", je, ""},
  });
  // Asked in ImperfectSubjunctive, the same spelling vêtisse must come back alone and without the
  // ! mark. So the mark and the slash come from the present subjunctive's handling of vêtir and
  // must not leak into the other tense that shares the spelling. This call passes the tense
  // directly because kSubjunctive holds only the present one.
  ExpectTable(Tense::ImperfectSubjunctive, {
      {"vêtir", je, "vêtisse"},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
