// Imparfait du subjonctif: the passé simple's stem and thematic vowel (a, i, u, û) with the
// endings -sse, -sses, -t (the vowel takes a circumflex), -ssions, -ssiez, -ssent: aimasse,
// aimât; finisse, finît. One chain of rules, first match decides.
#include <optional>
#include <string>
#include <utility>

#include "engine/conjugate.h"
#include "engine/endings.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The verbs in -oir: "recevoir", "savoir", "voir", "valoir", "asseoir", "choir"...
// No answer at all (not an empty one) for a verb in -oir that no row names; the -ir rules take it.
// clang-format off
std::optional<std::u16string> ImperfectSubjunctiveOfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5, H6 = v.H6;
  const int P = v.P;
  if (endsWith(V, u"cevoir"))  // reçusse, aperçût
    return AddImperfectSubjunctiveEnding(Concat(H6, u"ç"), u'u', P);
  if (V == u"savoir" || endsWith(V, u"devoir"))  // susse, dusse, dût
    return AddImperfectSubjunctiveEnding(H5, u'u', P);
  if (V == u"pouvoir" || endsWith(V, u"mouvoir"))  // pusse, musse, émusse
    return AddImperfectSubjunctiveEnding(H6, u'u', P);
  if (V == u"dépourvoir")
    return std::u16string();
  // pourvusse, valusse, voulusse, revoulusse
  if (V == u"pourvoir" || endsWith(V, u"valoir") || endsWith(V, u"vouloir"))
    return AddImperfectSubjunctiveEnding(H3, u'u', P);
  // qu'il plût, qu'ils plussent; "repleuvoir" goes the same way: qu'il replût.
  if (endsWith(V, u"pleuvoir"))
    return P == Person::Il || P == Person::Ils ? AddImperfectSubjunctiveEnding(H6, u'u', P)
                                               : std::u16string();
  if (endsWith(V, u"voir"))  // visse, prévisse
    return AddImperfectSubjunctiveEnding(H3, u'i', P);
  if (V == u"falloir")
    return Persons(P, {}, {}, {u"fallût"}, {}, {}, {});
  if (endsWith(V, u"asseoir") || V == u"surseoir")  // assisse, sursisse
    return AddImperfectSubjunctiveEnding(H4, u'i', P);
  if (isOneOf(V, {u"seoir", u"messeoir"}))
    return std::u16string();
  if (V == u"choir")
    return Persons(P, {}, {}, {u"chût"}, {}, {}, {});
  if (V == u"échoir")
    return Persons(P, {}, {}, {u"échût"}, {}, {}, {u"échussent"});
  if (V == u"déchoir")  // déchusse
    return AddImperfectSubjunctiveEnding(H3, u'u', P);
  return std::nullopt;
}
// clang-format on

// The verbs in -ir, and a verb in -oir that no row names.
// clang-format off
std::u16string ImperfectSubjunctiveOfIr(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H4 = v.H4;
  const int P = v.P;
  if (endsWith(V, u"venir") || endsWith(V, u"tenir"))  // vinsse, vînt; tinsse, appartînt
    return Persons(P, {H4, u"insse"}, {H4, u"insses"}, {H4, u"înt"}, {H4, u"inssions"}, {H4, u"inssiez"}, {H4, u"inssent"});
  if (endsWith(V, u"quérir")) v.S = H4;  // acquisse, conquisse
  if (endsWith(V, u"courir") || V == u"mourir")  // courusse, mourusse
    return AddImperfectSubjunctiveEnding(v.S, u'u', P);
  if (V == u"gésir")
    return {};
  if (V == u"fleurir" && !v.X) v.S = u"flor";  // florisse: "fleurir" in the sense of prospering
  if (V == u"faillir")
    return Concat(u"!", AddImperfectSubjunctiveEnding(v.S, u'i', P));
  // finisse, dormisse, partisse, ouvrisse, fuisse
  return AddImperfectSubjunctiveEnding(v.S, u'i', P);
}
// clang-format on

// The verbs in -re, and any infinitive with another ending.
std::u16string ImperfectSubjunctiveOfRe(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5;
  const int P = v.P;
  if (endsWith(V, u"prendre"))  // prisse, apprisse
    return AddImperfectSubjunctiveEnding(H5, u'i', P);
  if (endsWith(V, u"andre") || endsWith(V, u"endre") || endsWith(V, u"ondre") ||
      endsWith(V, u"erdre") || endsWith(V, u"ordre") || endsWith(V, u"ompre") ||
      endsWith(V, u"outre"))  // rendisse, répondisse, perdisse, mordisse, rompisse
    return AddImperfectSubjunctiveEnding(v.S, u'i', P);
  if (endsWith(V, u"battre"))  // battisse
    return AddImperfectSubjunctiveEnding(v.S, u'i', P);
  if (endsWith(V, u"mettre"))  // misse, promisse
    return AddImperfectSubjunctiveEnding(H5, u'i', P);
  if (endsWith(V, u"eindre") || endsWith(V, u"oindre") ||
      endsWith(V, u"aindre"))  // peignisse, joignisse, craignisse
    return AddImperfectSubjunctiveEnding(Concat(H4, u"gn"), u'i', P);
  if (endsWith(V, u"vaincre"))  // vainquisse
    return AddImperfectSubjunctiveEnding(Concat(H3, u"qu"), u'i', P);
  if (endsWith(V, u"traire"))  // "traire", "distraire", "soustraire"
    return {};
  if (endsWith(V, u"faire"))  // fisse, satisfisse
    return AddImperfectSubjunctiveEnding(H4, u'i', P);
  if (endsWith(V, u"plaire") || V == u"taire")  // plusse, tusse
    return AddImperfectSubjunctiveEnding(H4, u'u', P);
  if (endsWith(V, u"ître")) {
    if (V == u"paître") return {};
    if (isOneOf(V, {u"naître", u"renaître"}))  // naquisse
      return AddImperfectSubjunctiveEnding(Concat(H4, u"qu"), u'i', P);
    if (V == u"croître")  // crûsse: the circumflex tells "croître" from "croire"
      return AddImperfectSubjunctiveEnding(H5, u'û', P);
    // connusse, parusse, repusse; accrusse, décrût: only "croître" keeps the circumflex
    return AddImperfectSubjunctiveEnding(H5, u'u', P);
  }
  if (endsWith(V, u"croire") || endsWith(V, u"boire"))  // crusse, busse
    return AddImperfectSubjunctiveEnding(H4, u'u', P);
  if (endsWith(V, u"clore")) return {};
  if (endsWith(V, u"clure"))  // conclusse, exclusse
    return AddImperfectSubjunctiveEnding(H3, u'u', P);
  if (endsWith(V, u"soudre"))  // résolusse; "absoudre" and "dissoudre" have none
    return V == u"résoudre" ? AddImperfectSubjunctiveEnding(u"résol", u'u', P) : std::u16string();
  if (endsWith(V, u"coudre"))  // cousisse
    return AddImperfectSubjunctiveEnding(Concat(H3, u"s"), u'i', P);
  if (endsWith(V, u"moudre"))  // moulusse
    return AddImperfectSubjunctiveEnding(Concat(H3, u"l"), u'u', P);
  if (endsWith(V, u"suivre"))  // suivisse, poursuivisse
    return AddImperfectSubjunctiveEnding(v.S, u'i', P);
  if (endsWith(V, u"vivre"))  // vécusse, survécusse
    return AddImperfectSubjunctiveEnding(Concat(H4, u"éc"), u'u', P);
  if (endsWith(V, u"dire"))  // maudisse, disse, prédisse
    return AddImperfectSubjunctiveEnding(H3, u'i', P);
  if (endsWith(V, u"lire"))  // lusse, élusse
    return AddImperfectSubjunctiveEnding(H3, u'u', P);
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire"))  // écrivisse, inscrivisse
    return AddImperfectSubjunctiveEnding(Concat(v.S, u"v"), u'i', P);
  if (endsWith(V, u"rire"))  // risse, sourisse
    return AddImperfectSubjunctiveEnding(H3, u'i', P);
  // "bruire" has no imparfait du subjonctif.
  if (isOneOf(V, {u"frire", u"bruire"})) return {};
  if (endsWith(V, u"confire") ||
      isOneOf(V, {u"circoncire", u"suffire"}))  // confisse, circoncisse, suffisse
    return AddImperfectSubjunctiveEnding(H3, u'i', P);
  if (endsWith(V, u"uire"))  // conduisisse, cuisisse, nuisisse
    return AddImperfectSubjunctiveEnding(Concat(v.S, u"s"), u'i', P);
  return {};
}

}  // namespace

// clang-format off
std::u16string ImperfectSubjunctive(Verb& v) {
  const Word V = v.V;
  const int P = v.P;
  if (V == u"être")  // fusse, fût, fussent
    return AddImperfectSubjunctiveEnding(u"f", u'u', P);
  if (V == u"avoir")  // eusse, eût
    return AddImperfectSubjunctiveEnding(u"e", u'u', P);
  if (endsWith(V, u"er")) {  // parlasse, allât; the changed stem serves every person
    if (endsWith(V, u"ger"))  // mangeasse, mangeât
      return AddImperfectSubjunctiveEnding(v.H1, u'a', P);
    if (endsWith(V, u"cer"))  // commençasse, commençât
      return AddImperfectSubjunctiveEnding(Concat(v.H3, u"ç"), u'a', P);
    return AddImperfectSubjunctiveEnding(v.S, u'a', P);
  }
  if (endsWith(V, u"ïr")) {  // haïsse, haït: no circumflex over the diaeresis; amuïsse
    const std::u16string_view mark = V == u"ouïr" ? u"!" : u"";
    const std::u16string_view S = v.S;
    return Persons(P, {mark, S, u"ïsse"}, {mark, S, u"ïsses"}, {mark, S, u"ït"}, {mark, S, u"ïssions"}, {mark, S, u"ïssiez"}, {mark, S, u"ïssent"});
  }
  if (endsWith(V, u"oir")) {
    if (std::optional<std::u16string> answer = ImperfectSubjunctiveOfOir(v))
      return *std::move(answer);
  }
  if (endsWith(V, u"ir"))
    return ImperfectSubjunctiveOfIr(v);
  return ImperfectSubjunctiveOfRe(v);
}
// clang-format on

}  // namespace verbatelle
