// Imparfait de l'indicatif: a chain of stem rules (first match decides), a few adjustments of
// the -re stems, then one set of endings: ais ais ait ions iez aient.
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The -re verbs whose imparfait stem differs from the infinitive's: résolvais, cousais,
// moulais, écrivais, maudissais, lisais, conduisais. The first row that holds applies; the
// adjusted stem is built in `buffer` only when it differs.
std::u16string_view Adjusted(const Verb& v, std::u16string_view stem, std::u16string& buffer) {
  const Word V = v.V;
  if (endsWith(V, u"soudre")) return buffer = Concat(v.H4, u"lv");
  if (endsWith(V, u"coudre")) return buffer = Concat(v.H3, u"s");
  if (endsWith(V, u"moudre")) return buffer = Concat(v.H3, u"l");
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire")) return buffer = Concat(stem, u"v");
  if (isOneOf(V, {u"bruire", u"maudire"})) return buffer = Concat(stem, u"ss");
  // fais, tray, croy and buv are already finished; "rire" keeps ri: riions.
  if (endsWith(V, u"ire") && !endsWith(V, u"aire") && !endsWith(V, u"oire") &&
      !isOneOf(V, {u"rire", u"sourire"}))
    return buffer = Concat(stem, u"s");
  return stem;
}

// The stem, adjusted, with the person's ending.
// clang-format off
std::u16string WithEnding(const Verb& v, std::u16string_view stem) {
  std::u16string buffer;
  const std::u16string_view S = Adjusted(v, stem, buffer);
  return Persons(v.P, {S, u"ais"}, {S, u"ais"}, {S, u"ait"}, {S, u"ions"}, {S, u"iez"}, {S, u"aient"});
}
// clang-format on

// The verbs in -oir: avais, recevais, voyais, asseyais, sursoyais...
// clang-format off
std::u16string ImperfectOfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4;
  const int P = v.P;
  if (V == u"pleuvoir")
    return Persons(P, {}, {}, {u"pleuvait"}, {}, {}, {u"pleuvaient"});
  // "pourvoir" and "dépourvoir" keep the y of "voir": pourvoyais, pourvoyions.
  if (isOneOf(V, {u"voir", u"entrevoir", u"prévoir", u"revoir", u"pourvoir", u"dépourvoir"}))
    return WithEnding(v, Concat(v.S, u"y"));
  if (V == u"falloir")
    return Persons(P, {}, {}, {u"fallait"}, {}, {}, {});
  if (endsWith(V, u"asseoir"))  // assoyais/asseyais
    return Persons(P, {H4, u"oyais/", H4, u"eyais"},   {H4, u"oyais/", H4, u"eyais"},
                      {H4, u"oyait/", H4, u"eyait"},   {H4, u"oyions/", H4, u"eyions"},
                      {H4, u"oyiez/", H4, u"eyiez"},   {H4, u"oyaient/", H4, u"eyaient"});
  if (V == u"seoir")
    return Persons(P, {}, {}, {u"seyait"},    {}, {}, {u"seyaient"});
  if (V == u"messeoir")
    return Persons(P, {}, {}, {u"messeyait"}, {}, {}, {u"messeyaient"});
  if (V == u"échoir")
    return Persons(P, {}, {}, {u"échoyait"},  {}, {}, {u"échoyaient"});
  if (V == u"surseoir")
    return WithEnding(v, Concat(H4, u"oy"));
  if (isOneOf(V, {u"choir", u"déchoir"}))  // no imparfait
    return {};
  return WithEnding(v, H3);  // avais, recevais, devais, valais, voulais
}
// clang-format on

// The verbs in -ir: finissais, fuyais, gisais, venais, ouvrais.
std::u16string ImperfectOfIr(Verb& v) {
  const Word V = v.V;
  if (V == u"faillir") return WithEnding(v, Concat(u"!", v.S));
  if (v.G() == 2 && V == u"fleurir" && !v.X) return WithEnding(v, u"floriss");
  if (v.G() == 2)  // finissais; "amuïr" too: amuïssais
    return WithEnding(v, Concat(v.H1, u"ss"));
  if (endsWith(V, u"fuir")) return WithEnding(v, Concat(v.S, u"y"));
  if (V == u"gésir") return WithEnding(v, u"gis");
  return WithEnding(v, v.S);
}

}  // namespace

std::u16string Imperfect(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H1 = v.H1, H3 = v.H3, H4 = v.H4;
  const std::u16string& S = v.S;
  const int P = v.P;
  if (V == u"être") return WithEnding(v, u"ét");
  // c becomes ç and g keeps an e before a: commençais, mangeais; but commencions, mangiez.
  if (endsWith(V, u"cer") && P != Person::Nous && P != Person::Vous)
    return WithEnding(v, Concat(H3, u"ç"));
  if (endsWith(V, u"ger") && P != Person::Nous && P != Person::Vous) return WithEnding(v, H1);
  if (endsWith(V, u"haïr")) return WithEnding(v, Concat(H1, u"ss"));  // haïssais, entre-haïssais
  if (V == u"ouïr") return WithEnding(v, u"!oy");
  if (endsWith(V, u"oir")) return ImperfectOfOir(v);
  if (endsWith(V, u"ir") || V == u"amuïr") return ImperfectOfIr(v);
  if (endsWith(V, u"prendre"))  // prenais
    return WithEnding(v, H3);
  if (endsWith(V, u"eindre") || endsWith(V, u"oindre") || endsWith(V, u"aindre"))  // craignais
    return WithEnding(v, Concat(H4, u"gn"));
  if (endsWith(V, u"vaincre"))  // vainquais
    return WithEnding(v, Concat(H3, u"qu"));
  if (endsWith(V, u"traire") || isOneOf(V, {u"braire", u"raire"}))  // trayais
    return WithEnding(v, Concat(H3, u"y"));
  if (endsWith(V, u"faire") || endsWith(V, u"plaire") || V == u"taire")  // faisais, plaisais
    return WithEnding(v, Concat(S, u"s"));
  if (endsWith(V, u"ître"))  // connaissais
    return WithEnding(v, Concat(H4, u"iss"));
  if (endsWith(V, u"croire"))  // croyais
    return WithEnding(v, Concat(H3, u"y"));
  if (endsWith(V, u"boire"))  // buvais
    return WithEnding(v, Concat(H4, u"uv"));
  if (endsWith(V, u"clore"))  // no imparfait
    return {};
  return WithEnding(v, S);  // parlais, vivais, mettais, riais
}

}  // namespace verbatelle
