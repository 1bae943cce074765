// Participe présent: one form per verb, whatever the person: a stem followed by -ant.
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The stem before -ant, once the first letters are settled (ét-, commenç-, mange-). A few verbs
// answer whole, or have no participe présent at all.
// clang-format off
std::u16string FromStem(Verb& v) {
  const Word V = v.V;
  const std::u16string& S = v.S;
  const std::u16string_view H1 = v.H1, H3 = v.H3, H4 = v.H4;
  if (v.G() == 2)  // finissant, haïssant, fleurissant, amuïssant
    return Concat(H1, u"ssant");
  if (endsWith(V, u"fuir"))  // fuyant, enfuyant
    return Concat(S, u"yant");
  if (V == u"ouïr")
    return u"!oyant";
  if (isOneOf(V, {u"braire", u"falloir", u"choir", u"déclore", u"déchoir"}))
    return {};
  if (V == u"gésir")
    return u"gisant";
  if (endsWith(V, u"cevoir"))  // recevant, apercevant
    return Concat(H3, u"ant");
  // Every verb in -asseoir has both stems, like "asseoir": rasseyant/rassoyant.
  if (endsWith(V, u"asseoir"))
    return Concat(H4, u"eyant/", H4, u"oyant");
  if (V == u"seoir")     return u"séant/seyant";
  if (V == u"échoir")    return u"échéant";
  if (V == u"messeoir")  return u"messéant";
  if (V == u"surseoir")  return u"sursoyant";
  if (V == u"savoir")    return u"sachant";
  if (endsWith(V, u"voir") && !endsWith(V, u"devoir") && V != u"pouvoir" &&
      !endsWith(V, u"mouvoir") && !endsWith(V, u"pleuvoir"))  // voyant, prévoyant, pourvoyant
    return Concat(S, u"yant");
  if (endsWith(V, u"oir"))  // devant, pouvant, mouvant, pleuvant, valant, voulant
    return Concat(H3, u"ant");
  if (endsWith(V, u"prendre"))  // prenant, apprenant
    return Concat(H3, u"ant");
  if (endsWith(V, u"eindre") || endsWith(V, u"oindre") || endsWith(V, u"aindre"))  // peignant, joignant
    return Concat(H4, u"gnant");
  if (endsWith(V, u"vaincre"))  // vainquant
    return Concat(H3, u"quant");
  // "raire" goes like "traire": rayant, trayant.
  if (endsWith(V, u"traire") || V == u"raire")
    return Concat(H3, u"yant");
  if (endsWith(V, u"aire"))  // faisant, plaisant, taisant
    return Concat(S, u"sant");
  if (endsWith(V, u"ître"))  // connaissant, naissant, croissant
    return Concat(H4, u"issant");
  if (endsWith(V, u"croire"))  // croyant
    return Concat(H3, u"yant");
  if (endsWith(V, u"boire"))  // buvant
    return Concat(H4, u"uvant");
  if (endsWith(V, u"ore"))  // closant, éclosant
    return Concat(S, u"sant");
  if (endsWith(V, u"soudre"))  // résolvant, absolvant
    return Concat(H4, u"lvant");
  if (endsWith(V, u"coudre"))  // cousant
    return Concat(H3, u"sant");
  if (endsWith(V, u"moudre"))  // moulant
    return Concat(H3, u"lant");
  if (endsWith(V, u"écrire") || endsWith(V, u"scrire"))  // écrivant, inscrivant
    return Concat(S, u"vant");
  if (endsWith(V, u"rire"))  // riant, souriant
    return Concat(S, u"ant");
  // "maudire" and "bruire" build on their -iss- stem: maudissons, bruissent.
  if (isOneOf(V, {u"maudire", u"bruire"}))
    return Concat(S, u"ssant");
  if (endsWith(V, u"ire"))  // lisant, disant, conduisant, suffisant
    return Concat(S, u"sant");
  return Concat(S, u"ant");  // parlant, étant, commençant, mangeant, mettant, rendant
}
// clang-format on

}  // namespace

std::u16string PresentParticiple(Verb& v) {
  const Word V = v.V;
  if (V == u"être")
    v.S = u"ét";
  else if (V == u"avoir")
    return u"ayant";
  else if (endsWith(V, u"cer"))  // commençant
    v.S = Concat(v.H3, u"ç");
  else if (endsWith(V, u"ger"))  // mangeant
    v.S = v.H1;
  else if (V == u"fleurir" && !v.X)
    return u"florissant";
  return FromStem(v);
}

}  // namespace verbatelle
