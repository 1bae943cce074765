// Defective verbs: which requests have no form at all, before any tense rule runs.
#include "engine/conjugate.h"
#include "engine/verb.h"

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
      u"extraire",   u"abstraire", u"quérir",   u"courre",   u"reclure",   u"accroire",
      u"ester",      u"advenir",   u"apparoir", u"avenir",   u"comparoir", u"concerner",
      u"incomber",   u"férir",     u"déclore",  u"adirer",   u"forclore",  u"douer",
      u"occire",     u"urger",     u"ensuivre", u"forfaire", u"foutre",    u"frire",
      u"huir",       u"poindre",   u"raire",    u"résulter", u"revaloir",  u"sourdre",
      u"stupéfaire", u"titre",     u"tistre",   u"impartir", u"chaloir",   u"ravoir",
      u"bienvenir",  u"assavoir",  u"enquerre", u"souloir",  u"refoutre",  u"contrefoutre",
      u"issir"};
  return verbs;
}

bool FilterEmpties(Word V, int tense, int P) {
  if (DefectiveVerbs().count(V) == 0) return false;
  // The impératif passé is no compound tense here: a verb kept only in its compound tenses
  // keeps no impératif passé.
  const bool compound = IsCompoundTense(tense);
  // Il and ils; in the impératifs person code 2 is vous, and a verb of the third persons has no
  // impératif: "advenir", "concerner" give no "advenez", "concernez". A participle counts as a
  // third person, having one form whatever the person code: concernant, incombant.
  const bool thirdPerson =
      ((P == Person::Il || P == Person::Ils) && !IsImperative(tense)) || IsParticiple(tense);
  // Every code above the impératif passé: the infinitives, participles and gérondifs.
  const bool withoutPerson = tense > Tense::PastImperative;
  const bool infinitive = tense == Tense::Infinitive || tense == Tense::PastInfinitive;
  const bool pastParticiple = tense == Tense::PastParticiple;
  auto tenseIs = [tense](std::initializer_list<int> tenses) {
    return IsOneOfTenses(tense, tenses);
  };

  if (isOneOf(V, {u"extraire", u"abstraire"}) &&
      tenseIs({Tense::SimplePast, Tense::ImperfectSubjunctive}))
    return true;
  if (isOneOf(V, {u"quérir", u"courre", u"accroire", u"ester"}) && !infinitive) return true;
  // "reclure" lives in its infinitive, its participle and compound tenses: reclus, on l'a reclus.
  if (V == u"reclure" && !(compound || infinitive || pastParticiple)) return true;
  if (V == u"advenir" && !(infinitive || pastParticiple || thirdPerson)) return true;
  if (V == u"apparoir" && !(tense == Tense::Present || infinitive)) return true;
  if (isOneOf(V, {u"avenir", u"comparoir"}) &&
      !tenseIs({Tense::Infinitive, Tense::PresentParticiple}))
    return true;
  if (isOneOf(V, {u"concerner", u"incomber"}) && !(pastParticiple || thirdPerson)) return true;
  if (isOneOf(V, {u"férir", u"déclore", u"adirer", u"forclore"}) && !(infinitive || pastParticiple))
    return true;
  if (isOneOf(V, {u"douer", u"occire"}) && !(compound || infinitive || pastParticiple)) return true;
  if (isOneOf(V, {u"urger", u"déclore"}) && !(thirdPerson || withoutPerson)) return true;
  if (V == u"ensuivre" && !(infinitive || pastParticiple || thirdPerson)) return true;
  if (V == u"forfaire" && tenseIs({Tense::Subjunctive, Tense::ImperfectSubjunctive,
                                   Tense::Conditional, Tense::Imperative}))
    return true;
  // "refoutre" and "contrefoutre" lack them as "foutre" does: no "refoutit".
  if (isOneOf(V, {u"foutre", u"refoutre", u"contrefoutre"}) &&
      tenseIs({Tense::SimplePast, Tense::PastAnterior, Tense::ImperfectSubjunctive,
               Tense::PluperfectSubjunctive}))
    return true;
  if (V == u"frire" && tenseIs({Tense::Imperfect, Tense::SimplePast, Tense::Subjunctive,
                                Tense::ImperfectSubjunctive, Tense::PresentParticiple}))
    return true;
  if (V == u"huir" && !(tense == Tense::Present || infinitive || pastParticiple || compound))
    return true;
  if (V == u"poindre" &&
      !(tenseIs({Tense::Present, Tense::Imperfect, Tense::Future, Tense::PresentParticiple}) ||
        infinitive || pastParticiple || compound))
    return true;
  if (V == u"raire" && (tenseIs({Tense::SimplePast, Tense::ImperfectSubjunctive}) ||
                        !(thirdPerson || withoutPerson)))
    return true;
  if (V == u"résulter" && !(thirdPerson || infinitive)) return true;
  if (V == u"revaloir" && !(tenseIs({Tense::Future, Tense::Conditional}) || infinitive))
    return true;
  if (V == u"sourdre" && tense != Tense::Present) return true;
  // "stupéfaire" lives in "il stupéfait" and the compound tenses: vous m'avez stupéfait.
  if (V == u"stupéfaire" &&
      !(compound || pastParticiple || (tense == Tense::Present && P == Person::Il)))
    return true;
  // "issir" too lives only in its participle: issu de (no "ississons").
  if (isOneOf(V, {u"titre", u"tistre", u"issir"}) && !(pastParticiple || compound)) return true;
  if (V == u"impartir" && !(tense == Tense::Present || infinitive || pastParticiple || compound))
    return true;
  if (V == u"chaloir" && !tenseIs({Tense::Present, Tense::PresentParticiple})) return true;
  // "ravoir" lives only in the infinitive; conjugated as r + voir it would give forms of "ravir".
  if (V == u"ravoir") return true;
  // "bienvenir" lives only in the infinitive (se faire bienvenir de quelqu'un); so do "assavoir"
  // (faire assavoir) and "enquerre" (armes à enquerre), old infinitives with no other form.
  if (isOneOf(V, {u"bienvenir", u"assavoir", u"enquerre"})) return true;
  // "souloir" (avoir coutume) lives only in the imparfait: il soulait.
  if (V == u"souloir" && !(tense == Tense::Imperfect || infinitive)) return true;
  return false;
}

}  // namespace verbatelle
