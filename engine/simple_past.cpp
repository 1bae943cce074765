// Passé simple: a stem and a thematic vowel (a, i, u, û) for almost every verb; the ending
// routine builds the person. One chain of rules, first match decides.
#include "engine/conjugate.h"
#include "engine/endings.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The verbs in -oir: "recevoir", "devoir", "voir", "valoir", "asseoir", "choir"...
// clang-format off
std::u16string SimplePastOfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5, H6 = v.H6;
  const int P = v.P;
  if (endsWith(V, u"cevoir"))  // reçus, aperçus
    return AddSimplePastEnding(Concat(H6, u"ç"), u'u', P);
  if (endsWith(V, u"pourvoir"))  // pourvus
    return AddSimplePastEnding(H3, u'u', P);
  if (V == u"savoir")
    return AddSimplePastEnding(u"s", u'u', P);
  if (endsWith(V, u"devoir"))  // dus, dûmes
    return AddSimplePastEnding(H5, u'u', P);
  if (V == u"pouvoir")
    return AddSimplePastEnding(u"p", u'u', P);
  if (endsWith(V, u"mouvoir"))  // mus, émus, promus
    return AddSimplePastEnding(H6, u'u', P);
  // il plut, ils plurent; "repleuvoir" goes the same way: il replut.
  if (endsWith(V, u"pleuvoir"))
    return P == Person::Il || P == Person::Ils ? AddSimplePastEnding(H6, u'u', P)
                                               : std::u16string();
  if (endsWith(V, u"voir"))  // vis, prévis, entrevis
    return AddSimplePastEnding(H3, u'i', P);
  if (V == u"falloir")
    return Persons(P, {}, {}, {u"fallut"}, {}, {}, {});
  if (endsWith(V, u"asseoir"))  // assis, rassis
    return AddSimplePastEnding(H4, u'i', P);
  if (V == u"surseoir")
    return AddSimplePastEnding(H4, u'i', P);
  if (endsWith(V, u"seoir"))  // "seoir", "messeoir"
    return {};
  if (V == u"choir")
    return Persons(P, {u"!chus"}, {u"!chus"}, {u"chut"}, {u"!chûmes"}, {u"!chûtes"}, {u"churent"});
  if (V == u"échoir")
    return Persons(P, {}, {}, {u"échut"}, {}, {}, {u"échurent"});
  if (V == u"déchoir")
    return AddSimplePastEnding(u"déch", u'u', P);
  // valus, voulus, prévalus
  return AddSimplePastEnding(H3, u'u', P);
}
// clang-format on

// The verbs in -ir: "venir", "finir", "dormir", "acquérir", "courir", "mourir"...
// clang-format off
std::u16string SimplePastOfIr(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H4 = v.H4;
  const int P = v.P;
  if (endsWith(V, u"venir") || endsWith(V, u"tenir"))  // vins, vînmes; tins, appartins
    return Persons(P, {H4, u"ins"}, {H4, u"ins"}, {H4, u"int"}, {H4, u"înmes"}, {H4, u"întes"}, {H4, u"inrent"});
  if (V == u"fleurir" && !v.X) v.S = u"flor";  // floris: "fleurir" in the sense of prospering
  if (endsWith(V, u"quérir")) v.S = H4;        // acquis, conquis
  if (V == u"mourir" || endsWith(V, u"courir"))  // mourus, courus, parcourus
    return AddSimplePastEnding(v.S, u'u', P);
  // finis, dormis, partis, ouvris, fuis, cueillis
  return AddSimplePastEnding(v.S, u'i', P);
}
// clang-format on

// The verbs in -re, and any infinitive with another ending.
std::u16string SimplePastOfRe(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4, H5 = v.H5;
  const int P = v.P;
  if (endsWith(V, u"prendre"))  // pris, appris
    return AddSimplePastEnding(H5, u'i', P);
  if (endsWith(V, u"andre") || endsWith(V, u"endre") || endsWith(V, u"ondre") ||
      endsWith(V, u"erdre") || endsWith(V, u"ordre") || endsWith(V, u"ompre") ||
      endsWith(V, u"outre"))  // rendis, répandis, répondis, perdis, mordis, rompis
    return AddSimplePastEnding(v.S, u'i', P);
  if (endsWith(V, u"battre"))  // battis, combattis
    return AddSimplePastEnding(v.S, u'i', P);
  if (endsWith(V, u"mettre"))  // mis, promis
    return AddSimplePastEnding(H5, u'i', P);
  if (endsWith(V, u"indre"))  // peignis, joignis, craignis
    return AddSimplePastEnding(Concat(H4, u"gn"), u'i', P);
  if (endsWith(V, u"vaincre"))  // vainquis
    return AddSimplePastEnding(Concat(H3, u"qu"), u'i', P);
  if (endsWith(V, u"plaire") || isOneOf(V, {u"taire", u"raire"}))  // plus, tus
    return AddSimplePastEnding(H4, u'u', P);
  if (endsWith(V, u"faire"))  // fis, satisfis
    return AddSimplePastEnding(H4, u'i', P);
  if (endsWith(V, u"connaître") || endsWith(V, u"paraître"))  // connus, parus, apparus
    return AddSimplePastEnding(H5, u'u', P);
  if (endsWith(V, u"naître"))  // naquis, renaquis
    return AddSimplePastEnding(Concat(H4, u"qu"), u'i', P);
  // "bruire" has no passé simple, nor "redissoudre" any more than "dissoudre".
  if (isOneOf(V, {u"paître", u"absoudre", u"frire", u"bruire"}) || endsWith(V, u"dissoudre") ||
      endsWith(V, u"clore"))
    return {};
  if (V == u"repaître") return AddSimplePastEnding(u"rep", u'u', P);
  if (V == u"croître")  // crûs, crût: the circumflex tells "croître" from "croire"
    return AddSimplePastEnding(H5, u'û', P);
  if (endsWith(V, u"croître"))  // accrus, décrut: only "croître" needs the circumflex
    return AddSimplePastEnding(H5, u'u', P);
  if (endsWith(V, u"croire") || endsWith(V, u"boire"))  // crus, bus
    return AddSimplePastEnding(H4, u'u', P);
  if (endsWith(V, u"clure"))  // conclus, exclus
    return AddSimplePastEnding(H3, u'u', P);
  if (V == u"résoudre") return AddSimplePastEnding(u"résol", u'u', P);
  if (endsWith(V, u"moudre"))  // moulus
    return AddSimplePastEnding(Concat(H3, u"l"), u'u', P);
  if (endsWith(V, u"uivre"))  // suivis, poursuivis
    return AddSimplePastEnding(v.S, u'i', P);
  if (endsWith(V, u"vivre"))  // vécus, survécus: the stem takes an é
    return AddSimplePastEnding(Concat(H4, u"éc"), u'u', P);
  if (endsWith(V, u"lire"))  // lus, élus
    return AddSimplePastEnding(H3, u'u', P);
  // The rest take i, on a stem shaped by the ending.
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire"))  // écrivis, inscrivis
    return AddSimplePastEnding(Concat(v.S, u"v"), u'i', P);
  // confis, suffis, dis, prédis, ris, souris; "maudire" and "circoncire" take no extra letter:
  // maudis, circoncis.
  if (endsWith(V, u"confire") || isOneOf(V, {u"suffire", u"circoncire"}) || endsWith(V, u"dire") ||
      endsWith(V, u"rire"))
    return AddSimplePastEnding(H3, u'i', P);
  if (endsWith(V, u"coudre"))  // cousis
    return AddSimplePastEnding(Concat(H3, u"s"), u'i', P);
  if (endsWith(V, u"uire"))  // conduisis, cuisis, détruisis
    return AddSimplePastEnding(Concat(v.S, u"s"), u'i', P);
  return AddSimplePastEnding(v.S, u'i', P);
}

}  // namespace

// clang-format off
std::u16string SimplePast(Verb& v) {
  const Word V = v.V;
  const int P = v.P;
  if (V == u"être")  // fus, fûmes, furent
    return AddSimplePastEnding(u"f", u'u', P);
  if (V == u"avoir")  // eus, eûmes, eurent
    return AddSimplePastEnding(u"e", u'u', P);
  if (V == u"gésir" || endsWith(V, u"traire") || V == u"braire")
    return {};
  if (endsWith(V, u"er")) {
    // commençai, mangeai; c and g are already soft before the è of commencèrent, mangèrent.
    if (endsWith(V, u"cer") && P != Person::Ils) v.S = Concat(v.H3, u"ç");
    if (endsWith(V, u"ger") && P != Person::Ils) v.S += u'e';
    return AddSimplePastEnding(v.S, u'a', P);
  }
  if (endsWith(V, u"ïr")) {  // haïs, haït, haïmes: no circumflex over the diaeresis; amuïs
    const std::u16string_view mark = V == u"ouïr" ? u"!" : u"";
    const std::u16string_view S = v.S;
    return Persons(P, {mark, S, u"ïs"}, {mark, S, u"ïs"}, {mark, S, u"ït"}, {mark, S, u"ïmes"}, {mark, S, u"ïtes"}, {mark, S, u"ïrent"});
  }
  if (endsWith(V, u"oir"))
    return SimplePastOfOir(v);
  if (endsWith(V, u"ir"))
    return SimplePastOfIr(v);
  return SimplePastOfRe(v);
}
// clang-format on

}  // namespace verbatelle
