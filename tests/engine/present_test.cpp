// Présent de l'indicatif: verb, person, sense, expected answer string.
#include "table.h"

namespace verbatelle::test {
namespace {

constexpr int present = 0;

TEST(Present, AuxiliariesAndWholeVerbIrregulars) {
  ExpectTable(present, {
      {"avoir", il, usual, "a"},            {"avoir", ils, usual, "ont"},
      {"être", vous, usual, "êtes"},        {"être", nous, usual, "sommes"},
      {"aller", ils, usual, "vont"},        {"aller", je, usual, "vais"},
      {"chaloir", je, usual, ""},           {"chaloir", il, usual, "chaut"},
      {"apparoir", il, usual, "appert"},    {"sourdre", ils, usual, "sourdent"},
      {"haïr", tu, usual, "hais"},          {"haïr", ils, usual, "haïssent"},
      {"ouïr", nous, usual, "!oyons"},      {"ouïr", il, usual, "!oit"},
      {"amuïr", nous, usual, "amuïssons"},  {"amuïr", je, usual, "amuïs"},
  });
}

TEST(Present, VerbsInEr) {
  ExpectTable(present, {
      {"aimer", je, usual, "aime"},                     {"aimer", ils, usual, "aiment"},
      {"payer", tu, usual, "paies/payes"},              {"payer", nous, usual, "payons"},
      {"essayer", ils, usual, "essaient/essayent"},     {"nettoyer", il, usual, "nettoie"},
      {"nettoyer", nous, usual, "nettoyons"},           {"essuyer", je, usual, "essuie"},
      {"jeter", je, usual, "jette"},                    {"jeter", nous, usual, "jetons"},
      {"rejeter", ils, usual, "rejettent"},             {"feuilleter", il, usual, "feuillette/?feuillète"},
      {"feuilleter", vous, usual, "feuilletez"},        {"acheter", ils, usual, "achètent"},
      {"appeler", ils, usual, "appellent"},             {"rappeler", je, usual, "rappelle"},
      {"épeler", je, usual, "épelle/?épèle"},           {"geler", je, usual, "gèle"},
      {"lever", je, usual, "lève"},                     {"mener", tu, usual, "mènes"},
      {"céder", je, usual, "cède"},                     {"espérer", ils, usual, "espèrent"},
      {"commencer", je, usual, "commence"},             {"commencer", nous, usual, "commençons"},
      {"manger", nous, usual, "mangeons"},              {"protéger", je, usual, "protège"},
      {"protéger", nous, usual, "protégeons"},          {"oser", je, usual, "ose"},
      {"créer", il, usual, "crée"},                     {"régler", je, usual, "règle"},
      {"sevrer", je, usual, "sèvre"},                   {"célébrer", il, usual, "célèbre"},
      {"pénétrer", ils, usual, "pénètrent"},            {"sécher", tu, usual, "sèches"},
      {"régner", il, usual, "règne"},                   {"considérer", je, usual, "considère"},
  });
}

// Forms the plain rules would get wrong; each row pins the French one.
TEST(Present, MendedForms) {
  ExpectTable(present, {
      // An e before two consonants stays unless they open the syllable (l, r, ch, gn, gu, qu).
      {"penser", je, usual, "pense"},           {"tenter", il, usual, "tente"},
      {"accepter", tu, usual, "acceptes"},      {"présenter", tu, usual, "présentes"},
      {"respecter", ils, usual, "respectent"},  {"inventer", je, usual, "invente"},
      {"léguer", je, usual, "lègue"},           {"déléguer", ils, usual, "délèguent"},
      {"alléguer", il, usual, "allègue"},       {"disséquer", je, usual, "dissèque"},
      // No è before x or y, nor in the English loanwords.
      {"vexer", je, usual, "vexe"},             {"annexer", il, usual, "annexe"},
      {"grasseyer", je, usual, "grasseye"},     {"briefer", je, usual, "briefe"},
      {"débriefer", ils, usual, "débriefent"},  {"interviewer", il, usual, "interviewe"},
      // -eter and -eler verbs that only take è.
      {"démanteler", il, usual, "démantèle"},   {"décongeler", je, usual, "décongèle"},
      {"regeler", il, usual, "regèle"},         {"remodeler", je, usual, "remodèle"},
      {"préacheter", je, usual, "préachète"},
      // Group and family mends.
      {"impartir", je, usual, "impartis"},      {"impartir", nous, usual, "impartissons"},
      {"assortir", je, usual, "assortis"},      {"réassortir", ils, usual, "réassortissent"},
      {"entrouvrir", je, usual, "entrouvre"},   {"tressaillir", je, usual, "tressaille"},
      {"tressaillir", nous, usual, "tressaillons"},
      {"foutre", je, usual, "fous"},            {"foutre", tu, usual, "fous"},
      {"foutre", il, usual, "fout"},            {"foutre", nous, usual, "foutons"},
      {"frire", il, usual, "frit"},             {"frire", nous, usual, ""},
      {"frire", ils, usual, ""},                {"accroître", je, usual, "accrois"},
      {"accroître", il, usual, "accroît/?accroit"},
      {"décroître", tu, usual, "décrois"},
      {"recroître", je, usual, "recrois"},      {"croître", je, usual, "croîs"},
      {"ravoir", il, usual, ""},                {"repleuvoir", il, usual, "repleut"},
  });
}

TEST(Present, VerbsInOir) {
  ExpectTable(present, {
      {"dépourvoir", je, usual, ""},             {"recevoir", ils, usual, "reçoivent"},
      {"recevoir", nous, usual, "recevons"},     {"apercevoir", je, usual, "aperçois"},
      {"savoir", il, usual, "sait"},             {"devoir", ils, usual, "doivent"},
      {"devoir", vous, usual, "devez"},          {"pouvoir", je, usual, "peux/puis"},
      {"pouvoir", ils, usual, "peuvent"},        {"mouvoir", ils, usual, "meuvent"},
      {"émouvoir", je, usual, "émeus"},          {"pleuvoir", il, usual, "pleut"},
      {"pleuvoir", je, usual, ""},               {"voir", nous, usual, "voyons"},
      {"prévoir", nous, usual, "prévoyons"},     {"pourvoir", ils, usual, "pourvoient"},
      {"falloir", il, usual, "faut"},            {"valoir", je, usual, "vaux"},
      {"valoir", ils, usual, "valent"},          {"vouloir", ils, usual, "veulent"},
      {"asseoir", vous, usual, "asseyez/assoyez"}, {"asseoir", je, usual, "assieds/assois"},
      {"rasseoir", il, usual, "rassied/rassoit"}, {"seoir", ils, usual, "siéent"},
      {"surseoir", nous, usual, "sursoyons"},    {"choir", je, usual, "!chois"},
      {"échoir", tu, usual, ""},                 {"échoir", ils, usual, "échoient/!échéent"},
      {"déchoir", il, usual, "déchoit/!déchet"},
  });
}

TEST(Present, VerbsInIr) {
  ExpectTable(present, {
      {"finir", nous, usual, "finissons"},       {"fleurir", il, usual, "fleurit"},
      {"fleurir", il, second, "florit"},         {"répartir", je, usual, "répartis"},
      {"partir", je, usual, "pars"},             {"partir", il, usual, "part"},
      {"départir", tu, usual, "dépars/départis"}, {"venir", ils, usual, "viennent"},
      {"venir", nous, usual, "venons"},          {"maintenir", il, usual, "maintient"},
      {"advenir", il, usual, "advient"},         {"acquérir", il, usual, "acquiert"},
      {"acquérir", vous, usual, "acquérez"},     {"vêtir", je, usual, "vêts/vêtis"},
      {"vêtir", nous, usual, "vêtons/vêtissons"}, {"revêtir", il, usual, "revêt"},
      {"sentir", je, usual, "sens"},             {"offrir", tu, usual, "offres"},
      {"couvrir", il, usual, "couvre"},          {"cueillir", je, usual, "cueille"},
      {"saillir", il, usual, "saille"},          {"saillir", il, second, "saillit"},
      {"ressortir", je, usual, "ressors"},       {"ressortir", je, second, "ressortis"},
      {"faillir", je, usual, "!faux"},           {"bouillir", il, usual, "bout"},
      {"bouillir", nous, usual, "bouillons"},    {"dormir", il, usual, "dort"},
      {"dormir", vous, usual, "dormez"},         {"courir", il, usual, "court"},
      {"mourir", ils, usual, "meurent"},         {"servir", je, usual, "sers"},
      {"fuir", vous, usual, "fuyez"},            {"fuir", ils, usual, "fuient"},
      {"gésir", il, usual, "gît/?git"},               {"gésir", ils, usual, "gisent"},
  });
}

TEST(Present, VerbsInReAndOthers) {
  ExpectTable(present, {
      {"prendre", ils, usual, "prennent"},       {"prendre", il, usual, "prend"},
      {"rendre", il, usual, "rend"},             {"répandre", je, usual, "répands"},
      {"répondre", nous, usual, "répondons"},    {"perdre", il, usual, "perd"},
      {"mordre", il, usual, "mord"},             {"rompre", il, usual, "rompt"},
      {"battre", il, usual, "bat"},              {"mettre", il, usual, "met"},
      {"permettre", je, usual, "permets"},       {"craindre", nous, usual, "craignons"},
      {"craindre", je, usual, "crains"},         {"joindre", ils, usual, "joignent"},
      {"peindre", il, usual, "peint"},           {"vaincre", il, usual, "vainc"},
      {"vaincre", vous, usual, "vainquez"},      {"traire", nous, usual, "trayons"},
      {"traire", ils, usual, "traient"},         {"raire", il, usual, "rait"},
      {"faire", vous, usual, "faites"},          {"faire", ils, usual, "font"},
      {"satisfaire", vous, usual, "satisfaites"}, {"plaire", il, usual, "plaît/?plait"},
      {"taire", il, usual, "tait"},              {"connaître", il, usual, "connaît/?connait"},
      {"naître", nous, usual, "naissons"},       {"croître", il, usual, "croît"},
      {"croître", nous, usual, "croissons"},     {"croire", nous, usual, "croyons"},
      {"boire", nous, usual, "buvons"},          {"boire", ils, usual, "boivent"},
      {"éclore", il, usual, "éclot"},            {"éclore", je, usual, ""},
      {"clore", il, usual, "clôt"},              {"clore", nous, usual, ""},
      {"enclore", il, usual, "enclôt/enclot"},   {"conclure", il, usual, "conclut"},
      {"résoudre", nous, usual, "résolvons"},    {"résoudre", je, usual, "résous"},
      {"coudre", nous, usual, "cousons"},        {"moudre", ils, usual, "moulent"},
      {"suivre", il, usual, "suit"},             {"vivre", je, usual, "vis"},
      {"lire", nous, usual, "lisons"},           {"élire", vous, usual, "élisez"},
      {"maudire", nous, usual, "maudissons"},    {"dire", vous, usual, "dites"},
      {"redire", vous, usual, "redites"},        {"prédire", vous, usual, "prédisez"},
      {"écrire", nous, usual, "écrivons"},       {"inscrire", ils, usual, "inscrivent"},
      {"rire", nous, usual, "rions"},            {"sourire", ils, usual, "sourient"},
      {"conduire", nous, usual, "conduisons"},   {"suffire", nous, usual, "suffisons"},
      {"cuire", il, usual, "cuit"},              {"extraire", je, usual, "extrais"},
  });
}

}  // namespace
}  // namespace verbatelle::test
