// Imparfait de l'indicatif: verb, person, sense, expected answer string.
#include "table.h"

namespace verbatelle::test {
namespace {

constexpr int imperfect = 2;

TEST(Imperfect, VerbsInErAndEtre) {
  ExpectTable(imperfect, {
      {"être", vous, usual, "étiez"},             {"être", je, usual, "étais"},
      {"parler", je, usual, "parlais"},           {"aller", nous, usual, "allions"},
      {"commencer", il, usual, "commençait"},     {"commencer", nous, usual, "commencions"},
      {"commencer", ils, usual, "commençaient"},  {"commencer", vous, usual, "commenciez"},
      {"manger", ils, usual, "mangeaient"},       {"manger", vous, usual, "mangiez"},
      {"manger", je, usual, "mangeais"},          {"protéger", tu, usual, "protégeais"},
      {"payer", nous, usual, "payions"},          {"jeter", il, usual, "jetait"},
      {"lever", ils, usual, "levaient"},          {"créer", nous, usual, "créions"},
  });
}

TEST(Imperfect, VerbsInIr) {
  ExpectTable(imperfect, {
      {"finir", je, usual, "finissais"},          {"finir", nous, usual, "finissions"},
      {"haïr", je, usual, "haïssais"},            {"haïr", nous, usual, "haïssions"},
      {"fleurir", il, usual, "fleurissait"},      {"fleurir", il, second, "florissait"},
      {"ressortir", il, usual, "ressortait"},     {"ressortir", il, second, "ressortissait"},
      {"saillir", il, usual, "saillait"},         {"saillir", il, second, "saillissait"},
      {"faillir", je, usual, "!faillais"},        {"ouïr", nous, usual, "!oyions"},
      {"fuir", nous, usual, "fuyions"},           {"enfuir", ils, usual, "enfuyaient"},
      {"gésir", il, usual, "gisait"},             {"venir", je, usual, "venais"},
      {"ouvrir", ils, usual, "ouvraient"},        {"acquérir", vous, usual, "acquériez"},
      {"répartir", ils, usual, "répartissaient"}, {"partir", ils, usual, "partaient"},
  });
}

TEST(Imperfect, VerbsInOir) {
  ExpectTable(imperfect, {
      {"avoir", ils, usual, "avaient"},           {"recevoir", il, usual, "recevait"},
      {"devoir", je, usual, "devais"},            {"vouloir", nous, usual, "voulions"},
      {"voir", je, usual, "voyais"},              {"prévoir", nous, usual, "prévoyions"},
      {"entrevoir", il, usual, "entrevoyait"},    {"revoir", vous, usual, "revoyiez"},
      {"asseoir", nous, usual, "assoyions/asseyions"},
      {"assoir", ils, usual, "assoyaient/asseyaient"},
      {"rasseoir", je, usual, "rassoyais/rasseyais"},
      {"surseoir", je, usual, "sursoyais"},       {"surseoir", nous, usual, "sursoyions"},
      {"pleuvoir", je, usual, ""},                {"pleuvoir", il, usual, "pleuvait"},
      {"pleuvoir", ils, usual, "pleuvaient"},     {"falloir", il, usual, "fallait"},
      {"seoir", il, usual, "seyait"},             {"seoir", je, usual, ""},
      {"messeoir", ils, usual, "messeyaient"},    {"échoir", il, usual, "échoyait"},
      {"échoir", nous, usual, ""},                {"choir", il, usual, ""},
      {"déchoir", je, usual, ""},
  });
}

TEST(Imperfect, VerbsInRe) {
  ExpectTable(imperfect, {
      {"prendre", nous, usual, "prenions"},       {"craindre", je, usual, "craignais"},
      {"peindre", il, usual, "peignait"},         {"joindre", ils, usual, "joignaient"},
      {"vaincre", il, usual, "vainquait"},        {"traire", nous, usual, "trayions"},
      {"extraire", je, usual, "extrayais"},       {"braire", il, usual, "brayait"},
      {"faire", vous, usual, "faisiez"},          {"satisfaire", je, usual, "satisfaisais"},
      {"plaire", il, usual, "plaisait"},          {"taire", ils, usual, "taisaient"},
      {"connaître", je, usual, "connaissais"},    {"croître", il, usual, "croissait"},
      {"croire", ils, usual, "croyaient"},        {"boire", nous, usual, "buvions"},
      {"clore", il, usual, ""},                   {"éclore", il, usual, ""},
      {"résoudre", ils, usual, "résolvaient"},    {"absoudre", je, usual, "absolvais"},
      {"coudre", je, usual, "cousais"},           {"moudre", il, usual, "moulait"},
      {"écrire", nous, usual, "écrivions"},       {"inscrire", je, usual, "inscrivais"},
      {"maudire", il, usual, "maudissait"},       {"bruire", il, usual, "bruissait"},
      {"lire", je, usual, "lisais"},              {"dire", vous, usual, "disiez"},
      {"conduire", je, usual, "conduisais"},      {"suffire", je, usual, "suffisais"},
      {"rire", nous, usual, "riions"},            {"sourire", il, usual, "souriait"},
      {"vivre", je, usual, "vivais"},             {"mettre", ils, usual, "mettaient"},
  });
}

// Defective and impersonal verbs: the forms that exist, and the empty answer elsewhere.
TEST(Imperfect, DefectiveAndImpersonalVerbs) {
  ExpectTable(imperfect, {
      {"frire", je, usual, ""},                   {"chaloir", il, usual, ""},
      {"neiger", il, usual, "neigeait"},          {"neiger", je, usual, ""},
      {"poindre", il, usual, "poignait"},         {"raire", ils, usual, "rayaient"},
      {"raire", je, usual, ""},                   {"advenir", il, usual, "advenait"},
      {"revaloir", je, usual, ""},                {"ravoir", je, usual, ""},
  });
}

// Forms the plain rules would get wrong; each row pins the French one.
TEST(Imperfect, MendedForms) {
  ExpectTable(imperfect, {
      // "pourvoir" and "dépourvoir" keep the y of "voir".
      {"pourvoir", je, usual, "pourvoyais"},      {"pourvoir", nous, usual, "pourvoyions"},
      {"dépourvoir", il, usual, "dépourvoyait"},
      // "amuïr" goes like "finir".
      {"amuïr", je, usual, "amuïssais"},          {"amuïr", ils, usual, "amuïssaient"},
  });
}

}  // namespace
}  // namespace verbatelle::test
