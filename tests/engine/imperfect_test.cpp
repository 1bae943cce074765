// Imparfait de l'indicatif: verb, person, expected answer string.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

// Tense index for every table in this file. An empty expected string pins the empty answer for a
// person the verb lacks, as with "pleuvoir" at je.
constexpr int imperfect = Tense::Imperfect;

// Pins the stem spelling before each ending. The ç of "commencer" and the e after the g of
// "manger" stay before a ("commençait", "mangeais") and go before i ("commencions", "mangiez").
// "créer" keeps both e's ("créions") and "payer" keeps its y ("payions").
TEST(Imperfect, VerbsInErAndEtre) {
  // clang-format off
  ExpectTable(imperfect, {
      {"être", vous, "étiez"},             {"être", je, "étais"},
      {"parler", je, "parlais"},           {"aller", nous, "allions"},
      {"commencer", il, "commençait"},     {"commencer", nous, "commencions"},
      {"commencer", ils, "commençaient"},  {"commencer", vous, "commenciez"},
      {"manger", ils, "mangeaient"},       {"manger", vous, "mangiez"},
      {"manger", je, "mangeais"},          {"protéger", tu, "protégeais"},
      {"payer", nous, "payions"},          {"jeter", il, "jetait"},
      {"lever", ils, "levaient"},          {"créer", nous, "créions"},
  });
  // clang-format on
}

// A shared ending alone does not choose the rule: "répartir" gives "répartissaient" like "finir"
// while "partir" gives "partaient". Rows with second pin the other stem of "fleurir", "ressortir"
// and "saillir" ("florissait", "ressortissait", "saillissait"). "faillir" and "ouïr" answer only
// with "!"-marked forms.
TEST(Imperfect, VerbsInIr) {
  // clang-format off
  ExpectTable(imperfect, {
      {"finir", je, "finissais"},          {"finir", nous, "finissions"},
      {"haïr", je, "haïssais"},            {"haïr", nous, "haïssions"},
      {"entre-haïr", ils, "entre-haïssaient"},
      {"fleurir", il, "fleurissait"},      {"fleurir", il, second, "florissait"},
      {"ressortir", il, "ressortait"},     {"ressortir", il, second, "ressortissait"},
      {"saillir", il, "saillait"},         {"saillir", il, second, "saillissait"},
      {"faillir", je, "!faillais"},        {"ouïr", nous, "!oyions"},
      {"fuir", nous, "fuyions"},           {"enfuir", ils, "enfuyaient"},
      {"gésir", il, "gisait"},             {"venir", je, "venais"},
      {"ouvrir", ils, "ouvraient"},        {"acquérir", vous, "acquériez"},
      {"répartir", ils, "répartissaient"}, {"partir", ils, "partaient"},
  });
  // clang-format on
}

// The "voir" family keeps the y before i ("prévoyions", "revoyiez"). For "asseoir", "assoir" and
// "rasseoir" the oy form comes before the ey form, the reverse of their participe présent in
// participles_test.cpp. "pleuvoir", "seoir" and "échoir" answer only at third persons. "choir" and
// "déchoir" are empty even at il and je.
TEST(Imperfect, VerbsInOir) {
  // clang-format off
  ExpectTable(imperfect, {
      {"avoir", ils, "avaient"},           {"recevoir", il, "recevait"},
      {"devoir", je, "devais"},            {"vouloir", nous, "voulions"},
      {"voir", je, "voyais"},              {"prévoir", nous, "prévoyions"},
      {"entrevoir", il, "entrevoyait"},    {"revoir", vous, "revoyiez"},
      {"asseoir", nous, "assoyions/asseyions"},
      {"assoir", ils, "assoyaient/asseyaient"},
      {"rasseoir", je, "rassoyais/rasseyais"},
      {"surseoir", je, "sursoyais"},       {"surseoir", nous, "sursoyions"},
      {"pleuvoir", je, ""},                {"pleuvoir", il, "pleuvait"},
      {"pleuvoir", ils, "pleuvaient"},     {"falloir", il, "fallait"},
      {"seoir", il, "seyait"},             {"seoir", je, ""},
      {"messeoir", ils, "messeyaient"},    {"échoir", il, "échoyait"},
      {"échoir", nous, ""},                {"choir", il, ""},
      {"déchoir", je, ""},
  });
  // clang-format on
}

// Most stems here differ from the infinitive: "peign-", "vainqu-", "tray-", "fais-", "buv-",
// "résolv-", "cous-", "moul-", "écriv-". "rire" keeps its i before the ending, giving the double i
// of "riions". "clore" and "éclore" come back empty at il.
TEST(Imperfect, VerbsInRe) {
  // clang-format off
  ExpectTable(imperfect, {
      {"prendre", nous, "prenions"},       {"craindre", je, "craignais"},
      {"peindre", il, "peignait"},         {"joindre", ils, "joignaient"},
      {"vaincre", il, "vainquait"},        {"traire", nous, "trayions"},
      {"extraire", je, "extrayais"},       {"braire", il, "brayait"},
      {"faire", vous, "faisiez"},          {"satisfaire", je, "satisfaisais"},
      {"plaire", il, "plaisait"},          {"taire", ils, "taisaient"},
      {"connaître", je, "connaissais"},    {"croître", il, "croissait"},
      {"croire", ils, "croyaient"},        {"boire", nous, "buvions"},
      {"clore", il, ""},                   {"éclore", il, ""},
      {"résoudre", ils, "résolvaient"},    {"absoudre", je, "absolvais"},
      {"coudre", je, "cousais"},           {"moudre", il, "moulait"},
      {"écrire", nous, "écrivions"},       {"inscrire", je, "inscrivais"},
      {"maudire", il, "maudissait"},       {"bruire", il, "bruissait"},
      {"lire", je, "lisais"},              {"dire", vous, "disiez"},
      {"conduire", je, "conduisais"},      {"suffire", je, "suffisais"},
      {"rire", nous, "riions"},            {"sourire", il, "souriait"},
      {"vivre", je, "vivais"},             {"mettre", ils, "mettaient"},
  });
  // clang-format on
}

// Defective and impersonal verbs: the forms that exist, and the empty answer elsewhere.
TEST(Imperfect, DefectiveAndImpersonalVerbs) {
  // clang-format off
  ExpectTable(imperfect, {
      {"frire", je, ""},                   {"chaloir", il, ""},
      {"neiger", il, "neigeait"},          {"neiger", je, ""},
      {"poindre", il, "poignait"},         {"raire", ils, "rayaient"},
      {"raire", je, ""},                   {"advenir", il, "advenait"},
      {"revaloir", je, ""},                {"ravoir", je, ""},
  });
  // clang-format on
}

// Forms the plain rules would get wrong; each row pins the French one.
TEST(Imperfect, MendedForms) {
  // clang-format off
  ExpectTable(imperfect, {
      // "pourvoir" and "dépourvoir" keep the y of "voir".
      {"pourvoir", je, "pourvoyais"},      {"pourvoir", nous, "pourvoyions"},
      {"dépourvoir", il, "dépourvoyait"},
      // "amuïr" goes like "finir".
      {"amuïr", je, "amuïssais"},          {"amuïr", ils, "amuïssaient"},
  });
  // clang-format on
}

// Pins both third persons of "bruire", "bruissait" and "bruissaient", and the empty answer at je.
// It uses Tense::Imperfect directly, the same value as imperfect.
TEST(Imperfect, BruireHasItsPlural) {
  // clang-format off
  ExpectTable(Tense::Imperfect, {
      {"bruire", il, "bruissait"},        {"bruire", ils, "bruissaient"},
      {"bruire", je, ""},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
