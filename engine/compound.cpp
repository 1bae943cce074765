// The compound tenses: the auxiliary in the simple tense one code lower, a blank, and the
// participe passé; and which auxiliary a verb takes.
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "engine/reform.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

// Verbs of motion or change that take "être" when intransitive and "avoir" when transitive or
// when they stress the action: il est monté / il a monté l'escalier. Built once, before the
// first request, and only read afterwards. "croître" and "faillir" are not among them: they take
// "avoir" alone (il a crû, j'ai failli tomber).
const VerbSet& DualAuxiliaryVerbs() {
  // clang-format off
  static const VerbSet verbs = {
      u"aborder",    u"aboutir",     u"accoucher",   u"accourir",    u"accroître",
      u"alunir",     u"amerrir",     u"apparaître",  u"atterrir",    u"augmenter",
      u"avorter",    u"baisser",     u"changer",     u"commencer",   u"crever",
      u"déborder",   u"déchoir",     u"décroître",   u"dégénérer",   u"déménager",
      u"dénicher",   u"descendre",   u"diminuer",    u"disconvenir", u"disparaître",
      u"divorcer",   u"échapper",    u"échouer",     u"éclater",     u"éclore",
      u"embellir",   u"empirer",     u"enchérir",    u"enlaidir",    u"entrer",
      u"expirer",    u"grandir",     u"grossir",
      u"jaillir",    u"maigrir",     u"monter",      u"paraître",    u"passer",
      // "réapparaître" as "apparaître": il est réapparu, il a réapparu.
      u"réapparaître",
      u"redescendre", u"remonter",   u"rentrer",     u"repasser",    u"ressusciter",
      u"résulter",   u"retourner",   u"sortir",      u"ressortir",   u"tomber",
      u"trépasser",  u"vieillir",
      // "demeurer" takes "être" when it means stay (il est demeuré muet), "avoir" when it
      // means live (il a demeuré à Lyon).
      u"demeurer",
  };
  // clang-format on
  return verbs;
}

}  // namespace

Auxiliary AuxiliaryOf(std::u16string_view infinitive) {
  const Word V = TraditionalInfinitive(infinitive);  // accroitre as accroître
  // "convenir" takes "avoir" when it means suit (ce rôle lui a convenu) and "être" when it
  // means agree (ils sont convenus d'un prix).
  if (V == u"convenir") return Auxiliary::Both;
  // "prévenir", "subvenir", "contrevenir" and "circonvenir" take "avoir": j'ai prévenu.
  if (endsWith(V, u"venir") &&
      !isOneOf(V, {u"prévenir", u"subvenir", u"contrevenir", u"circonvenir"}))
    return Auxiliary::Etre;
  if (V == u"mourir") return Auxiliary::Etre;
  // Of their compounds only "naître", "renaître" and the -partir verbs but "répartir",
  // "impartir" and "départir" take "être": j'ai connu, il a réparti, les tâches qu'il a
  // départies (« se départir » takes "être" as every pronominal verb). "sortir" and "ressortir"
  // take "avoir" too when they have an object (j'ai sorti la voiture): the list below;
  // "assortir" only "avoir".
  if ((endsWith(V, u"partir") && !isOneOf(V, {u"répartir", u"impartir", u"départir"})) ||
      isOneOf(V, {u"naître", u"renaître"}) || endsWith(V, u"tomber"))
    return Auxiliary::Etre;
  // "échoir" takes "être": le délai est échu; "prédécéder" as "décéder": il est prédécédé. So do
  // the verbs that live only as pronominal verbs: il s'est enfui, il s'est repenti, il s'en est
  // ensuivi, le e s'est amuï, il est issu.
  if (isOneOf(V, {u"aller", u"arriver", u"décéder", u"prédécéder", u"rester", u"échoir", u"enfuir",
                  u"repentir", u"ensuivre", u"amuïr", u"issir"}))
    return Auxiliary::Etre;
  if (DualAuxiliaryVerbs().count(V) != 0) return Auxiliary::Both;
  // "choir" takes "être" (il est chu), "avoir" rarely: CompoundTense marks that version rare.
  if (V == u"choir") return Auxiliary::Both;
  return Auxiliary::Avoir;
}

Auxiliary AuxiliaryOf(std::u16string_view infinitive, bool sense) {
  // "ressortir à" (il ressortissait au tribunal) takes "avoir": l'affaire a ressorti au tribunal.
  if (infinitive == u"ressortir" && !sense) return Auxiliary::Avoir;
  return AuxiliaryOf(infinitive);
}

std::u16string CompoundTense(Word V, std::u16string_view asked, int tense, int P, bool X) {
  if (isOneOf(V, {u"faillir", u"pouvoir", u"pleuvoir", u"falloir", u"échoir", u"déchoir"}) &&
      tense == Tense::PastImperative)
    return {};
  if (V == u"gésir") return {};
  if (V == u"pleuvoir" && !(P == Person::Il || P == Person::Ils)) return {};
  if (isOneOf(V, {u"messeoir", u"seoir", u"paître"})) return {};

  // The participle keeps no agreement and the caller's sense: ai flori; the auxiliary is
  // always in its usual sense.
  const std::u16string participle = Conjugate(asked, Tense::PastParticiple, 0, X);
  if (participle.empty()) return {};  // no participle, no compound form: never a bare "ai "
  // "choir" with "avoir" is rare: est chu|!a chu.
  const std::u16string_view avoirMark = MarkText(V == u"choir" ? Mark::Rare : Mark::None);
  auto with = [&](std::u16string_view auxiliary) {
    // The simple tense one code lower: ai (présent) for the passé composé, avais for the
    // plus-que-parfait, aie for the impératif passé.
    return Concat(auxiliary == u"avoir" ? avoirMark : u"", Conjugate(auxiliary, tense - 1, P, true),
                  u" ", participle);
  };
  std::u16string answer;
  // clang-format off
  switch (AuxiliaryOf(V, X)) {
    case Auxiliary::Avoir: answer = with(u"avoir"); break;
    case Auxiliary::Etre:  answer = with(u"être"); break;
    case Auxiliary::Both:  answer = JoinVersions(with(u"être"), with(u"avoir")); break;
  }
  // clang-format on
  // "ouïr" is archaic in every compound tense (!ai ouï); of "choir" the plus-que-parfait du
  // subjonctif and the impératif passé are rare with either auxiliary: !fusse chu, !sois chu.
  if (V == u"ouïr" ||
      (V == u"choir" && (tense == Tense::PluperfectSubjunctive || tense == Tense::PastImperative)))
    return Concat(MarkText(Mark::Rare), answer);
  return answer;
}

}  // namespace verbatelle
