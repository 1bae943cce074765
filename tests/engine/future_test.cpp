// Futur simple and conditionnel présent: verb, person, sense, expected answer string.
#include "table.h"

namespace verbatelle::test {
namespace {

constexpr int future = 6;
constexpr int conditional = 12;

TEST(Future, WholeVerbIrregulars) {
  ExpectTable(future, {
      {"aller", je, usual, "irai"},               {"être", tu, usual, "seras"},
      {"avoir", nous, usual, "aurons"},           {"courir", je, usual, "courrai"},
      {"parcourir", ils, usual, "parcourront"},   {"mourir", il, usual, "mourra"},
      {"faire", je, usual, "ferai"},              {"satisfaire", nous, usual, "satisferons"},
      {"défaire", vous, usual, "déferez"},        {"savoir", je, usual, "saurai"},
      {"devoir", il, usual, "devra"},             {"pouvoir", je, usual, "pourrai"},
      {"valoir", je, usual, "vaudrai"},           {"prévaloir", il, usual, "prévaudra"},
      {"voir", je, usual, "verrai"},              {"revoir", ils, usual, "reverront"},
      {"entrevoir", nous, usual, "entreverrons"}, {"envoyer", je, usual, "enverrai"},
      {"renvoyer", il, usual, "renverra"},
  });
}

TEST(Future, VerbsInEr) {
  ExpectTable(future, {
      {"aimer", je, usual, "aimerai"},            {"créer", ils, usual, "créeront"},
      {"payer", il, usual, "paiera/payera"},      {"essayer", je, usual, "essaierai/essayerai"},
      {"employer", je, usual, "emploierai"},      {"essuyer", nous, usual, "essuierons"},
      {"jeter", nous, usual, "jetterons"},        {"rejeter", je, usual, "rejetterai"},
      {"feuilleter", il, usual, "feuillettera/?feuillètera"},
      {"appeler", ils, usual, "appelleront"},     {"épeler", je, usual, "épellerai/?épèlerai"},
      {"acheter", je, usual, "achèterai"},        {"haleter", il, usual, "halètera"},
      {"lever", je, usual, "lèverai"},            {"geler", je, usual, "gèlerai"},
      {"mener", tu, usual, "mèneras"},            {"peser", il, usual, "pèsera"},
      {"céder", je, usual, "céderai/?cèderai"},
      {"pénétrer", vous, usual, "pénétrerez/?pénètrerez"},
      {"commencer", nous, usual, "commencerons"}, {"manger", je, usual, "mangerai"},
      {"penser", je, usual, "penserai"},          {"tenter", il, usual, "tentera"},
  });
}

TEST(Future, VerbsInIr) {
  ExpectTable(future, {
      {"finir", je, usual, "finirai"},            {"haïr", ils, usual, "haïront"},
      {"fleurir", il, usual, "fleurira"},         {"fleurir", il, second, "florira"},
      {"faillir", nous, usual, "faillirons/!faudrons"},
      {"venir", je, usual, "viendrai"},           {"tenir", tu, usual, "tiendras"},
      {"appartenir", il, usual, "appartiendra"},  {"cueillir", je, usual, "cueillerai"},
      {"accueillir", ils, usual, "accueilleront"},{"acquérir", je, usual, "acquerrai"},
      {"conquérir", il, usual, "conquerra"},      {"gésir", il, usual, ""},
      {"dormir", nous, usual, "dormirons"},       {"ouvrir", je, usual, "ouvrirai"},
      {"fuir", ils, usual, "fuiront"},            {"assaillir", il, usual, "assaillira"},
      {"ouïr", je, usual, "!oirai/!ouïrai/!orrai"},
      {"ouïr", tu, usual, "!ouïras/!orras"},
  });
}

TEST(Future, VerbsInOir) {
  ExpectTable(future, {
      {"recevoir", je, usual, "recevrai"},        {"apercevoir", ils, usual, "apercevront"},
      {"mouvoir", je, usual, "mouvrai"},          {"émouvoir", il, usual, "émouvra"},
      {"pleuvoir", il, usual, "pleuvra"},         {"pleuvoir", ils, usual, "pleuvront"},
      {"pleuvoir", je, usual, ""},                {"falloir", il, usual, "faudra"},
      {"asseoir", je, usual, "assiérai/assoirai"},
      {"assoir", nous, usual, "assiérons/assoirons"},
      {"surseoir", tu, usual, "surseoiras/?sursoiras"},
      {"seoir", ils, usual, "siéront"},
      {"seoir", nous, usual, ""},                 {"messeoir", il, usual, "messiéra"},
      {"choir", je, usual, "!choirai/!cherrai"},  {"échoir", il, usual, "!échoira/!écherra"},
      {"échoir", je, usual, ""},                  {"déchoir", tu, usual, "!déchoiras/!décherras"},
      {"pourvoir", je, usual, "pourvoirai"},      {"dépourvoir", il, usual, "dépourvoira"},
      {"prévoir", il, usual, "prévoira"},
  });
}

TEST(Future, VerbsInRe) {
  ExpectTable(future, {
      {"prendre", je, usual, "prendrai"},         {"dire", je, usual, "dirai"},
      {"mettre", ils, usual, "mettront"},         {"naître", il, usual, "naîtra/?naitra"},
      {"conclure", je, usual, "conclurai"},       {"boire", nous, usual, "boirons"},
      {"clore", je, usual, "clorai"},             {"frire", il, usual, "frira"},
  });
}

// Defective and impersonal verbs: the forms that exist, and the empty answer elsewhere.
TEST(Future, DefectiveAndImpersonalVerbs) {
  ExpectTable(future, {
      {"revaloir", je, usual, "revaudrai"},       {"forfaire", il, usual, "forfera"},
      {"poindre", il, usual, "poindra"},          {"neiger", il, usual, "neigera"},
      {"neiger", je, usual, ""},                  {"advenir", ils, usual, "adviendront"},
      {"ester", je, usual, ""},                   {"chaloir", il, usual, ""},
  });
}

// The conditionnel takes the futur's stem, marks and alternatives included.
TEST(Conditional, SameStemsAsTheFutur) {
  ExpectTable(conditional, {
      {"aller", je, usual, "irais"},              {"être", il, usual, "serait"},
      {"avoir", ils, usual, "auraient"},          {"payer", il, usual, "paierait/payerait"},
      {"jeter", ils, usual, "jetteraient"},       {"feuilleter", nous, usual, "feuilletterions/?feuillèterions"},
      {"acheter", vous, usual, "achèteriez"},     {"venir", je, usual, "viendrais"},
      {"faillir", il, usual, "faillirait/!faudrait"},
      {"ouïr", je, usual, "!oirais/!ouïrais/!orrais"},
      {"ouïr", nous, usual, "!ouïrions/!orrions"},
      {"falloir", il, usual, "faudrait"},         {"pleuvoir", ils, usual, "pleuvraient"},
      {"asseoir", tu, usual, "assiérais/assoirais"},
      {"seoir", il, usual, "siérait"},            {"choir", ils, usual, "!choiraient/!cherraient"},
      {"fleurir", vous, second, "floririez"},     {"faire", nous, usual, "ferions"},
      {"prendre", tu, usual, "prendrais"},        {"revaloir", il, usual, "revaudrait"},
      {"forfaire", il, usual, ""},                {"poindre", il, usual, ""},
  });
}

// Forms the plain rules would get wrong; each row pins the French one.
TEST(Future, MendedForms) {
  ExpectTable(future, {
      // "vouloir" has its own stem, voudr- (vaudr- belongs to "valoir"); "redevoir" is "devoir".
      {"vouloir", je, usual, "voudrai"},          {"redevoir", il, usual, "redevra"},
      // Every verb in -appeler doubles the l alone.
      {"rappeler", ils, usual, "rappelleront"},   {"rappeler", je, usual, "rappellerai"},
      // A plain e before consonant and l or r takes è; an é stays, with the reformed è as a
      // variant.
      {"sevrer", je, usual, "sèvrerai"},
      {"célébrer", il, usual, "célébrera/?célèbrera"},
      {"régler", je, usual, "réglerai/?règlerai"},
      {"sécher", tu, usual, "sécheras/?sècheras"},
      // No è before x or y, nor in the English loanwords.
      {"vexer", je, usual, "vexerai"},            {"annexer", il, usual, "annexera"},
      {"grasseyer", je, usual, "grasseyerai"},    {"briefer", nous, usual, "brieferons"},
      {"débriefer", je, usual, "débrieferai"},    {"interviewer", il, usual, "interviewera"},
      // -eter and -eler verbs that only take è.
      {"préacheter", je, usual, "préachèterai"},  {"démanteler", il, usual, "démantèlera"},
      {"décongeler", je, usual, "décongèlerai"},  {"remodeler", ils, usual, "remodèleront"},
      // "amuïr" goes like "finir".
      {"amuïr", il, usual, "amuïra"},
  });
}

TEST(Conditional, MendedForms) {
  ExpectTable(conditional, {
      {"vouloir", vous, usual, "voudriez"},       {"redevoir", je, usual, "redevrais"},
      {"rappeler", il, usual, "rappellerait"},    {"sevrer", ils, usual, "sèvreraient"},
      {"vexer", nous, usual, "vexerions"},        {"démanteler", je, usual, "démantèlerais"},
  });
}

}  // namespace
}  // namespace verbatelle::test
