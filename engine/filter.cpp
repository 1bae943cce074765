// Defective verbs: which requests have no form at all, before any tense rule runs.
#include "conjugate.h"
#include "verb.h"

namespace verbatelle {

namespace {

bool IsOneOfTenses(int tense, std::initializer_list<int> tenses) {
  for (int t : tenses)
    if (tense == t) return true;
  return false;
}

}  // namespace

// Every verb a rule below names, built once and only read afterwards.
const VerbSet& DefectiveVerbs() {
  static const VerbSet verbs = {
      u"extraire", u"abstraire", u"quérir",  u"courre",   u"reclure",    u"accroire", u"ester",
      u"advenir",  u"apparoir",  u"avenir",  u"comparoir", u"concerner", u"incomber", u"férir",
      u"déclore",  u"adirer",    u"forclore", u"douer",   u"occire",     u"urger",    u"ensuivre",
      u"forfaire", u"foutre",    u"frire",   u"huir",     u"poindre",    u"raire",    u"résulter",
      u"revaloir", u"sourdre",   u"stupéfaire", u"titre", u"tistre",     u"impartir", u"chaloir",
      u"ravoir"};
  return verbs;
}

bool FilterEmpties(Word V, int tense, int P) {
  if (DefectiveVerbs().count(V) == 0) return false;
  const bool compound = IsCompoundTense(tense);
  const bool personIs2Or5 = P == 2 || P == 5;
  auto tenseIs = [tense](std::initializer_list<int> tenses) { return IsOneOfTenses(tense, tenses); };

  if (isOneOf(V, {u"extraire", u"abstraire"}) && tenseIs({4, 10})) return true;
  if (isOneOf(V, {u"quérir", u"courre", u"reclure", u"accroire", u"ester"}) && !tenseIs({16, 17}))
    return true;
  if (V == u"advenir" && !(tenseIs({16, 17, 19}) || personIs2Or5)) return true;
  if (V == u"apparoir" && !tenseIs({0, 16, 17})) return true;
  if (isOneOf(V, {u"avenir", u"comparoir"}) && !tenseIs({16, 18})) return true;
  if (isOneOf(V, {u"concerner", u"incomber"}) && !(tense == 19 || personIs2Or5)) return true;
  if (isOneOf(V, {u"férir", u"déclore", u"adirer", u"forclore"}) && !tenseIs({16, 17, 19}))
    return true;
  if (isOneOf(V, {u"douer", u"occire"}) && !(compound || tenseIs({16, 17, 19}))) return true;
  if (isOneOf(V, {u"urger", u"déclore"}) && !(personIs2Or5 || tense > 15)) return true;
  if (V == u"ensuivre" && !(tenseIs({16, 17, 19}) || personIs2Or5)) return true;
  if (V == u"forfaire" && tenseIs({8, 10, 12, 14})) return true;
  if (V == u"foutre" && tenseIs({4, 5, 10, 11})) return true;
  if (V == u"frire" && tenseIs({2, 4, 8, 10, 18})) return true;
  if (V == u"huir" && !(tenseIs({0, 16, 17, 19}) || compound)) return true;
  if (V == u"poindre" && !(tenseIs({0, 2, 6, 16, 17, 18, 19}) || compound)) return true;
  if (V == u"raire" && (tenseIs({4, 10}) || !(personIs2Or5 || tense > 15))) return true;
  if (V == u"résulter" && !(personIs2Or5 || tenseIs({16, 17, 18, 19}))) return true;
  if (V == u"revaloir" && !tenseIs({6, 12, 16, 17})) return true;
  if (V == u"sourdre" && tense != 0) return true;
  // "stupéfaire" lives in "il stupéfait" and the compound tenses: vous m'avez stupéfait.
  if (V == u"stupéfaire" && !(compound || tense == 19 || (tense == 0 && P == 2))) return true;
  if (isOneOf(V, {u"titre", u"tistre"}) && !(tense == 19 || compound)) return true;
  if (V == u"impartir" && !(tenseIs({0, 16, 17, 19}) || compound)) return true;
  if (V == u"chaloir" && !tenseIs({0, 18})) return true;
  // "ravoir" lives only in the infinitive; conjugated as r + voir it would give forms of "ravir".
  if (V == u"ravoir") return true;
  return false;
}

}  // namespace verbatelle
