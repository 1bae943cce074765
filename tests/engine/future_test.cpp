// Futur simple and conditionnel présent: verb, person, expected answer string.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

constexpr int future = Tense::Future;
constexpr int conditional = Tense::Conditional;

TEST(Future, WholeVerbIrregulars) {
  // clang-format off
  ExpectTable(future, {
      {"aller", je, "irai"},               {"être", tu, "seras"},
      {"avoir", nous, "aurons"},           {"courir", je, "courrai"},
      {"parcourir", ils, "parcourront"},   {"mourir", il, "mourra"},
      {"faire", je, "ferai"},              {"satisfaire", nous, "satisferons"},
      {"défaire", vous, "déferez"},        {"savoir", je, "saurai"},
      {"devoir", il, "devra"},             {"pouvoir", je, "pourrai"},
      {"valoir", je, "vaudrai"},           {"prévaloir", il, "prévaudra"},
      {"voir", je, "verrai"},              {"revoir", ils, "reverront"},
      {"entrevoir", nous, "entreverrons"}, {"envoyer", je, "enverrai"},
      {"renvoyer", il, "renverra"},
  });
  // clang-format on
}

TEST(Future, VerbsInEr) {
  // clang-format off
  ExpectTable(future, {
      {"aimer", je, "aimerai"},            {"créer", ils, "créeront"},
      {"payer", il, "paiera/payera"},      {"essayer", je, "essaierai/essayerai"},
      {"employer", je, "emploierai"},      {"essuyer", nous, "essuierons"},
      {"jeter", nous, "jetterons"},        {"rejeter", je, "rejetterai"},
      {"feuilleter", il, "feuillettera/?feuillètera"},
      {"appeler", ils, "appelleront"},     {"épeler", je, "épellerai/?épèlerai"},
      {"acheter", je, "achèterai"},        {"haleter", il, "halètera"},
      {"lever", je, "lèverai"},            {"geler", je, "gèlerai"},
      {"mener", tu, "mèneras"},            {"peser", il, "pèsera"},
      {"céder", je, "céderai/?cèderai"},
      {"pénétrer", vous, "pénétrerez/?pénètrerez"},
      {"commencer", nous, "commencerons"}, {"manger", je, "mangerai"},
      {"penser", je, "penserai"},          {"tenter", il, "tentera"},
  });
  // clang-format on
}

TEST(Future, VerbsInIr) {
  // clang-format off
  ExpectTable(future, {
      {"finir", je, "finirai"},            {"haïr", ils, "haïront"},
      {"fleurir", il, "fleurira"},         {"fleurir", il, second, "florira"},
      {"faillir", nous, "faillirons/!faudrons"},
      {"venir", je, "viendrai"},           {"tenir", tu, "tiendras"},
      {"appartenir", il, "appartiendra"},  {"cueillir", je, "cueillerai"},
      {"accueillir", ils, "accueilleront"},{"acquérir", je, "acquerrai"},
      {"conquérir", il, "conquerra"},      {"gésir", il, ""},
      {"dormir", nous, "dormirons"},       {"ouvrir", je, "ouvrirai"},
      {"fuir", ils, "fuiront"},            {"assaillir", il, "assaillira"},
      {"saillir", il, "saillera/!saillira"}, {"saillir", il, second, "saillira"},
      {"tressaillir", je, "tressaillirai"},
      {"ouïr", je, "!oirai/!ouïrai/!orrai"},
      {"ouïr", tu, "!oiras/!ouïras/!orras"},
  });
  // clang-format on
}

TEST(Future, VerbsInOir) {
  // clang-format off
  ExpectTable(future, {
      {"recevoir", je, "recevrai"},        {"apercevoir", ils, "apercevront"},
      {"mouvoir", je, "mouvrai"},          {"émouvoir", il, "émouvra"},
      {"pleuvoir", il, "pleuvra"},         {"pleuvoir", ils, "pleuvront"},
      {"pleuvoir", je, ""},                {"falloir", il, "faudra"},
      {"asseoir", je, "assiérai/assoirai"},
      {"assoir", nous, "assiérons/assoirons"},
      {"surseoir", tu, "surseoiras/?sursoiras"},
      {"seoir", ils, "siéront"},
      {"seoir", nous, ""},                 {"messeoir", il, "messiéra"},
      {"choir", je, "!choirai/!cherrai"},  {"échoir", il, "échoira/!écherra"},
      {"échoir", je, ""},                  {"déchoir", tu, "!déchoiras/!décherras"},
      {"pourvoir", je, "pourvoirai"},      {"dépourvoir", il, "dépourvoira"},
      {"prévoir", il, "prévoira"},
  });
  // clang-format on
}

TEST(Future, VerbsInRe) {
  // clang-format off
  ExpectTable(future, {
      {"prendre", je, "prendrai"},         {"dire", je, "dirai"},
      {"mettre", ils, "mettront"},         {"naître", il, "naîtra/?naitra"},
      {"conclure", je, "conclurai"},       {"boire", nous, "boirons"},
      {"clore", je, "clorai"},             {"frire", il, "frira"},
  });
  // clang-format on
}

// Defective and impersonal verbs: the forms that exist, and the empty answer elsewhere.
TEST(Future, DefectiveAndImpersonalVerbs) {
  // clang-format off
  ExpectTable(future, {
      {"revaloir", je, "revaudrai"},       {"forfaire", il, "forfera"},
      {"poindre", il, "poindra"},          {"neiger", il, "neigera"},
      {"neiger", je, ""},                  {"advenir", ils, "adviendront"},
      {"ester", je, ""},                   {"chaloir", il, ""},
  });
  // clang-format on
}

// The conditionnel takes the futur's stem, marks and alternatives included.
TEST(Conditional, SameStemsAsTheFutur) {
  // clang-format off
  ExpectTable(conditional, {
      {"aller", je, "irais"},              {"être", il, "serait"},
      {"avoir", ils, "auraient"},          {"payer", il, "paierait/payerait"},
      {"jeter", ils, "jetteraient"},       {"feuilleter", nous, "feuilletterions/?feuillèterions"},
      {"acheter", vous, "achèteriez"},     {"venir", je, "viendrais"},
      {"faillir", il, "faillirait/!faudrait"},
      {"ouïr", je, "!oirais/!ouïrais/!orrais"},
      {"ouïr", nous, "!oirions/!ouïrions/!orrions"},
      {"falloir", il, "faudrait"},         {"pleuvoir", ils, "pleuvraient"},
      {"asseoir", tu, "assiérais/assoirais"},
      {"seoir", il, "siérait"},            {"choir", ils, "!choiraient/!cherraient"},
      {"fleurir", vous, second, "floririez"}, {"faire", nous, "ferions"},
      {"prendre", tu, "prendrais"},        {"revaloir", il, "revaudrait"},
      {"forfaire", il, ""},                {"poindre", il, ""},
  });
  // clang-format on
}

// Forms the plain rules would get wrong; each row pins the French one.
TEST(Future, MendedForms) {
  // clang-format off
  ExpectTable(future, {
      // "vouloir" has its own stem, voudr- (vaudr- belongs to "valoir"); "redevoir" is "devoir".
      {"vouloir", je, "voudrai"},          {"redevoir", il, "redevra"},
      {"revouloir", je, "revoudrai"},
      // Every verb in -appeler doubles the l alone.
      {"rappeler", ils, "rappelleront"},   {"rappeler", je, "rappellerai"},
      // A plain e before consonant and l or r takes è; an é stays, with the reformed è as a
      // variant.
      {"sevrer", je, "sèvrerai"},
      {"célébrer", il, "célébrera/?célèbrera"},
      {"régler", je, "réglerai/?règlerai"},
      {"sécher", tu, "sécheras/?sècheras"},
      // No è before x or y, nor in the English loanwords.
      {"vexer", je, "vexerai"},            {"annexer", il, "annexera"},
      {"grasseyer", je, "grasseyerai"},    {"briefer", nous, "brieferons"},
      {"débriefer", je, "débrieferai"},    {"interviewer", il, "interviewera"},
      {"speeder", je, "speederai"},        {"squeezer", ils, "squeezeront"},
      // A nasal before the r closes the syllable: dégenrera, as in genre.
      {"dégenrer", il, "dégenrera"},
      // -eter and -eler verbs that only take è.
      {"préacheter", je, "préachèterai"},  {"démanteler", il, "démantèlera"},
      {"décongeler", je, "décongèlerai"},  {"remodeler", ils, "remodèleront"},
      // "amuïr" goes like "finir".
      {"amuïr", il, "amuïra"},
  });
  // clang-format on
}

TEST(Conditional, MendedForms) {
  // clang-format off
  ExpectTable(conditional, {
      {"vouloir", vous, "voudriez"},       {"redevoir", je, "redevrais"},
      {"rappeler", il, "rappellerait"},    {"sevrer", ils, "sèvreraient"},
      {"vexer", nous, "vexerions"},        {"démanteler", je, "démantèlerais"},
  });
  // clang-format on
}

// "échoir" has the usual échoira, only écherra is rare; "ouïr" has its three stems at every
// person.
TEST(Future, EchoirAndOuir) {
  // clang-format off
  ExpectTable(Tense::Future, {
      {"échoir", il, "échoira/!écherra"},   {"échoir", ils, "échoiront/!écherront"},
      {"échoir", je, ""},                   {"déchoir", il, "!déchoira/!décherra"},
      {"ouïr", je, "!oirai/!ouïrai/!orrai"}, {"ouïr", tu, "!oiras/!ouïras/!orras"},
      {"ouïr", ils, "!oiront/!ouïront/!orront"},
  });
  ExpectTable(Tense::Conditional, {
      {"échoir", il, "échoirait/!écherrait"},
      {"ouïr", vous, "!oiriez/!ouïriez/!orriez"},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
