#include "engine/endings.h"

#include "engine/conjugate.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

std::u16string WithEnding(std::u16string_view stem, std::u16string_view ending) {
  return Concat(stem, ending);
}

bool InRange(int P) { return P >= Person::Je && P <= Person::Ils; }

}  // namespace

std::u16string AddPresentEnding(std::u16string_view stem, int P, int kind) {
  static constexpr std::u16string_view endings[3][6] = {
      {u"e", u"es", u"e", u"ons", u"ez", u"ent"},
      {u"s", u"s", u"t", u"ssons", u"ssez", u"ssent"},
      {u"s", u"s", u"t", u"ons", u"ez", u"ent"},
  };
  if (!InRange(P) || kind < 1 || kind > 3) return std::u16string(stem);
  return WithEnding(stem, endings[kind - 1][P]);
}

std::u16string AddFutureEnding(std::u16string_view stem, int P, int tense) {
  static constexpr std::u16string_view futur[6] = {u"ai", u"as", u"a", u"ons", u"ez", u"ont"};
  static constexpr std::u16string_view conditionnel[6] = {u"ais",  u"ais", u"ait",
                                                          u"ions", u"iez", u"aient"};
  if (!InRange(P)) return std::u16string(stem);
  return WithEnding(stem, tense == Tense::Conditional ? conditionnel[P] : futur[P]);
}

std::u16string AddSimplePastEnding(std::u16string_view stem, char16_t vowel, int P) {
  const std::u16string_view v(&vowel, 1);
  const char16_t circumflexed = Circumflex(vowel);
  const std::u16string_view hatted(&circumflexed, 1);
  switch (P) {
    case 0: return vowel == u'a' ? Concat(stem, u"ai") : Concat(stem, v, u"s");
    case 1: return Concat(stem, v, u"s");
    // il aima — the -a passé simple takes no t.
    case 2: return vowel == u'a' ? Concat(stem, v) : Concat(stem, v, u"t");
    case 3: return Concat(stem, hatted, u"mes");
    case 4: return Concat(stem, hatted, u"tes");
    case 5: return vowel == u'a' ? Concat(stem, u"èrent") : Concat(stem, v, u"rent");
    default: return std::u16string(stem);
  }
}

std::u16string AddImperfectSubjunctiveEnding(std::u16string_view stem, char16_t vowel, int P) {
  const std::u16string_view v(&vowel, 1);
  const char16_t circumflexed = Circumflex(vowel);
  const std::u16string_view hatted(&circumflexed, 1);
  switch (P) {
    case 0: return Concat(stem, v, u"sse");
    case 1: return Concat(stem, v, u"sses");
    case 2: return Concat(stem, hatted, u"t");
    case 3: return Concat(stem, v, u"ssions");
    case 4: return Concat(stem, v, u"ssiez");
    case 5: return Concat(stem, v, u"ssent");
    default: return std::u16string(stem);
  }
}

std::u16string AddSubjunctiveEnding(std::u16string_view stem, int P) {
  static constexpr std::u16string_view endings[6] = {u"e", u"es", u"e", u"ions", u"iez", u"ent"};
  if (!InRange(P)) return std::u16string(stem);
  return WithEnding(stem, endings[P]);
}

char16_t Circumflex(char16_t letter) {
  switch (letter) {
    case u'a': return u'â';
    case u'e': return u'ê';
    case u'i': return u'î';
    case u'u': return u'û';
    default: return letter;
  }
}

bool GraveBeforeConsonant(std::u16string& W, std::u16string_view infinitive, bool acute) {
  const Word V = infinitive;
  const std::size_t L = V.size();
  if (L < 4 || W.size() < L - 3) return false;
  const char16_t r4 = V[L - 4];
  const char16_t r3 = V[L - 3];
  if (!(r4 == u'e' || (acute && r4 == u'é'))) return false;
  if (IsVowel(r3)) return false;
  // "vexer" → vexe, "grasseyer" → grasseye: no è before x or y.
  if (r3 == u'x' || r3 == u'y') return false;
  // The double e of a loanword is one sound, never an è: "speeder" → speede, "squeezer" → squeeze.
  if (L >= 5 && V[L - 5] == u'e') return false;
  // English loanwords keep their spelling: "je briefe", "j'interviewe", "je tweete".
  if (isOneOf(V, {u"briefer", u"débriefer", u"interviewer"}) || endsWith(V, u"tweeter"))
    return false;
  W[L - 4] = u'è';
  return true;
}

bool GraveBeforeCluster(std::u16string& S, std::u16string_view infinitive) {
  const Word V = infinitive;
  const std::size_t L = V.size();
  if (endsWith(V, u"ncer") || L < 5 || S.size() < L - 4) return false;
  const char16_t r5 = V[L - 5];
  const char16_t r4 = V[L - 4];
  const char16_t r3 = V[L - 3];
  if (r4 == r3 || r4 == u'r' || r4 == u's') return false;
  // A nasal consonant closes the syllable before l or r: "dégenrer" → dégenre (genre).
  if (r4 == u'n' || r4 == u'm') return false;
  if (r5 != u'e' && r5 != u'é') return false;
  // Only a consonant before l or r ("sevrer", "régler"), or one of the letter pairs ch, gn,
  // gu, qu ("sécher", "régner", "léguer", "disséquer"), opens the syllable: "penser" keeps
  // pense, "tenter" tente.
  const bool digraph = (r4 == u'c' && r3 == u'h') || (r4 == u'g' && r3 == u'n') ||
                       (r4 == u'g' && r3 == u'u') || (r4 == u'q' && r3 == u'u');
  if (!digraph && r3 != u'l' && r3 != u'r') return false;
  if (IsVowel(r4) || (IsVowel(r3) && !digraph)) return false;
  S[L - 5] = u'è';
  return true;
}

bool DoublesTheT(std::u16string_view V) {
  // "tweeter" and "retweeter" are "tweet" + er, no verbs in -eter: je tweete.
  if (endsWith(V, u"tweeter")) return false;
  return endsWith(V, u"eter") &&
         !isOneOf(V, {u"acheter", u"racheter", u"préacheter", u"bégueter", u"corseter",
                      u"crocheter", u"fileter", u"fureter", u"haleter"});
}

bool DoublesTheL(std::u16string_view V) {
  // Every verb in -geler, -modeler, -marteler or -ciseler takes è: "décongeler" → décongèle,
  // "remodeler" → remodèle, "remarteler" → remartèle, "aciseler" → acisèle.
  return endsWith(V, u"eler") && !endsWith(V, u"geler") && !endsWith(V, u"modeler") &&
         !endsWith(V, u"marteler") && !endsWith(V, u"ciseler") &&
         !isOneOf(V, {u"celer", u"déceler", u"receler", u"démanteler", u"écarteler", u"encasteler",
                      u"harceler", u"peler"});
}

}  // namespace verbatelle
