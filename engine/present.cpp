// Présent de l'indicatif: one chain of rules, first match decides.
#include <optional>
#include <string>
#include <utility>

#include "engine/conjugate.h"
#include "engine/endings.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The verbs in -er: "aimer", "jeter", "appeler", "acheter", "céder", "commencer", "manger".
std::u16string PresentOfEr(Verb& v) {
  const Word V = v.V;
  const int P = v.P;
  auto tail = [&]() {
    if (endsWith(V, u"ger") && P == Person::Nous) v.S += u'e';               // mangeons
    if (endsWith(V, u"cer") && P == Person::Nous) v.S = Concat(v.H3, u"ç");  // commençons
    return AddPresentEnding(v.S, P, 1);
  };

  // Nous and vous never change the stem: jetons, appelez, achetons, cédez.
  if (P == Person::Nous || P == Person::Vous) return tail();
  if (endsWith(V, u"oyer") || endsWith(V, u"uyer")) {  // nettoie, essuie
    v.S = Concat(v.H3, u"i");
    return tail();
  }
  if (DoublesTheT(V)) {
    if (endsWith(V, u"jeter")) {  // jette, rejette
      v.S += u't';
      return tail();
    }
    // feuillette/?feuillète
    return JoinForms(AddPresentEnding(Concat(v.S, u"t"), P, 1),
                     AddPresentEnding(Concat(v.H4, u"èt"), P, 1), Mark::Variant);
  }
  if (DoublesTheL(V)) {
    if (endsWith(V, u"appeler")) {  // appelle, rappelle
      v.S += u'l';
      return tail();
    }
    // épelle/?épèle
    return JoinForms(AddPresentEnding(Concat(v.S, u"l"), P, 1),
                     AddPresentEnding(Concat(v.H4, u"èl"), P, 1), Mark::Variant);
  }
  if (GraveBeforeConsonant(v.S, V, true)) return tail();  // achète, gèle, lève, cède
  GraveBeforeCluster(v.S, V);                             // sèvre, règle, sèche; pense
  return tail();
}

// The verbs in -oir: "recevoir", "devoir", "voir", "valoir", "asseoir"...
// No answer at all (not an empty one) for a verb in -oir that no row names; the -ir rules take it.
// clang-format off
std::optional<std::u16string> PresentOfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H1 = v.H1, H3 = v.H3, H4 = v.H4, H5 = v.H5, H6 = v.H6;
  const int P = v.P;
  if (V == u"dépourvoir")
    return std::u16string();
  if (endsWith(V, u"cevoir"))  // reçois, recevons, reçoivent
    return Persons(P, {H6, u"çois"}, {H6, u"çois"}, {H6, u"çoit"}, {H3, u"ons"}, {H3, u"ez"}, {H6, u"çoivent"});
  if (V == u"savoir")
    return Persons(P, {u"sais"}, {u"sais"}, {u"sait"}, {u"savons"}, {u"savez"}, {u"savent"});
  if (endsWith(V, u"devoir"))  // dois, devons, doivent
    return Persons(P, {H5, u"ois"}, {H5, u"ois"}, {H5, u"oit"}, {H3, u"ons"}, {H3, u"ez"}, {H5, u"oivent"});
  if (V == u"pouvoir")
    return Persons(P, {u"peux/puis"}, {u"peux"}, {u"peut"}, {u"pouvons"}, {u"pouvez"}, {u"peuvent"});
  if (endsWith(V, u"mouvoir"))  // meus, mouvons, meuvent; émeus
    return Persons(P, {H6, u"eus"}, {H6, u"eus"}, {H6, u"eut"}, {H3, u"ons"}, {H3, u"ez"}, {H6, u"euvent"});
  if (endsWith(V, u"pleuvoir"))  // pleut, pleuvent; "repleuvoir" too: repleut
    return Persons(P, {}, {}, {H6, u"eut"}, {}, {}, {H6, u"euvent"});
  if (endsWith(V, u"voir"))  // vois, voyons, voient; prévois, pourvois
    return Persons(P, {H1, u"s"}, {H1, u"s"}, {H1, u"t"}, {S, u"yons"}, {S, u"yez"}, {H1, u"ent"});
  if (V == u"falloir")
    return Persons(P, {}, {}, {u"faut"}, {}, {}, {});
  if (endsWith(V, u"valoir"))  // vaux, valons, valent; équivaux
    return Persons(P, {H4, u"ux"}, {H4, u"ux"}, {H4, u"ut"}, {H4, u"lons"}, {H4, u"lez"}, {H4, u"lent"});
  if (endsWith(V, u"vouloir")) {  // veux, voulons, veulent; "revouloir" the same: reveux
    const std::u16string_view re = Head(V, 7);
    return Persons(P, {re, u"veux"}, {re, u"veux"}, {re, u"veut"}, {re, u"voulons"}, {re, u"voulez"}, {re, u"veulent"});
  }
  if (endsWith(V, u"asseoir"))  // assieds/assois, asseyons/assoyons
    return Persons(P, {H4, u"ieds/", H4, u"ois"}, {H4, u"ieds/", H4, u"ois"}, {H4, u"ied/", H4, u"oit"},
                   {H4, u"eyons/", H4, u"oyons"}, {H4, u"eyez/", H4, u"oyez"}, {H4, u"eyent/", H4, u"oient"});
  if (V == u"seoir")
    return Persons(P, {}, {}, {u"sied"}, {}, {}, {u"siéent"});
  if (V == u"messeoir")
    return Persons(P, {}, {}, {u"messied"}, {}, {}, {u"messiéent"});
  if (V == u"surseoir")
    return Persons(P, {H4, u"ois"}, {H4, u"ois"}, {H4, u"oit"}, {H4, u"oyons"}, {H4, u"oyez"}, {H4, u"oient"});
  if (V == u"choir")
    return Persons(P, {u"!chois"}, {u"!chois"}, {u"choit"}, {u"!choyons"}, {u"!choyez"}, {u"choient"});
  if (V == u"échoir")
    return Persons(P, {}, {}, {u"échoit/!échet"}, {}, {}, {u"échoient/!échéent"});
  if (V == u"déchoir")
    return Persons(P, {u"déchois"}, {u"déchois"}, {u"déchoit/!déchet"}, {u"déchoyons"}, {u"déchoyez"}, {u"déchoient"});
  return std::nullopt;
}
// clang-format on

// The verbs in -ir: "finir", "venir", "acquérir", "partir", "ouvrir", "dormir", "fuir"...
// clang-format off
std::u16string PresentOfIr(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5;
  std::u16string_view H1 = v.H1;
  const int P = v.P;
  if (v.G() == 2) {  // finis, finissons
    if (V == u"fleurir" && !v.X) H1 = u"flori";
    return AddPresentEnding(H1, P, 2);
  }
  if (endsWith(V, u"venir") || endsWith(V, u"tenir"))  // viens, venons, viennent
    return Persons(P, {H4, u"iens"}, {H4, u"iens"}, {H4, u"ient"}, {S, u"ons"}, {S, u"ez"}, {H4, u"iennent"});
  if (endsWith(V, u"quérir"))  // acquiers, acquérons, acquièrent
    return Persons(P, {H4, u"iers"}, {H4, u"iers"}, {H4, u"iert"}, {H4, u"érons"}, {H4, u"érez"}, {H4, u"ièrent"});
  if (endsWith(V, u"vêtir")) {  // vêts, vêt, vêtons
    std::u16string answer = Persons(P, {S, u"s"}, {S, u"s"}, {S}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
    // "vêtir" conjugated like "finir" (vêtis, vêtissons) is a common fault, accepted as rare.
    if (V == u"vêtir") return JoinForms(answer, AddPresentEnding(H1, P, 2), Mark::Rare);
    return answer;
  }
  if (endsWith(V, u"tir")) {  // pars, part, partons; sens, ment
    std::u16string answer = Persons(P, {H3, u"s"}, {H3, u"s"}, {S}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
    if (V == u"départir") return JoinForms(answer, AddPresentEnding(H1, P, 2));
    return answer;
  }
  // ouvre, offre, cueille, assaille; "entrouvrir" and "tressaillir" go the same way.
  if (endsWith(V, u"ouvrir") || isOneOf(V, {u"offrir", u"souffrir"}) || endsWith(V, u"cueillir") ||
      V == u"défaillir" || (endsWith(V, u"saillir") && v.X))
    return Persons(P, {S, u"e"}, {S, u"es"}, {S, u"e"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (V == u"faillir")
    return Persons(P, {u"!faux"}, {u"!faux"}, {u"!faut"}, {u"!faillons"}, {u"!faillez"}, {u"!faillent"});
  if (endsWith(V, u"bouillir"))  // bous, bout, bouillons
    return Persons(P, {H5, u"s"}, {H5, u"s"}, {H5, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"dormir"))  // dors, dort, dormons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"courir"))  // cours, court, courons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (V == u"mourir")
    return Persons(P, {u"meurs"}, {u"meurs"}, {u"meurt"}, {u"mourons"}, {u"mourez"}, {u"meurent"});
  if (endsWith(V, u"servir"))  // sers, sert, servons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"fuir"))  // fuis, fuyons, fuient
    return Persons(P, {H1, u"s"}, {H1, u"s"}, {H1, u"t"}, {S, u"yons"}, {S, u"yez"}, {H1, u"ent"});
  if (V == u"gésir")  // ci-gît: the circumflex first, the reformed "git" as a variant
    return Persons(P, {u"gis"}, {u"gis"}, {u"gît/?git"}, {u"gisons"}, {u"gisez"}, {u"gisent"});
  // Any other verb in -ir, and a verb in -oir that no row names.
  return Persons(P, {H1, u"s"}, {H1, u"s"}, {H1, u"t"}, {H1, u"ssons"}, {H1, u"ssez"}, {H1, u"ssent"});
}
// clang-format on

// The verbs in -re, and any infinitive with another ending.
// clang-format off
std::u16string PresentOfRe(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H3 = v.H3, H4 = v.H4;
  const int P = v.P;
  if (endsWith(V, u"prendre"))  // prends, prend, prenons, prennent
    return Persons(P, {S, u"s"}, {S, u"s"}, {S}, {H3, u"ons"}, {H3, u"ez"}, {H3, u"nent"});
  if (endsWith(V, u"outre"))  // "foutre": fous, fous, fout, foutons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {S}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"ompre"))  // romps, rompt, rompons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"andre") || endsWith(V, u"endre") || endsWith(V, u"ondre") ||
      endsWith(V, u"erdre") || endsWith(V, u"ordre") || V == u"ardre")  // rends, rend; réponds; perd; mord; ard
    return Persons(P, {S, u"s"}, {S, u"s"}, {S}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (V == u"embatre")  // embats, embat, embatons: "embattre" with one t, the t never doubled
    return Persons(P, {S, u"s"}, {S, u"s"}, {S}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"battre") || endsWith(V, u"mettre"))  // bats, bat, battons; mets, met
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"eindre") || endsWith(V, u"oindre") || endsWith(V, u"aindre"))  // crains, craignons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3, u"t"}, {H4, u"gnons"}, {H4, u"gnez"}, {H4, u"gnent"});
  if (endsWith(V, u"vaincre"))  // vaincs, vainc, vainquons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S}, {H3, u"quons"}, {H3, u"quez"}, {H3, u"quent"});
  if (endsWith(V, u"traire") || isOneOf(V, {u"braire", u"raire"}))  // trais, trayons, traient
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {H3, u"yons"}, {H3, u"yez"}, {S, u"ent"});
  if (endsWith(V, u"faire"))  // fais, faisons, faites, font
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"sons"}, {S, u"tes"}, {H4, u"ont"});
  if (endsWith(V, u"plaire") || V == u"taire") {  // plais, plaît/?plait, plaisons; tait
    const Cell third = V == u"taire" ? Cell{u"tait"} : Cell{H3, u"ît/?", S, u"t"};
    return Persons(P, {S, u"s"}, {S, u"s"}, third, {S, u"sons"}, {S, u"sez"}, {S, u"sent"});
  }
  if (endsWith(V, u"croître")) {  // croîs, croît, croissons
    // Only "croître" keeps the circumflex before s, to tell it from "croire": accrois, accroît.
    const Cell singular = V == u"croître" ? Cell{H3, u"s"} : Cell{H4, u"is"};
    return Persons(P, singular, singular, {S}, {H4, u"issons"}, {H4, u"issez"}, {H4, u"issent"});
  }
  if (endsWith(V, u"ître"))  // connais, connaît/?connait, connaissons
    return Persons(P, {H4, u"is"}, {H4, u"is"}, {S, u"/?", H4, u"it"}, {H4, u"issons"}, {H4, u"issez"}, {H4, u"issent"});
  if (endsWith(V, u"croire"))  // crois, croyons, croient
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {H3, u"yons"}, {H3, u"yez"}, {H3, u"ient"});
  if (endsWith(V, u"boire"))  // bois, buvons, boivent
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {H4, u"uvons"}, {H4, u"uvez"}, {H4, u"oivent"});
  if (V == u"éclore")  // the traditional éclôt beside éclot, as enclôt beside enclot
    return Persons(P, {}, {}, {u"éclôt/éclot"}, {}, {}, {u"éclosent"});
  if (V == u"enclore")  // enclôt/enclot; enclosons, enclosez, as in its impératif
    return Persons(P, {S, u"s"}, {S, u"s"}, {H3, u"ôt/", H3, u"ot"}, {S, u"sons"}, {S, u"sez"}, {S, u"sent"});
  if (endsWith(V, u"clore"))  // clos, clôt, closent
    return Persons(P, {S, u"s"}, {S, u"s"}, {H3, u"ôt"}, {}, {}, {S, u"sent"});
  if (endsWith(V, u"clure"))  // conclus, conclut, concluons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"soudre"))  // résous, résout, résolvons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3, u"t"}, {H4, u"lvons"}, {H4, u"lvez"}, {H4, u"lvent"});
  if (endsWith(V, u"coudre"))  // couds, coud, cousons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S}, {H3, u"sons"}, {H3, u"sez"}, {H3, u"sent"});
  if (endsWith(V, u"moudre"))  // mouds, moud, moulons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S}, {H3, u"lons"}, {H3, u"lez"}, {H3, u"lent"});
  if (endsWith(V, u"suivre"))  // suis, suit, suivons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"vivre"))  // vis, vit, vivons
    return Persons(P, {H3, u"s"}, {H3, u"s"}, {H3, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  if (endsWith(V, u"lire"))  // lis, lit, lisons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"sons"}, {S, u"sez"}, {S, u"sent"});
  if (isOneOf(V, {u"maudire", u"bruire"}))  // maudis, maudissons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"ssons"}, {S, u"ssez"}, {S, u"ssent"});
  if (endsWith(V, u"dire")) {  // dis, disons, dites; prédisez
    const Cell vous = isOneOf(V, {u"dire", u"redire"}) ? Cell{S, u"tes"} : Cell{S, u"sez"};
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"sons"}, vous, {S, u"sent"});
  }
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire"))  // écris, écrivons
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"vons"}, {S, u"vez"}, {S, u"vent"});
  if (V == u"frire")  // "frire" has no plural in the présent
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {}, {}, {});
  if (endsWith(V, u"rire"))  // ris, rions, rient; souris
    return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"ons"}, {S, u"ez"}, {S, u"ent"});
  // Everything else: conduis, conduisons; suffis, suffisons.
  return Persons(P, {S, u"s"}, {S, u"s"}, {S, u"t"}, {S, u"sons"}, {S, u"sez"}, {S, u"sent"});
}
// clang-format on

}  // namespace

// clang-format off
std::u16string Present(Verb& v) {
  const Word V = v.V;
  const int P = v.P;
  if (V == u"chaloir")
    return Persons(P, {}, {}, {u"chaut"}, {}, {}, {});
  if (V == u"apparoir")
    return Persons(P, {}, {}, {u"appert"}, {}, {}, {});
  if (V == u"aller")
    return Persons(P, {u"vais"}, {u"vas"}, {u"va"}, {u"allons"}, {u"allez"}, {u"vont"});
  if (V == u"être")
    return Persons(P, {u"suis"}, {u"es"}, {u"est"}, {u"sommes"}, {u"êtes"}, {u"sont"});
  if (V == u"avoir")
    return Persons(P, {u"ai"}, {u"as"}, {u"a"}, {u"avons"}, {u"avez"}, {u"ont"});
  if (V == u"sourdre")
    return Persons(P, {}, {}, {u"sourd"}, {}, {}, {u"sourdent"});
  if (endsWith(V, u"ayer")) {  // paie/paye, payons
    const auto& H3 = v.H3;
    return Persons(P, {H3, u"ie/", H3, u"ye"}, {H3, u"ies/", H3, u"yes"}, {H3, u"ie/", H3, u"ye"},
                   {H3, u"yons"}, {H3, u"yez"}, {H3, u"ient/", H3, u"yent"});
  }
  if (endsWith(V, u"er"))
    return PresentOfEr(v);
  // "entre-haïr" goes like "haïr": entre-hais, entre-haïssons.
  if (endsWith(V, u"haïr"))  // hais, hait, haïssons
    return P <= Person::Il ? AddPresentEnding(Concat(v.S, u"i"), P, 2)
                           : AddPresentEnding(v.H1, P, 2);
  if (V == u"ouïr")
    return Persons(P, {u"!ois"}, {u"!ois"}, {u"!oit"}, {u"!oyons"}, {u"!oyez"}, {u"!oient"});
  if (endsWith(V, u"oir")) {
    if (std::optional<std::u16string> answer = PresentOfOir(v)) return *std::move(answer);
  }
  // "amuïr" goes like "finir": amuïs, amuïssons.
  if (endsWith(V, u"ir") || V == u"amuïr")
    return PresentOfIr(v);
  return PresentOfRe(v);
}
// clang-format on

}  // namespace verbatelle
