// Futur simple and conditionnel présent: one futur stem, then the tense's endings
// (ai as a ons ez ont, or ais ais ait ions iez aient). First matching row decides.
#include "engine/endings.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// The futur or conditionnel form of the request's person on a futur stem.
std::u16string OnStem(const Verb& v, std::u16string_view stem) {
  return AddFutureEnding(stem, v.P, v.tense);
}

// The verbs in -er: the infinitive is the stem, save for y → i, the doubled t or l and the è.
std::u16string FutureOfEr(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4;
  const std::u16string& S = v.S;
  if (endsWith(V, u"envoyer"))  // enverrai, renverrai
    return OnStem(v, Concat(H4, u"err"));
  if (endsWith(V, u"oyer") || endsWith(V, u"uyer"))  // emploierai, essuierai
    return OnStem(v, Concat(H3, u"ier"));
  if (DoublesTheT(V) && endsWith(V, u"jeter"))  // jetterai, rejetterai
    return OnStem(v, Concat(S, u"ter"));
  if (DoublesTheT(V))  // feuilletterai/?feuillèterai
    return JoinForms(OnStem(v, Concat(S, u"ter")), OnStem(v, Concat(H4, u"èter")), Mark::Variant);
  // Every verb in -appeler doubles the l alone: appellerai, rappellerai.
  if (DoublesTheL(V) && endsWith(V, u"appeler")) return OnStem(v, Concat(S, u"ler"));
  if (DoublesTheL(V))  // épellerai/?épèlerai
    return JoinForms(OnStem(v, Concat(S, u"ler")), OnStem(v, Concat(H4, u"èler")), Mark::Variant);
  // The infinitive is the stem: its è, where it takes one, is written into the finished form.
  std::u16string form = OnStem(v, V);
  if (GraveBeforeConsonant(form, V, false))  // achèterai, gèlerai, lèverai; "céder" keeps céderai
    return form;
  // sèvrerai: a plain e before consonant and l or r also takes è; "célébrer" keeps célébrerai.
  if (v.L >= 5 && V[v.L - 5] == u'e') GraveBeforeCluster(form, V);
  return form;
}

// The verbs in -ir other than -oir: finirai, viendrai, cueillerai, acquerrai.
std::u16string FutureOfIr(Verb& v) {
  const Word V = v.V;
  if (V == u"fleurir" && !v.X) return OnStem(v, u"florir");
  if (V == u"faillir") return JoinForms(OnStem(v, u"faillir"), OnStem(v, u"faudr"), Mark::Rare);
  if (endsWith(V, u"venir") || endsWith(V, u"tenir"))  // viendrai, tiendrai, appartiendrai
    return OnStem(v, Concat(v.H4, u"iendr"));
  if (endsWith(V, u"cueillir"))  // cueillerai, accueillerai
    return OnStem(v, Concat(v.S, u"er"));
  // "saillir" that juts out goes like "cueillir" (il saillera), "saillira" rare.
  if (V == u"saillir" && v.X)
    return JoinForms(OnStem(v, Concat(v.S, u"er")), OnStem(v, V), Mark::Rare);
  if (endsWith(V, u"quérir"))  // acquerrai, conquerrai
    return OnStem(v, Concat(v.H4, u"err"));
  if (V == u"gésir")  // no futur
    return {};
  return OnStem(v, V);  // finirai, dormirai, ouvrirai, fuirai
}

// The verbs in -oir other than "prévoir".
std::u16string FutureOfOir(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H3 = v.H3, H4 = v.H4;
  const int P = v.P;
  const bool third = P == Person::Il || P == Person::Ils;
  if (endsWith(V, u"cevoir"))  // recevrai, apercevrai
    return OnStem(v, Concat(H3, u"r"));
  if (V == u"savoir") return OnStem(v, u"saur");
  // "redevoir" goes like "devoir": redevrai.
  if (endsWith(V, u"devoir")) return OnStem(v, Concat(H3, u"r"));
  if (V == u"pouvoir") return OnStem(v, u"pourr");
  if (endsWith(V, u"mouvoir"))  // mouvrai, émouvrai, promouvrai
    return OnStem(v, Concat(H3, u"r"));
  if (endsWith(V, u"pleuvoir"))  // pleuvra, pleuvront
    return third ? OnStem(v, Concat(H3, u"r")) : std::u16string();
  if (endsWith(V, u"voir") && !endsWith(V, u"pourvoir"))  // verrai, reverrai, entreverrai
    return OnStem(v, Concat(H3, u"err"));
  if (V == u"falloir") return P == Person::Il ? OnStem(v, u"faudr") : std::u16string();
  if (endsWith(V, u"valoir"))  // vaudrai, prévaudrai, équivaudrai
    return OnStem(v, Concat(H4, u"udr"));
  // "vouloir" has its own futur stem, voudr- (vaudr- belongs to "valoir").
  if (endsWith(V, u"vouloir")) return OnStem(v, Concat(Head(V, 7), u"voudr"));  // revoudrai
  if (endsWith(V, u"asseoir"))  // assiérai/assoirai
    return JoinForms(OnStem(v, Concat(H4, u"iér")), OnStem(v, Concat(H4, u"oir")));
  if (V == u"surseoir") return OnStem(v, V);
  if (endsWith(V, u"seoir"))  // siéra, messiéra
    return third ? OnStem(v, Concat(H4, u"iér")) : std::u16string();
  if (V == u"échoir" && !third) return {};
  // "échoir" has the usual échoira; only écherra is rare.
  if (V == u"échoir") return JoinForms(OnStem(v, V), OnStem(v, Concat(H3, u"err")), Mark::Rare);
  if (endsWith(V, u"choir"))  // !choirai/!cherrai, !échoira/!écherra
    return Concat(MarkText(Mark::Rare),
                  JoinForms(OnStem(v, V), OnStem(v, Concat(H3, u"err")), Mark::Rare));
  return OnStem(v, V);  // pourvoirai, dépourvoirai
}

}  // namespace

std::u16string Future(Verb& v) {
  const Word V = v.V;
  const std::u16string_view H1 = v.H1, H3 = v.H3, H5 = v.H5;
  if (V == u"aller") return OnStem(v, u"ir");
  if (V == u"être") return OnStem(v, u"ser");
  if (V == u"avoir") return OnStem(v, u"aur");
  if (endsWith(V, u"courir"))  // courrai, parcourrai
    return OnStem(v, Concat(v.S, u"r"));
  if (V == u"mourir") return OnStem(v, u"mourr");
  if (endsWith(V, u"ayer"))  // paierai/payerai
    return JoinForms(OnStem(v, Concat(H3, u"ier")), OnStem(v, Concat(H3, u"yer")));
  if (endsWith(V, u"er")) return FutureOfEr(v);
  // "ouïr" has three futur stems at every person: !oirai/!ouïrai/!orrai, !oiras/!ouïras/!orras.
  if (V == u"ouïr")
    return JoinForms(OnStem(v, u"!oir"), JoinForms(OnStem(v, u"!ouïr"), OnStem(v, u"!orr")));
  if (endsWith(V, u"ir") && !endsWith(V, u"oir")) return FutureOfIr(v);
  if (endsWith(V, u"oir") && V != u"prévoir") return FutureOfOir(v);
  if (endsWith(V, u"faire"))  // ferai, satisferai, déferai
    return OnStem(v, Concat(H5, u"fer"));
  if (endsWith(V, u"e"))  // prendrai, dirai, mettrai, naîtrai, conclurai
    return OnStem(v, H1);
  return OnStem(v, V);  // prévoirai, haïrai, amuïrai
}

}  // namespace verbatelle
