// Présent de l'indicatif: verb, person, expected answer string.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

constexpr int present = Tense::Present;

TEST(Present, AuxiliariesAndWholeVerbIrregulars) {
  // clang-format off
  ExpectTable(present, {
      {"avoir", il, "a"},            {"avoir", ils, "ont"},
      {"être", vous, "êtes"},        {"être", nous, "sommes"},
      {"aller", ils, "vont"},        {"aller", je, "vais"},
      {"chaloir", je, ""},           {"chaloir", il, "chaut"},
      {"apparoir", il, "appert"},    {"sourdre", ils, "sourdent"},
      {"haïr", tu, "hais"},          {"haïr", ils, "haïssent"},
      {"ouïr", nous, "!oyons"},      {"ouïr", il, "!oit"},
      {"amuïr", nous, "amuïssons"},  {"amuïr", je, "amuïs"},
  });
  // clang-format on
}

TEST(Present, VerbsInEr) {
  // clang-format off
  ExpectTable(present, {
      {"aimer", je, "aime"},                     {"aimer", ils, "aiment"},
      {"payer", tu, "paies/payes"},              {"payer", nous, "payons"},
      {"essayer", ils, "essaient/essayent"},     {"nettoyer", il, "nettoie"},
      {"nettoyer", nous, "nettoyons"},           {"essuyer", je, "essuie"},
      {"jeter", je, "jette"},                    {"jeter", nous, "jetons"},
      {"rejeter", ils, "rejettent"},             {"feuilleter", il, "feuillette/?feuillète"},
      {"feuilleter", vous, "feuilletez"},        {"acheter", ils, "achètent"},
      {"appeler", ils, "appellent"},             {"rappeler", je, "rappelle"},
      {"épeler", je, "épelle/?épèle"},           {"geler", je, "gèle"},
      {"lever", je, "lève"},                     {"mener", tu, "mènes"},
      {"céder", je, "cède"},                     {"espérer", ils, "espèrent"},
      {"commencer", je, "commence"},             {"commencer", nous, "commençons"},
      {"manger", nous, "mangeons"},              {"protéger", je, "protège"},
      {"protéger", nous, "protégeons"},          {"oser", je, "ose"},
      {"créer", il, "crée"},                     {"régler", je, "règle"},
      {"sevrer", je, "sèvre"},                   {"célébrer", il, "célèbre"},
      {"pénétrer", ils, "pénètrent"},            {"sécher", tu, "sèches"},
      {"régner", il, "règne"},                   {"considérer", je, "considère"},
  });
  // clang-format on
}

// Forms the plain rules would get wrong; each row pins the French one.
TEST(Present, MendedForms) {
  // clang-format off
  ExpectTable(present, {
      // An e before two consonants stays unless they open the syllable (l, r, ch, gn, gu, qu).
      {"penser", je, "pense"},           {"tenter", il, "tente"},
      {"accepter", tu, "acceptes"},      {"présenter", tu, "présentes"},
      {"respecter", ils, "respectent"},  {"inventer", je, "invente"},
      {"léguer", je, "lègue"},           {"déléguer", ils, "délèguent"},
      {"alléguer", il, "allègue"},       {"disséquer", je, "dissèque"},
      // No è before x or y, nor in the English loanwords.
      {"vexer", je, "vexe"},             {"annexer", il, "annexe"},
      {"grasseyer", je, "grasseye"},     {"briefer", je, "briefe"},
      {"débriefer", ils, "débriefent"},  {"interviewer", il, "interviewe"},
      // "tweeter" is "tweet" + er, no verb in -eter (not "tweette", nor "tweète").
      {"tweeter", je, "tweete"},         {"retweeter", ils, "retweetent"},
      // -eter and -eler verbs that only take è.
      {"démanteler", il, "démantèle"},   {"décongeler", je, "décongèle"},
      {"regeler", il, "regèle"},         {"remodeler", je, "remodèle"},
      {"remarteler", il, "remartèle"},   {"aciseler", je, "acisèle"},
      {"préacheter", je, "préachète"},
      // Group and family mends.
      {"impartir", je, "impartis"},      {"impartir", nous, "impartissons"},
      {"assortir", je, "assortis"},      {"réassortir", ils, "réassortissent"},
      {"entrouvrir", je, "entrouvre"},   {"tressaillir", je, "tressaille"},
      {"tressaillir", nous, "tressaillons"},
      {"foutre", je, "fous"},            {"foutre", tu, "fous"},
      {"foutre", il, "fout"},            {"foutre", nous, "foutons"},
      {"frire", il, "frit"},             {"frire", nous, ""},
      {"frire", ils, ""},                {"accroître", je, "accrois"},
      {"accroître", il, "accroît/?accroit"},
      {"décroître", tu, "décrois"},
      {"recroître", je, "recrois"},      {"croître", je, "croîs"},
      {"ravoir", il, ""},                {"repleuvoir", il, "repleut"},
      // "entre-haïr" goes like "haïr" (not "entre-has").
      {"entre-haïr", je, "entre-hais"},  {"entre-haïr", nous, "entre-haïssons"},
      // "revouloir" goes like "vouloir" (not "revoulois", "revouloissons").
      {"revouloir", je, "reveux"},       {"revouloir", ils, "reveulent"},
      // "ardre" keeps its d as "perdre" does (not "ardt", "ardsons"); "embatre" its single t.
      {"ardre", il, "ard"},              {"ardre", nous, "ardons"},
      {"ardre", ils, "ardent"},          {"embatre", il, "embat"},
      {"embatre", nous, "embatons"},     {"embatre", ils, "embatent"},
  });
  // clang-format on
}

TEST(Present, VerbsInOir) {
  // clang-format off
  ExpectTable(present, {
      {"dépourvoir", je, ""},             {"recevoir", ils, "reçoivent"},
      {"recevoir", nous, "recevons"},     {"apercevoir", je, "aperçois"},
      {"savoir", il, "sait"},             {"devoir", ils, "doivent"},
      {"devoir", vous, "devez"},          {"pouvoir", je, "peux/puis"},
      {"pouvoir", ils, "peuvent"},        {"mouvoir", ils, "meuvent"},
      {"émouvoir", je, "émeus"},          {"pleuvoir", il, "pleut"},
      {"pleuvoir", je, ""},               {"voir", nous, "voyons"},
      {"prévoir", nous, "prévoyons"},     {"pourvoir", ils, "pourvoient"},
      {"falloir", il, "faut"},            {"valoir", je, "vaux"},
      {"valoir", ils, "valent"},          {"vouloir", ils, "veulent"},
      {"asseoir", vous, "asseyez/assoyez"}, {"asseoir", je, "assieds/assois"},
      {"rasseoir", il, "rassied/rassoit"}, {"seoir", ils, "siéent"},
      {"messeoir", il, "messied"},        {"messeoir", ils, "messiéent"},
      {"surseoir", nous, "sursoyons"},    {"choir", je, "!chois"},
      {"échoir", tu, ""},                 {"échoir", ils, "échoient/!échéent"},
      {"déchoir", il, "déchoit/!déchet"},
      // An ending in -oir that no row names goes on to the -ir rules.
      {"xoir", je, "xois"},               {"xoir", nous, "xoissons"},
  });
  // clang-format on
}

TEST(Present, VerbsInIr) {
  // clang-format off
  ExpectTable(present, {
      {"finir", nous, "finissons"},       {"fleurir", il, "fleurit"},
      {"fleurir", il, second, "florit"},  {"répartir", je, "répartis"},
      {"partir", je, "pars"},             {"partir", il, "part"},
      {"départir", tu, "dépars/départis"}, {"venir", ils, "viennent"},
      {"venir", nous, "venons"},          {"maintenir", il, "maintient"},
      {"advenir", il, "advient"},         {"acquérir", il, "acquiert"},
      {"acquérir", vous, "acquérez"},     {"vêtir", je, "vêts/!vêtis"},
      {"vêtir", nous, "vêtons/!vêtissons"}, {"revêtir", il, "revêt"},
      {"sentir", je, "sens"},             {"offrir", tu, "offres"},
      {"couvrir", il, "couvre"},          {"cueillir", je, "cueille"},
      {"saillir", il, "saille"},          {"saillir", il, second, "saillit"},
      {"ressortir", je, "ressors"},       {"ressortir", je, second, "ressortis"},
      {"faillir", je, "!faux"},           {"bouillir", il, "bout"},
      {"bouillir", nous, "bouillons"},    {"dormir", il, "dort"},
      {"dormir", vous, "dormez"},         {"courir", il, "court"},
      {"mourir", ils, "meurent"},         {"servir", je, "sers"},
      {"fuir", vous, "fuyez"},            {"fuir", ils, "fuient"},
      {"gésir", il, "gît/?git"},               {"gésir", ils, "gisent"},
  });
  // clang-format on
}

TEST(Present, VerbsInReAndOthers) {
  // clang-format off
  ExpectTable(present, {
      {"prendre", ils, "prennent"},       {"prendre", il, "prend"},
      {"rendre", il, "rend"},             {"répandre", je, "répands"},
      {"répondre", nous, "répondons"},    {"perdre", il, "perd"},
      {"mordre", il, "mord"},             {"rompre", il, "rompt"},
      {"battre", il, "bat"},              {"mettre", il, "met"},
      {"permettre", je, "permets"},       {"craindre", nous, "craignons"},
      {"craindre", je, "crains"},         {"joindre", ils, "joignent"},
      {"peindre", il, "peint"},           {"vaincre", il, "vainc"},
      {"vaincre", vous, "vainquez"},      {"traire", nous, "trayons"},
      {"traire", ils, "traient"},         {"raire", il, "rait"},
      {"faire", vous, "faites"},          {"faire", ils, "font"},
      {"satisfaire", vous, "satisfaites"}, {"plaire", il, "plaît/?plait"},
      {"taire", il, "tait"},              {"connaître", il, "connaît/?connait"},
      {"naître", nous, "naissons"},       {"croître", il, "croît"},
      {"croître", nous, "croissons"},     {"croire", nous, "croyons"},
      {"boire", nous, "buvons"},          {"boire", ils, "boivent"},
      {"éclore", il, "éclôt/éclot"},      {"éclore", je, ""},
      {"clore", il, "clôt"},              {"clore", nous, ""},
      {"enclore", il, "enclôt/enclot"},   {"conclure", il, "conclut"},
      {"résoudre", nous, "résolvons"},    {"résoudre", je, "résous"},
      {"coudre", nous, "cousons"},        {"moudre", ils, "moulent"},
      {"suivre", il, "suit"},             {"vivre", je, "vis"},
      {"lire", nous, "lisons"},           {"élire", vous, "élisez"},
      {"maudire", nous, "maudissons"},    {"dire", vous, "dites"},
      {"redire", vous, "redites"},        {"prédire", vous, "prédisez"},
      {"écrire", nous, "écrivons"},       {"inscrire", ils, "inscrivent"},
      {"rire", nous, "rions"},            {"sourire", ils, "sourient"},
      {"conduire", nous, "conduisons"},   {"suffire", nous, "suffisons"},
      {"cuire", il, "cuit"},              {"extraire", je, "extrais"},
  });
  // clang-format on
}

// Defective verbs of the -re family, with the forms grammars give them.
TEST(Present, DefectiveVerbsInRe) {
  // clang-format off
  ExpectTable(present, {
      // "bruire" is said of things, one or several.
      {"bruire", il, "bruit"},            {"bruire", ils, "bruissent"},
      {"bruire", je, ""},                 {"bruire", nous, ""},
      // The traditional éclôt beside éclot.
      {"éclore", il, "éclôt/éclot"},      {"éclore", ils, "éclosent"},
      // "enclore" has nous and vous, as in its impératif; "clore" has not.
      {"enclore", nous, "enclosons"},     {"enclore", vous, "enclosez"},
      {"enclore", ils, "enclosent"},      {"clore", vous, ""},
  });
  // clang-format on
}

// "vêtir" conjugated like "finir" is a common fault: accepted, marked rare, never an equal form.
TEST(Present, VetirLikeFinirIsRare) {
  // clang-format off
  ExpectTable(present, {
      {"vêtir", je, "vêts/!vêtis"},       {"vêtir", il, "vêt/!vêtit"},
      {"vêtir", nous, "vêtons/!vêtissons"}, {"vêtir", ils, "vêtent/!vêtissent"},
      {"revêtir", ils, "revêtent"},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
