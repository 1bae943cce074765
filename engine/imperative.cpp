// Impératif présent: one chain of rules, first match decides. Persons 0 tu, 1 nous, 2 vous.
#include <optional>
#include <string>
#include <utility>

#include "engine/conjugate.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The verbs in -er: the tu form is the présent's il form (aime, jette, achète, paie/paye);
// nous and vous are built on the infinitive's stem (mangeons, commençons, appelez).
// clang-format off
std::u16string ImperativeOfEr(Verb& v) {
  const Word V = v.V;
  const int person = PersonOfImperative(v.P);
  if (person == Person::Nous) {
    if (endsWith(V, u"cer")) v.S = Concat(v.H3, u"ç");  // commençons
    if (endsWith(V, u"ger")) v.S = v.H1;                 // mangeons
  }
  if (person == Person::Tu) return Conjugate(V, Tense::Present, Person::Il, true);
  return Persons(v.P, {}, {v.S, u"ons"}, {v.S, u"ez"});
}
// clang-format on

// The verbs in -ir: "finir", "venir", "acquérir", "vêtir", "partir", "ouvrir", "fuir"...
// No answer at all (not an empty one) for a verb that no row names; the -oir rules take it.
// clang-format off
std::optional<std::u16string> ImperativeOfIr(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5;
  std::u16string_view H1 = v.H1;
  const int P = v.P;
  if (V == u"fleurir" && !v.X) H1 = u"flori";
  if (v.G() == 2)  // finis, finissons; amuïs
    return Persons(P, {H1, u"s"}, {H1, u"ssons"}, {H1, u"ssez"});
  if (endsWith(V, u"venir") || endsWith(V, u"tenir"))  // viens, venons, venez
    return Persons(P, {H4, u"iens"}, {H4, u"enons"}, {H4, u"enez"});
  if (endsWith(V, u"quérir"))  // acquiers, acquérons
    return Persons(P, {H4, u"iers"}, {H4, u"érons"}, {H4, u"érez"});
  if (V == u"vêtir")  // vêts, vêtons; like "finir" (vêtis, vêtissons) a fault, accepted as rare
    return Persons(P, {S, u"s/!", H1, u"s"}, {S, u"ons/!", H1, u"ssons"}, {S, u"ez/!", H1, u"ssez"});
  if (endsWith(V, u"vêtir"))  // revêts, revêtons
    return Persons(P, {S, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"tir") || endsWith(V, u"dormir"))  // pars, partons; sens; dors
    return Persons(P, {H3, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"courir"))  // cours, courons
    return Persons(P, {S, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (V == u"faillir")
    return std::u16string();
  if (endsWith(V, u"bouillir"))  // bous, bouillons
    return Persons(P, {H5, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"frir") || endsWith(V, u"vrir") || endsWith(V, u"llir"))  // offre, ouvre, cueille
    return Persons(P, {S, u"e"}, {S, u"ons"}, {S, u"ez"});
  if (V == u"mourir")
    return Persons(P, {u"meurs"}, {u"mourons"}, {u"mourez"});
  if (endsWith(V, u"servir"))  // sers, servons
    return Persons(P, {H3, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (V == u"gésir")
    return std::u16string();
  if (endsWith(V, u"fuir"))  // fuis, fuyons
    return Persons(P, {H1, u"s"}, {S, u"yons"}, {S, u"yez"});
  return std::nullopt;
}
// clang-format on

// The verbs in -oir and -re, and any infinitive with another ending.
// clang-format off
std::u16string ImperativeOfOirAndRe(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H1 = v.H1, H3 = v.H3, H4 = v.H4, H5 = v.H5, H6 = v.H6;
  const int P = v.P;
  if (V == u"ouïr")
    return Persons(P, {u"!ois"}, {u"!oyons"}, {u"!oyez"});
  if (endsWith(V, u"cevoir"))  // reçois, recevons
    return Persons(P, {H6, u"çois"}, {H3, u"ons"}, {H3, u"ez"});
  if (endsWith(V, u"devoir"))  // dois, devons
    return Persons(P, {H5, u"ois"}, {H3, u"ons"}, {H3, u"ez"});
  // No impératif: the impersonal "pleuvoir", "repleuvoir", "falloir", "bruire"; "pouvoir";
  // "dépourvoir", used only in the infinitive and the participle; "seoir", "choir", "braire",
  // "éclore", used only in the third person.
  if (isOneOf(V, {u"pouvoir", u"pleuvoir", u"repleuvoir", u"falloir", u"dépourvoir", u"seoir", u"messeoir"}) ||
      endsWith(V, u"choir") || isOneOf(V, {u"braire", u"bruire", u"déclore", u"éclore"}))
    return {};
  if (endsWith(V, u"mouvoir"))  // meus, mouvons; émeus
    return Persons(P, {H6, u"eus"}, {H3, u"ons"}, {H3, u"ez"});
  if (endsWith(V, u"savoir"))
    return Persons(P, {u"sache"}, {u"sachons"}, {u"sachez"});
  if (endsWith(V, u"voir"))  // vois, voyons; prévois
    return Persons(P, {H1, u"s"}, {S, u"yons"}, {S, u"yez"});
  if (endsWith(V, u"valoir"))  // vaux, valons; équivaux
    return Persons(P, {H5, u"aux"}, {H3, u"ons"}, {H3, u"ez"});
  // Each person has its "veuill-" form beside the plain one: voulons/veuillons.
  if (endsWith(V, u"vouloir")) {  // veux/veuille; "revouloir" the same: reveux/reveuille
    const std::u16string_view re = Head(V, 7);
    return Persons(P, {re, u"veux/", re, u"veuille"}, {re, u"voulons/", re, u"veuillons"}, {re, u"voulez/", re, u"veuillez"});
  }
  if (endsWith(V, u"asseoir"))  // assieds/assois, asseyons/assoyons
    return Persons(P, {H4, u"ieds/", H4, u"ois"}, {H4, u"eyons/", H4, u"oyons"}, {H4, u"eyez/", H4, u"oyez"});
  if (V == u"surseoir")
    return Persons(P, {H4, u"ois"}, {H4, u"oyons"}, {H4, u"oyez"});
  if (endsWith(V, u"eindre") || endsWith(V, u"oindre") || endsWith(V, u"aindre"))  // peins, peignons
    return Persons(P, {H3, u"s"}, {H4, u"gnons"}, {H4, u"gnez"});
  if (endsWith(V, u"soudre"))  // résous, résolvons
    return Persons(P, {H3, u"s"}, {H4, u"lvons"}, {H4, u"lvez"});
  if (endsWith(V, u"coudre"))  // couds, cousons
    return Persons(P, {S, u"s"}, {H3, u"sons"}, {H3, u"sez"});
  if (endsWith(V, u"moudre"))  // mouds, moulons
    return Persons(P, {S, u"s"}, {H3, u"lons"}, {H3, u"lez"});
  if (endsWith(V, u"prendre"))  // prends, prenons
    return Persons(P, {S, u"s"}, {H3, u"ons"}, {H3, u"ez"});
  if (endsWith(V, u"dre") || endsWith(V, u"pre"))  // rends, réponds, perds, romps
    return Persons(P, {S, u"s"}, {S, u"ons"}, {S, u"ez"});
  // "foutre" drops its t before s, like "battre": fous, foutons.
  if (endsWith(V, u"foutre") || endsWith(V, u"ttre"))  // bats, battons; mets
    return Persons(P, {H3, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"vaincre"))  // vaincs, vainquons
    return Persons(P, {S, u"s"}, {H3, u"quons"}, {H3, u"quez"});
  // "raire" goes like "traire": rayez.
  if (endsWith(V, u"traire") || V == u"raire")  // trais, trayons
    return Persons(P, {S, u"s"}, {H3, u"yons"}, {H3, u"yez"});
  if (endsWith(V, u"faire"))  // fais, faisons, faites
    return Persons(P, {S, u"s"}, {S, u"sons"}, {S, u"tes"});
  if (endsWith(V, u"plaire") || V == u"taire")  // plais, plaisons; tais
    return Persons(P, {S, u"s"}, {S, u"sons"}, {S, u"sez"});
  if (endsWith(V, u"aître"))  // connais, connaissons
    return Persons(P, {H4, u"is"}, {H4, u"issons"}, {H4, u"issez"});
  if (endsWith(V, u"oître")) {  // croîs, croissons
    // Only "croître" keeps the circumflex before s, to tell it from "croire": accrois.
    const Cell singular = V == u"croître" ? Cell{H3, u"s"} : Cell{H4, u"is"};
    return Persons(P, singular, {H4, u"issons"}, {H4, u"issez"});
  }
  if (endsWith(V, u"croire"))  // crois, croyons
    return Persons(P, {S, u"s"}, {H3, u"yons"}, {H3, u"yez"});
  if (endsWith(V, u"boire"))  // bois, buvons
    return Persons(P, {S, u"s"}, {H4, u"uvons"}, {H4, u"uvez"});
  if (V == u"clore")
    return Persons(P, {u"clos"}, {}, {});
  if (V == u"enclore")
    return Persons(P, {u"enclos"}, {u"enclosons"}, {u"enclosez"});
  if (endsWith(V, u"clure"))  // conclus, concluons
    return Persons(P, {S, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"ivre"))  // suis, suivons; vis, vivons
    return Persons(P, {H3, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"lire"))  // lis, lisons
    return Persons(P, {S, u"s"}, {S, u"sons"}, {S, u"sez"});
  if (V == u"maudire")
    return Persons(P, {S, u"s"}, {S, u"ssons"}, {S, u"ssez"});
  if (isOneOf(V, {u"dire", u"redire"}))
    return Persons(P, {S, u"s"}, {S, u"sons"}, {S, u"tes"});
  if (endsWith(V, u"dire"))  // prédis, prédisez
    return Persons(P, {S, u"s"}, {S, u"sons"}, {S, u"sez"});
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire"))  // écris, écrivons
    return Persons(P, {S, u"s"}, {S, u"vons"}, {S, u"vez"});
  if (V == u"frire")
    return Persons(P, {u"fris"}, {}, {});
  if (endsWith(V, u"rire"))  // ris, rions; souris
    return Persons(P, {S, u"s"}, {S, u"ons"}, {S, u"ez"});
  if (endsWith(V, u"ire"))  // conduis, conduisons; suffis
    return Persons(P, {S, u"s"}, {S, u"sons"}, {S, u"sez"});
  return {};
}
// clang-format on

}  // namespace

// clang-format off
std::u16string Imperative(Verb& v) {
  const Word V = v.V;
  const int P = v.P;
  if (V == u"être")
    return Persons(P, {u"sois"}, {u"soyons"}, {u"soyez"});
  if (V == u"avoir")
    return Persons(P, {u"aie"}, {u"ayons"}, {u"ayez"});
  if (V == u"aller")
    return Persons(P, {u"va"}, {u"allons"}, {u"allez"});
  if (endsWith(V, u"er"))
    return ImperativeOfEr(v);
  if (endsWith(V, u"haïr"))  // hais, haïssons; entre-haïssons
    return Persons(P, {v.H3, u"ais"}, {v.H1, u"ssons"}, {v.H1, u"ssez"});
  // "amuïr" goes like "finir": amuïs, amuïssons.
  if (endsWith(V, u"ir") || V == u"amuïr") {
    if (std::optional<std::u16string> answer = ImperativeOfIr(v)) return *std::move(answer);
  }
  return ImperativeOfOirAndRe(v);
}
// clang-format on

}  // namespace verbatelle
