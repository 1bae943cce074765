#include "conjugator/reflexive.h"

#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle {

namespace {

// me, te, se lose their e before a vowel or a mute h: je m'enfuis, il s'habille, il s'est tu.
bool Elides(std::u16string_view word, bool aspirateH) {
  if (word.empty()) return false;
  const char16_t first = word.front();
  return IsVowel(first) || first == u'y' || (first == u'h' && !aspirateH);
}

}  // namespace

std::u16string PronominalAnswer(std::u16string_view infinitive, int tense, int person, bool sense) {
  const std::u16string own = Conjugate(infinitive, tense, person, sense);
  if (own.empty() || !IsBuiltOnAuxiliary(tense)) return own;
  // The impératif passé of a pronominal verb is not in use.
  if (tense == Tense::PastImperative) return {};
  const std::u16string auxiliary = Conjugate(u"être", tense - 1, person, true);
  const std::u16string participle = Conjugate(infinitive, Tense::PastParticiple, 0, sense);
  if (auxiliary.empty() || participle.empty()) return {};
  std::u16string answer(MarkText(own.front() == RareMark ? Mark::Rare : Mark::None));
  answer += auxiliary;
  answer += AuxiliarySeparator;
  answer += participle;
  return answer;
}

std::u16string ReflexivePronoun(int person, std::u16string_view nextWord, bool aspirateH) {
  switch (person) {
    case Person::Nous: return u"nous";
    case Person::Vous: return u"vous";
    case Person::Je: return Elides(nextWord, aspirateH) ? u"m'" : u"me";
    case Person::Tu: return Elides(nextWord, aspirateH) ? u"t'" : u"te";
    case Person::Il:
    case Person::Ils: return Elides(nextWord, aspirateH) ? u"s'" : u"se";
    default: return {};
  }
}

std::u16string ReflexivePronoun(int person, std::u16string_view nextWord, bool aspirateH,
                                bool withEn) {
  if (!withEn) return ReflexivePronoun(person, nextWord, aspirateH);
  const std::u16string pronoun = ReflexivePronoun(person, u"en", false);
  if (pronoun.empty()) return {};
  return WithReflexivePronoun(pronoun, u"en");
}

std::u16string WithReflexivePronoun(std::u16string_view pronoun, std::u16string_view word) {
  std::u16string text(pronoun);
  if (!text.empty() && text.back() != u'\'') text += u' ';
  return text.append(word);
}

std::u16string_view ImperativeReflexivePronoun(int person, bool withEn) {
  switch (PersonOfImperative(person)) {
    case Person::Tu: return withEn ? u"-t'en" : u"-toi";
    case Person::Nous: return withEn ? u"-nous-en" : u"-nous";
    case Person::Vous: return withEn ? u"-vous-en" : u"-vous";
    default: return {};
  }
}

std::u16string WithImperativePronoun(std::u16string_view answer, int person, bool withEn) {
  const std::u16string_view pronoun = ImperativeReflexivePronoun(person, withEn);
  if (pronoun.empty()) return {};
  std::u16string result;
  for (const MarkedForm& form : ReadForms(answer)) {
    std::u16string text(form.text);
    text += pronoun;
    result = result.empty() ? std::u16string(MarkText(form.mark)) + text
                            : JoinForms(result, text, form.mark);
  }
  return result;
}

std::u16string PronominalInfinitive(std::u16string_view infinitive, bool aspirateH, bool withEn) {
  std::u16string name = withEn ? u"s'en " : Elides(infinitive, aspirateH) ? u"s'" : u"se ";
  name += infinitive;
  return name;
}

bool HasInvariablePronominalParticiple(std::u16string_view infinitive) {
  // Built from how each verb is constructed, as grammars teach the agreement of pronominal
  // participles: a verb whose object is a person introduced by « à » (plaire à, complaire à,
  // déplaire à, nuire à, mentir à, parler à, ressembler à, succéder à, suffire à, survivre à,
  // téléphoner à) or that takes no object at all (rire, sourire) has, used pronominally, a « se »
  // that stands for « à soi » or « l'un à l'autre »: an indirect object, so the participle after
  // « être » agrees with nothing (ils se sont plu, ils se sont succédé, ils se sont ri de nous).
  // So does a verb whose direct object is the thing said, asked, given, written or allowed to
  // someone (dire, demander, donner, écrire, permettre à quelqu'un): ils se sont dit bonjour,
  // elle s'est demandé pourquoi, ils se sont écrit, elle s'est permis de répondre, elles se
  // sont promis de revenir.
  // "arroger", "attribuer", "octroyer" and "procurer" always have a direct object of their own
  // and agree only with one placed before them (les droits qu'ils se sont arrogés), which a
  // table has not: ils se sont arrogé des droits, elles se sont procuré des livres.
  static constexpr std::u16string_view verbs[] = {
      u"complaire", u"déplaire",   u"entre-nuire", u"mentir",     u"nuire",    u"parler",
      u"plaire",    u"rire",       u"sourire",     u"ressembler", u"succéder", u"suffire",
      u"survivre",  u"téléphoner", u"dire",        u"demander",   u"donner",   u"écrire",
      u"permettre", u"promettre",  u"arroger",     u"attribuer",  u"octroyer", u"procurer"};
  for (std::u16string_view verb : verbs)
    if (infinitive == verb) return true;
  return false;
}

bool PronominalParticipleMayAgree(std::u16string_view infinitive) {
  return infinitive == u"dire" || infinitive == u"donner" || infinitive == u"écrire";
}

}  // namespace verbatelle
