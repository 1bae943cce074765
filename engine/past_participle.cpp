// Participe passé: the masculine singular, one answer per verb whatever the person; the
// compound tenses build on it.
#include <optional>
#include <string>
#include <utility>

#include "engine/verb.h"

namespace verbatelle {

namespace {

// Third-group verbs in -ir with a participle of their own: venu, acquis, ouvert, mort.
// No answer at all (not an empty one) when the verb takes the plain -i (dormi, parti, cueilli).
// clang-format off
std::optional<std::u16string> OfStrongIr(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H3 = v.H3, H4 = v.H4;
  if (endsWith(V, u"venir") || endsWith(V, u"tenir") || endsWith(V, u"vêtir") ||
      endsWith(V, u"courir") || V == u"férir")  // venu, tenu, vêtu, couru, féru
    return Concat(S, u"u");
  if (endsWith(V, u"quérir"))  // acquis, conquis
    return Concat(H4, u"is");
  if (endsWith(V, u"vrir") || endsWith(V, u"frir"))  // ouvert, couvert, offert, souffert
    return Concat(H3, u"ert");
  if (V == u"mourir")  return u"mort";
  if (V == u"ouïr")    return u"ouï";
  if (V == u"gésir")   return std::u16string();
  return std::nullopt;
}
// clang-format on

// The verbs in -oir.
// clang-format off
std::u16string OfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5, H6 = v.H6;
  if (V == u"falloir")
    return u"fallu";
  if (endsWith(V, u"devoir"))  // dû, redû
    return Concat(H5, u"û");
  if (V == u"savoir")
    return u"su";
  if (endsWith(V, u"cevoir"))  // reçu, aperçu, conçu, déçu
    return Concat(H6, u"çu");
  if (V == u"pouvoir")
    return u"pu";
  if (V == u"mouvoir")
    return u"mû/?mu";
  if (endsWith(V, u"mouvoir"))  // ému, promu
    return Concat(H6, u"u");
  // "repleuvoir" goes like "pleuvoir": il a replu.
  if (endsWith(V, u"pleuvoir"))  // plu, replu
    return Concat(H6, u"u");
  if (endsWith(V, u"asseoir"))  // assis, rassis
    return Concat(H4, u"is");
  if (V == u"seoir")     return u"sis";
  if (V == u"messeoir")  return {};
  if (V == u"surseoir")  return u"sursis";
  return Concat(H3, u"u");  // vu, prévu, pourvu, valu, voulu, chu, échu, déchu
}
// clang-format on

// The verbs in -re, and any infinitive with an ending no other rule knows.
std::u16string OfRe(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5;
  if (endsWith(V, u"prendre") || endsWith(V, u"mettre"))  // pris, appris, mis, promis
    return Concat(H5, u"is");
  if (endsWith(V, u"andre") || endsWith(V, u"endre") || endsWith(V, u"ondre") ||
      endsWith(V, u"erdre") || endsWith(V, u"ordre") || endsWith(V, u"ompre") ||
      endsWith(V, u"outre") || endsWith(V, u"attre"))  // rendu, répondu, perdu, mordu, rompu, battu
    return Concat(S, u"u");
  if (endsWith(V, u"indre"))  // peint, joint, craint
    return Concat(H3, u"t");
  if (endsWith(V, u"vaincre"))  // vaincu, convaincu
    return Concat(S, u"u");
  if (endsWith(V, u"plaire") || V == u"taire")  // plu, tu
    return Concat(H4, u"u");
  if (endsWith(V, u"aire"))  // fait, satisfait, trait, distrait
    return Concat(S, u"t");
  if (isOneOf(V, {u"naître", u"renaître"}))  // né, rené
    return Concat(H5, u"é");
  if (V == u"paître") return {};
  if (endsWith(V, u"aître"))  // connu, paru, repu
    return Concat(H5, u"u");
  if (isOneOf(V, {u"croître", u"recroître"}))  // crû, recrû
    return Concat(H5, u"û");
  if (endsWith(V, u"croître"))  // accru, décru
    return Concat(H5, u"u");
  // "inclure", "occlure" and "reclure" end in -s, unlike "conclure" and "exclure": inclus, reclus.
  if (isOneOf(V, {u"inclure", u"occlure", u"reclure"})) return Concat(H3, u"us");
  if (endsWith(V, u"clure"))  // conclu, exclu
    return Concat(H3, u"u");
  if (endsWith(V, u"oire"))  // cru, bu
    return Concat(H4, u"u");
  if (endsWith(V, u"clore"))  // clos, éclos
    return Concat(S, u"s");
  if (V == u"résoudre") return u"résolu";
  if (endsWith(V, u"soudre"))  // absous, dissous
    return Concat(H3, u"s");
  if (endsWith(V, u"coudre"))  // cousu
    return Concat(H3, u"su");
  if (endsWith(V, u"moudre"))  // moulu
    return Concat(H3, u"lu");
  if (endsWith(V, u"suivre"))  // suivi, poursuivi
    return Concat(S, u"i");
  if (endsWith(V, u"vivre"))  // vécu, survécu
    return Concat(H4, u"écu");
  if (endsWith(V, u"lire"))  // lu, élu
    return Concat(H3, u"u");
  if (isOneOf(V, {u"rire", u"sourire"}))  // ri, souri
    return S;
  // "suffire", "nuire", "luire", "reluire" and "bruire" take no t: suffi, nui, lui, relui, brui
  // ("bruit" is the noun); "entre-nuire" goes like "nuire": entre-nui.
  if (isOneOf(V, {u"suffire", u"luire", u"reluire", u"bruire"}) || endsWith(V, u"nuire")) return S;
  // "circoncire" and "occire" end in -s: circoncis, occis.
  if (isOneOf(V, {u"circoncire", u"occire"})) return Concat(S, u"s");
  if (endsWith(V, u"ire"))  // dit, écrit, conduit, cuit, confit, maudit, frit
    return Concat(S, u"t");
  return {};
}

}  // namespace

// clang-format off
std::u16string PastParticiple(Verb& v) {
  const Word V = v.V;
  if (isOneOf(V, {u"tistre", u"titre"}))  return u"tissu";
  if (V == u"issir")                      return u"issu";
  if (V == u"être")                       return u"été";
  if (V == u"avoir")                      return u"eu";
  if (V == u"courbaturer")                return u"courbaturé/courbatu";
  if (V == u"ficher")                     return u"fiché/fichu";
  if (endsWith(V, u"er"))  // parlé, allé
    return Concat(v.S, u"é");
  if (endsWith(V, u"ir") || endsWith(V, u"ïr")) {
    if (v.G() == 3 || V == u"férir") {
      if (std::optional<std::u16string> answer = OfStrongIr(v)) return *std::move(answer);
    }
    if (V == u"fleurir" && !v.X)
      return u"flori";
    if (endsWith(V, u"oir"))
      return OfOir(v);
    return std::u16string(v.H1);  // fini, haï, amuï, dormi, parti, fui, cueilli, failli
  }
  return OfRe(v);
}
// clang-format on

}  // namespace verbatelle
