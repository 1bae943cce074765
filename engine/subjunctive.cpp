// Subjonctif présent: one chain of rules, first match decides.
#include <optional>
#include <string>
#include <utility>

#include "engine/conjugate.h"
#include "engine/endings.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The verbs in -er: "aimer", "jeter", "appeler", "acheter", "céder", "commencer", "manger".
std::u16string SubjunctiveOfEr(Verb& v) {
  const Word V = v.V;
  const int P = v.P;

  // Nous and vous keep the infinitive's stem: jetions, appeliez, achetions, cédiez.
  if (P == Person::Nous || P == Person::Vous) return AddSubjunctiveEnding(v.S, P);
  if (DoublesTheT(V)) {
    if (endsWith(V, u"jeter")) {  // jette, rejettent
      v.S += u't';
      return AddSubjunctiveEnding(v.S, P);
    }
    // feuillette/?feuillète
    return JoinForms(AddSubjunctiveEnding(Concat(v.S, u"t"), P),
                     AddSubjunctiveEnding(Concat(v.H4, u"èt"), P), Mark::Variant);
  }
  if (DoublesTheL(V)) {
    if (endsWith(V, u"appeler")) {  // appelle, rappellent
      v.S += u'l';
      return AddSubjunctiveEnding(v.S, P);
    }
    // épelle/?épèle
    return JoinForms(AddSubjunctiveEnding(Concat(v.S, u"l"), P),
                     AddSubjunctiveEnding(Concat(v.H4, u"èl"), P), Mark::Variant);
  }
  if (GraveBeforeConsonant(v.S, V, true))
    return AddSubjunctiveEnding(v.S, P);  // achète, lève, cède
  GraveBeforeCluster(v.S, V);             // sèvre, règle, sèche; pense, commence
  return AddSubjunctiveEnding(v.S, P);
}

// The verbs in -oir: "recevoir", "devoir", "voir", "valoir", "asseoir"...
// No answer at all (not an empty one) for a verb in -oir that no row names; the -ir rules take it.
// clang-format off
std::optional<std::u16string> SubjunctiveOfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H1 = v.H1, H3 = v.H3, H4 = v.H4, H5 = v.H5, H6 = v.H6;
  const int P = v.P;
  if (endsWith(V, u"cevoir"))  // reçoive, recevions, reçoivent
    return Persons(P, {H6, u"çoive"}, {H6, u"çoives"}, {H6, u"çoive"}, {H3, u"ions"}, {H3, u"iez"}, {H6, u"çoivent"});
  if (V == u"savoir")
    return AddSubjunctiveEnding(u"sach", P);
  if (endsWith(V, u"devoir"))  // doive, devions, doivent
    return Persons(P, {H5, u"oive"}, {H5, u"oives"}, {H5, u"oive"}, {H3, u"ions"}, {H3, u"iez"}, {H5, u"oivent"});
  if (V == u"pouvoir")
    return AddSubjunctiveEnding(u"puiss", P);
  if (endsWith(V, u"mouvoir"))  // meuve, mouvions, meuvent; émeuve
    return Persons(P, {H6, u"euve"}, {H6, u"euves"}, {H6, u"euve"}, {H3, u"ions"}, {H3, u"iez"}, {H6, u"euvent"});
  // "repleuvoir" goes like "pleuvoir": qu'il repleuve.
  if (endsWith(V, u"pleuvoir"))
    return Persons(P, {}, {}, {H3, u"e"}, {}, {}, {H3, u"ent"});
  if (V == u"dépourvoir")
    return std::u16string();
  if (endsWith(V, u"voir"))  // voie, voyions, voient; prévoie, pourvoie
    return Persons(P, {H1, u"e"}, {H1, u"es"}, {H1, u"e"}, {S, u"yions"}, {S, u"yiez"}, {H1, u"ent"});
  if (V == u"falloir")
    return Persons(P, {}, {}, {u"faille"}, {}, {}, {});
  if (V == u"prévaloir")
    return AddSubjunctiveEnding(H3, P);
  if (endsWith(V, u"valoir"))  // vaille, valions, vaillent; équivaille
    return Persons(P, {H4, u"ille"}, {H4, u"illes"}, {H4, u"ille"}, {H3, u"ions"}, {H3, u"iez"}, {H4, u"illent"});
  // The rare "veuillions", "veuilliez" stand beside "voulions", "vouliez" (veuillons and veuillez
  // are the impératif); "veuillent" is alone.
  if (endsWith(V, u"vouloir")) {  // veuille, voulions; "revouloir" the same: reveuille
    const std::u16string_view re = Head(V, 7);
    return Persons(P, {re, u"veuille"}, {re, u"veuilles"}, {re, u"veuille"}, {re, u"voulions/!", re, u"veuillions"},
                   {re, u"vouliez/!", re, u"veuilliez"}, {re, u"veuillent"});
  }
  if (endsWith(V, u"asseoir"))  // asseye/assoie, asseyions/assoyions
    return Persons(P, {H4, u"eye/", H4, u"oie"}, {H4, u"eyes/", H4, u"oies"}, {H4, u"eye/", H4, u"oie"},
                   {H4, u"eyions/", H4, u"oyions"}, {H4, u"eyiez/", H4, u"oyiez"}, {H4, u"eyent/", H4, u"oient"});
  if (V == u"seoir")
    return Persons(P, {}, {}, {u"siée"}, {}, {}, {u"siéent"});
  if (V == u"messeoir")
    return Persons(P, {}, {}, {u"messiée"}, {}, {}, {u"messiéent"});
  if (V == u"surseoir")
    return Persons(P, {H4, u"oie"}, {H4, u"oies"}, {H4, u"oie"}, {H4, u"oyions"}, {H4, u"oyiez"}, {H4, u"oient"});
  if (V == u"choir")
    return std::u16string();
  if (V == u"échoir")
    return Persons(P, {}, {}, {u"échoie"}, {}, {}, {u"échoient"});
  if (V == u"déchoir")
    return Persons(P, {u"déchoie"}, {u"déchoies"}, {u"déchoie"}, {u"déchoyions"}, {u"déchoyiez"}, {u"déchoient"});
  return std::nullopt;
}
// clang-format on

// The verbs in -ir: "finir", "venir", "acquérir", "vêtir", "mourir", "fuir", "partir"...
// clang-format off
std::u16string SubjunctiveOfIr(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H4 = v.H4;
  std::u16string_view H1 = v.H1;
  const int P = v.P;
  if (v.G() == 2) {  // finisse, finissions; amuïsse
    if (V == u"fleurir" && !v.X) H1 = u"flori";
    return AddSubjunctiveEnding(Concat(H1, u"ss"), P);
  }
  if (V == u"advenir")  // only the third persons exist
    return Persons(P, {}, {}, {H4, u"ienne"}, {}, {}, {H4, u"iennent"});
  if (endsWith(V, u"venir") || endsWith(V, u"tenir"))  // vienne, venions, viennent
    return Persons(P, {H4, u"ienne"}, {H4, u"iennes"}, {H4, u"ienne"}, {H1, u"ons"}, {H1, u"ez"}, {H4, u"iennent"});
  if (endsWith(V, u"quérir"))  // acquière, acquérions, acquièrent
    return Persons(P, {H4, u"ière"}, {H4, u"ières"}, {H4, u"ière"}, {H4, u"érions"}, {H4, u"ériez"}, {H4, u"ièrent"});
  if (V == u"départir")  // départisse/départe
    return JoinForms(AddSubjunctiveEnding(Concat(S, u"iss"), P), AddSubjunctiveEnding(S, P));
  // "vêtir" like "finir" (vêtisse) is a common fault, accepted as rare; its compounds only
  // the plain way: revête.
  if (endsWith(V, u"vêtir")) {
    std::u16string answer = AddSubjunctiveEnding(S, P);
    if (V == u"vêtir") return JoinForms(answer, AddSubjunctiveEnding(Concat(H1, u"ss"), P), Mark::Rare);
    return answer;
  }
  if (V == u"mourir")
    return Persons(P, {u"meure"}, {u"meures"}, {u"meure"}, {u"mourions"}, {u"mouriez"}, {u"meurent"});
  // The old "faille" forms are marked rare: que vous failliez.
  if (V == u"faillir")
    return Persons(P, {u"faillisse/!faille"}, {u"faillisses/!failles"}, {u"faillisse/!faille"},
                   {u"faillissions/!faillions"}, {u"faillissiez/!failliez"}, {u"faillissent/!faillent"});
  if (endsWith(V, u"fuir"))  // fuie, fuyions, fuient
    return Persons(P, {H1, u"e"}, {H1, u"es"}, {H1, u"e"}, {S, u"yions"}, {S, u"yiez"}, {H1, u"ent"});
  if (V == u"gésir")
    return {};
  // Everything else: parte, dorme, ouvre, cueille, coure, serve, bouille.
  return Persons(P, {S, u"e"}, {S, u"es"}, {S, u"e"}, {H1, u"ons"}, {H1, u"ez"}, {S, u"ent"});
}
// clang-format on

// The verbs in -re, and any infinitive with another ending.
// clang-format off
std::u16string SubjunctiveOfRe(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H3 = v.H3, H4 = v.H4;
  const int P = v.P;
  if (endsWith(V, u"prendre"))  // prenne, prenions, prennent
    return Persons(P, {H3, u"ne"}, {H3, u"nes"}, {H3, u"ne"}, {H3, u"ions"}, {H3, u"iez"}, {H3, u"nent"});
  if (endsWith(V, u"andre") || endsWith(V, u"endre") || endsWith(V, u"ondre") ||
      endsWith(V, u"erdre") || endsWith(V, u"ordre") || endsWith(V, u"ompre") ||
      endsWith(V, u"outre") || endsWith(V, u"battre") || endsWith(V, u"mettre"))  // rende, rompe, batte, mette
    return AddSubjunctiveEnding(S, P);
  if (endsWith(V, u"eindre") || endsWith(V, u"oindre") || endsWith(V, u"aindre"))  // peigne, joigne, craigne
    return AddSubjunctiveEnding(Concat(H4, u"gn"), P);
  if (endsWith(V, u"vaincre"))  // vainque
    return AddSubjunctiveEnding(Concat(H3, u"qu"), P);
  // "braire" and "raire" go like "traire": braie, brayions.
  if (endsWith(V, u"traire") || isOneOf(V, {u"braire", u"raire"}))  // traie, trayions, traient
    return Persons(P, {S, u"e"}, {S, u"es"}, {S, u"e"}, {H3, u"yions"}, {H3, u"yiez"}, {S, u"ent"});
  if (endsWith(V, u"faire"))  // fasse, satisfasse
    return AddSubjunctiveEnding(Concat(H3, u"ss"), P);
  if (endsWith(V, u"plaire") || V == u"taire")  // plaise, taise
    return AddSubjunctiveEnding(Concat(S, u"s"), P);
  if (endsWith(V, u"ître"))  // connaisse, naisse, croisse
    return AddSubjunctiveEnding(Concat(H4, u"iss"), P);
  if (endsWith(V, u"croire"))  // croie, croyions, croient
    return Persons(P, {S, u"e"}, {S, u"es"}, {S, u"e"}, {H3, u"yions"}, {H3, u"yiez"}, {H3, u"ient"});
  if (endsWith(V, u"boire"))  // boive, buvions, boivent
    return Persons(P, {S, u"ve"}, {S, u"ves"}, {S, u"ve"}, {H4, u"uvions"}, {H4, u"uviez"}, {H4, u"oivent"});
  if (endsWith(V, u"clore"))  // close, éclose
    return AddSubjunctiveEnding(Concat(S, u"s"), P);
  if (endsWith(V, u"clure"))  // conclue, concluions
    return AddSubjunctiveEnding(S, P);
  if (endsWith(V, u"soudre"))  // résolve, absolve
    return AddSubjunctiveEnding(Concat(H4, u"lv"), P);
  if (endsWith(V, u"coudre"))  // couse
    return AddSubjunctiveEnding(Concat(H3, u"s"), P);
  if (endsWith(V, u"moudre"))  // moule
    return AddSubjunctiveEnding(Concat(H3, u"l"), P);
  if (endsWith(V, u"suivre") || endsWith(V, u"vivre"))  // suive, vive
    return AddSubjunctiveEnding(S, P);
  // "bruire" goes like "maudire": bruisse.
  if (isOneOf(V, {u"maudire", u"bruire"}))
    return AddSubjunctiveEnding(Concat(S, u"ss"), P);
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire"))  // écrive, inscrive
    return AddSubjunctiveEnding(Concat(S, u"v"), P);
  if (endsWith(V, u"rire"))  // rie, riions; sourie
    return AddSubjunctiveEnding(S, P);
  if (endsWith(V, u"ire"))  // dise, lise, conduise, suffise
    return AddSubjunctiveEnding(Concat(S, u"s"), P);
  return {};
}
// clang-format on

}  // namespace

// clang-format off
std::u16string Subjunctive(Verb& v) {
  const Word V = v.V;
  const int P = v.P;
  if (V == u"aller")
    return Persons(P, {u"aille"}, {u"ailles"}, {u"aille"}, {u"allions"}, {u"alliez"}, {u"aillent"});
  if (V == u"être")
    return Persons(P, {u"sois"}, {u"sois"}, {u"soit"}, {u"soyons"}, {u"soyez"}, {u"soient"});
  if (V == u"avoir")
    return Persons(P, {u"aie"}, {u"aies"}, {u"ait"}, {u"ayons"}, {u"ayez"}, {u"aient"});
  if (endsWith(V, u"ayer")) {  // paie/paye, payions
    const auto& H3 = v.H3;
    return Persons(P, {H3, u"ie/", H3, u"ye"}, {H3, u"ies/", H3, u"yes"}, {H3, u"ie/", H3, u"ye"},
                   {H3, u"yions"}, {H3, u"yiez"}, {H3, u"ient/", H3, u"yent"});
  }
  if (endsWith(V, u"oyer") || endsWith(V, u"uyer")) {  // nettoie, nettoyions; essuie
    const auto& H3 = v.H3;
    return Persons(P, {H3, u"ie"}, {H3, u"ies"}, {H3, u"ie"}, {H3, u"yions"}, {H3, u"yiez"}, {H3, u"ient"});
  }
  if (endsWith(V, u"er"))
    return SubjunctiveOfEr(v);
  if (endsWith(V, u"haïr"))  // haïsse, haïssions; entre-haïssent
    return AddSubjunctiveEnding(Concat(v.H1, u"ss"), P);
  // The archaic "ouïr" builds nous and vous on oy-, like "voir": que nous oyions.
  if (V == u"ouïr")
    return Persons(P, {u"!oie"}, {u"!oies"}, {u"!oie"}, {u"!oyions"}, {u"!oyiez"}, {u"!oient"});
  if (endsWith(V, u"oir")) {
    if (std::optional<std::u16string> answer = SubjunctiveOfOir(v)) return *std::move(answer);
  }
  // "amuïr" goes like "finir": amuïsse.
  if (endsWith(V, u"ir") || V == u"amuïr")
    return SubjunctiveOfIr(v);
  return SubjunctiveOfRe(v);
}
// clang-format on

}  // namespace verbatelle
