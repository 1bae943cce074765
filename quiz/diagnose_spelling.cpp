// The checks of diagnose.h on the letters typed: blanks, the infinitive, the spelling of the
// stem, accents, pronouns, the stem of another person, the regular models, one letter.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conjugator/text.h"
#include "engine/conjugate.h"
#include "quiz/diagnosis_parts.h"

namespace verbatelle {

namespace {

Diagnosis Found(DiagnosisKind kind, Forms forms, std::u16string text) {
  Diagnosis found;
  found.Kind = kind;
  found.Forms = std::move(forms);
  found.Text = std::move(text);
  return found;
}

std::u16string WithoutBlanks(std::u16string_view text) {
  std::u16string letters;
  for (char16_t letter : text)
    if (letter != u' ') letters += letter;
  return letters;
}

std::u16string_view WithoutLeadingSpaces(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

// ---- Blanks ----------------------------------------------------------------------------------

Diagnosis MissingBlank(const Asked& asked) {
  const std::u16string letters = WithoutBlanks(asked.typed);
  for (const std::u16string& form : asked.right) {
    if (form.size() - WithoutBlanks(form).size() <= asked.typed.size() - letters.size()) continue;
    if (WithoutBlanks(form) != letters) continue;
    return Found(DiagnosisKind::MissingBlank, {form},
                 Quoted(asked.typed) + u" : un blanc sépare les mots → " + Quoted(form) + u".");
  }
  return {};
}

// ---- The infinitive --------------------------------------------------------------------------

Diagnosis Infinitive(const Asked& asked) {
  if (asked.typed != asked.table.Verb() && asked.typed != asked.table.Name()) return {};
  return Found(
      DiagnosisKind::Infinitive, asked.shown,
      Quoted(asked.typed) + u" est l'infinitif" + RightFormsClause(asked.tense, asked.shown));
}

// ---- The spelling of the stem ----------------------------------------------------------------

namespace {

// The right form written without one of the stem's spelling changes, and the change in words.
struct Unspelled {
  std::u16string form;
  std::u16string_view rule;
};

bool IsHardVowel(char16_t letter) { return letter == u'a' || letter == u'o' || letter == u'â'; }

// Each way the right form `form` may be written by a learner who does not apply (or applies
// where it does not belong) one change of the stem of `verb`.
std::vector<Unspelled> Unspell(std::u16string_view verb, std::u16string_view form,
                               const VerbTable& table) {
  std::vector<Unspelled> ways;
  const std::size_t stem = verb.ends_with(u"er") ? verb.size() - 2 : 0;
  const auto sameStart = [&](std::size_t length) {
    return length <= verb.size() && form.substr(0, length) == verb.substr(0, length);
  };
  const auto replaced = [&](std::size_t at, std::size_t length, std::u16string_view by) {
    std::u16string written(form.substr(0, at));
    written += by;
    written += form.substr(at + length);
    return written;
  };
  for (std::size_t i = 0; i < form.size(); ++i) {
    const char16_t letter = form[i];
    const char16_t next = i + 1 < form.size() ? form[i + 1] : u'\0';
    const char16_t after = i + 2 < form.size() ? form[i + 2] : u'\0';
    if (verb.ends_with(u"ger") && letter == u'g' && next == u'e' && IsHardVowel(after))
      ways.push_back({replaced(i + 1, 1, u""), u"après le g, on garde un e devant a et o"});
    if (letter == u'ç')
      ways.push_back({replaced(i, 1, u"c"), u"le c prend une cédille devant a, o et u"});
    if (i >= stem) continue;
    if (letter == u'è' && sameStart(i) && (verb[i] == u'é' || verb[i] == u'e')) {
      ways.push_back({replaced(i, 1, std::u16string(1, verb[i])),
                      verb[i] == u'é' ? u"le é du radical devient è devant une syllabe muette"
                                      : u"le e du radical devient è devant une syllabe muette"});
    }
    if (letter == u'i' && sameStart(i) && verb[i] == u'y' && verb.ends_with(u"yer"))
      ways.push_back({replaced(i, 1, u"y"), u"le y devient i devant une syllabe muette"});
    const bool doubling = verb.ends_with(u"eler") || verb.ends_with(u"eter");
    if (doubling && (letter == u'l' || letter == u't') && next == letter && i > 0 &&
        form[i - 1] == u'e' && sameStart(i + 1) && i + 1 < verb.size() && verb[i + 1] != letter) {
      const std::u16string_view rule = letter == u'l'
                                           ? u"devant une syllabe muette, le l se double"
                                           : u"devant une syllabe muette, le t se double";
      ways.push_back({replaced(i, 2, std::u16string(1, letter)), rule});
      ways.push_back({replaced(i - 1, 3, std::u16string(u"è") + letter), rule});
    }
    // The change made where the ending is heard: "appellons", "cèdons".
    const bool alternates = [&] {
      for (const std::u16string& je : table.Plain(Tense::Present, Person::Je))
        if (i < je.size() && (je[i] == u'è' || (je[i] == u'l' && je[i + 1] == u'l') ||
                              (je[i] == u't' && je[i + 1] == u't')))
          return true;
      return false;
    }();
    if (!alternates || !sameStart(i + 1)) continue;
    if (letter == u'é' || letter == u'e') {
      if (verb[i] == letter)
        ways.push_back(
            {replaced(i, 1, u"è"), u"le radical ne prend è que devant une syllabe muette"});
    }
    if ((letter == u'l' || letter == u't') && i > 0 && form[i - 1] == u'e' && next != letter &&
        doubling) {
      ways.push_back({replaced(i, 1, std::u16string(2, letter)),
                      letter == u'l' ? u"le l ne se double que devant une syllabe muette"
                                     : u"le t ne se double que devant une syllabe muette"});
    }
  }
  return ways;
}

}  // namespace

Diagnosis StemSpelling(const Asked& asked) {
  for (const std::u16string& form : asked.shown)
    for (const Unspelled& way : Unspell(asked.table.Verb(), form, asked.table)) {
      if (way.form != asked.typed) continue;
      return Found(
          DiagnosisKind::StemSpelling, {form},
          Quoted(asked.typed) + u" : " + std::u16string(way.rule) + u" → " + Quoted(form) + u".");
    }
  return {};
}

// ---- Accents ---------------------------------------------------------------------------------

namespace {

// The letter without its accent, cedilla or diaeresis.
char16_t PlainLetter(char16_t letter) {
  switch (letter) {
    case u'à':
    case u'â':
    case u'ä': return u'a';
    case u'ç': return u'c';
    case u'é':
    case u'è':
    case u'ê':
    case u'ë': return u'e';
    case u'î':
    case u'ï': return u'i';
    case u'ô':
    case u'ö': return u'o';
    case u'ù':
    case u'û':
    case u'ü': return u'u';
    case u'ÿ': return u'y';
    default: return letter;
  }
}

bool SameLettersBarAccents(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (PlainLetter(a[i]) != PlainLetter(b[i])) return false;
  return true;
}

// "é pour e", "é et è pour e, ç pour c": the right letters grouped under the typed one.
std::u16string LettersToMend(std::u16string_view typed, std::u16string_view right) {
  std::vector<std::pair<char16_t, std::u16string>> groups;  // typed letter, right letters
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == right[i]) continue;
    std::pair<char16_t, std::u16string>* group = nullptr;
    for (auto& candidate : groups)
      if (candidate.first == typed[i]) group = &candidate;
    if (group == nullptr) group = &groups.emplace_back(typed[i], u"");
    if (group->second.find(right[i]) == std::u16string::npos) group->second += right[i];
  }
  std::u16string text;
  for (const auto& [wrong, rights] : groups) {
    if (!text.empty()) text += u", ";
    std::vector<std::u16string> letters;
    for (char16_t letter : rights) letters.emplace_back(1, letter);
    text += JoinedWithEt(letters) + u" pour " + std::u16string(1, wrong);
  }
  return text;
}

}  // namespace

Diagnosis Accents(const Asked& asked) {
  for (const std::u16string& form : asked.right) {
    if (!SameLettersBarAccents(asked.typed, form)) continue;
    return Found(DiagnosisKind::Accents, {form},
                 Quoted(asked.typed) + u" : attention " +
                     std::u16string(WhatToMend(asked.typed, form)) + u" → " + Quoted(form) + u" (" +
                     LettersToMend(asked.typed, form) + u").");
  }
  return {};
}

// "aux accents", "à la cédille" or "aux accents et à la cédille": a cedilla is no accent.
std::u16string_view WhatToMend(std::u16string_view typed, std::u16string_view right) {
  if (typed.size() != right.size()) return u"aux accents";
  bool cedilla = false, accents = false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == right[i]) continue;
    (typed[i] == u'ç' || right[i] == u'ç' ? cedilla : accents) = true;
  }
  if (cedilla && accents) return u"aux accents et à la cédille";
  return cedilla ? u"à la cédille" : u"aux accents";
}

// ---- Pronouns --------------------------------------------------------------------------------

namespace {

// How a learner may write the person's pronoun before the form.
std::span<const std::u16string_view> PronounSpellings(int sixPerson) {
  static constexpr std::u16string_view je[] = {u"je", u"j'", u"j"};
  static constexpr std::u16string_view tu[] = {u"tu"};
  static constexpr std::u16string_view il[] = {u"il", u"elle", u"on"};
  static constexpr std::u16string_view nous[] = {u"nous"};
  static constexpr std::u16string_view vous[] = {u"vous"};
  static constexpr std::u16string_view ils[] = {u"ils", u"elles"};
  switch (sixPerson) {
    case Person::Je: return je;
    case Person::Tu: return tu;
    case Person::Il: return il;
    case Person::Nous: return nous;
    case Person::Vous: return vous;
    case Person::Ils: return ils;
    default: return {};
  }
}

// The right form that follows the pronoun in `text`, or none.
const std::u16string* FormAfterPronoun(std::u16string_view text, int sixPerson,
                                       const Forms& right) {
  for (std::u16string_view pronoun : PronounSpellings(sixPerson)) {
    if (!text.starts_with(pronoun)) continue;
    const std::u16string_view rest = WithoutLeadingSpaces(text.substr(pronoun.size()));
    // "j" with no apostrophe only before the vowel or h that calls for the elision: "jaime".
    if (pronoun == u"j" && (rest.empty() || !(IsVowel(rest[0]) || rest[0] == u'h'))) continue;
    for (const std::u16string& form : right)
      if (rest == form) return &form;
  }
  return nullptr;
}

}  // namespace

Diagnosis Pronoun(const Asked& asked) {
  const int six = SixPersonCode(asked.tense, asked.person);
  if (const std::u16string* form = FormAfterPronoun(asked.typed, six, asked.right))
    return Found(DiagnosisKind::Pronoun, {*form}, u"n'écris pas le pronom.");
  if (!IsSubjunctive(asked.tense)) return {};
  // "quejepréfère", "que tu aimes", "qu'il aime", "quil aime".
  for (std::u16string_view que : {u"que", u"qu'", u"qu"}) {
    if (!asked.typed.starts_with(que)) continue;
    const std::u16string_view rest = WithoutLeadingSpaces(asked.typed.substr(que.size()));
    if (const std::u16string* form = FormAfterPronoun(rest, six, asked.right))
      return Found(DiagnosisKind::Pronoun, {*form}, u"n'écris ni « que » ni le pronom.");
  }
  return {};
}

namespace {

// A reflexive pronoun in words, its elision said rather than shown alone: "se"; "« me », « m' »
// devant une voyelle ou un h muet" (never "« m' »" alone, which would read "je m'souviens").
std::u16string ReflexivePronounInWords(std::u16string_view pronoun) {
  if (pronoun.size() != 2 || pronoun.back() != u'\'') return Quoted(pronoun);
  const std::u16string full = std::u16string(1, pronoun.front()) + u"e";
  return Quoted(full) + u", " + Quoted(pronoun) + u" devant une voyelle ou un h muet";
}

// The reflexive pronoun a right form starts with, where `rest` is the form without it:
// "se sont ressouvenus" and "sont ressouvenus" → "se"; "m'enfuis" and "enfuis" → "m'".
std::u16string PronounBefore(std::u16string_view form, std::u16string_view rest) {
  std::u16string own(form.substr(0, form.size() - rest.size()));
  if (!own.empty() && own.back() == u' ') own.pop_back();
  return own;
}

}  // namespace

Diagnosis MissingReflexivePronoun(const Asked& asked) {
  if (!asked.table.Pronominal()) return {};
  if (!Contains(asked.table.Plain(asked.tense, asked.person), asked.typed)) return {};
  for (const std::u16string& form : asked.shown) {
    if (!form.ends_with(asked.typed) || form.size() == asked.typed.size()) continue;
    return Found(DiagnosisKind::ReflexivePronoun, {form},
                 u"il manque le pronom réfléchi " +
                     ReflexivePronounInWords(PronounBefore(form, asked.typed)) + u" → " +
                     Quoted(form) + u".");
  }
  // The impératif puts the pronoun after the verb: "souviens-toi".
  for (const std::u16string& form : asked.shown) {
    if (!form.starts_with(asked.typed) || form.size() <= asked.typed.size() + 1) continue;
    return Found(DiagnosisKind::ReflexivePronoun, {form},
                 u"il manque le pronom réfléchi " +
                     Quoted(std::u16string_view(form).substr(asked.typed.size() + 1)) + u" → " +
                     Quoted(form) + u".");
  }
  return {};
}

Diagnosis ReflexivePronoun(const Asked& asked) {
  static constexpr std::u16string_view pronouns[] = {u"me ",   u"te ", u"se ", u"nous ",
                                                     u"vous ", u"m'",  u"t'",  u"s'"};
  const Forms& plain = asked.table.Plain(asked.tense, asked.person);
  for (std::u16string_view pronoun : pronouns) {
    if (!asked.typed.starts_with(pronoun)) continue;
    const std::u16string_view rest = asked.typed.substr(pronoun.size());
    if (!Contains(plain, rest)) continue;
    if (!asked.table.Pronominal())
      return Found(DiagnosisKind::ReflexivePronoun, {std::u16string(rest)},
                   u"la question demande " + Quoted(asked.table.Name()) +
                       u", sans pronom réfléchi → " + Quoted(rest) + u".");
    for (const std::u16string& form : asked.shown) {
      if (!form.ends_with(rest) || form.size() == rest.size()) continue;
      const int six = SixPersonCode(asked.tense, asked.person);
      return Found(
          DiagnosisKind::ReflexivePronoun, {form},
          u"avec " + Quoted(PersonPronoun(six, Tense::Present)) + u", le pronom réfléchi est " +
              ReflexivePronounInWords(PronounBefore(form, rest)) + u" → " + Quoted(form) + u".");
    }
  }
  return {};
}

// ---- The stem of another person --------------------------------------------------------------

Diagnosis PersonStem(const Asked& asked) {
  const int six = SixPersonCode(asked.tense, asked.person);
  if (six != Person::Nous && six != Person::Vous) return {};
  int from = -1;
  std::u16string_view ending;
  if (asked.tense == Tense::Present || asked.tense == Tense::Imperative) {
    from = Tense::Present;
    ending = six == Person::Nous ? u"ons" : u"ez";
  } else if (asked.tense == Tense::Subjunctive) {
    from = Tense::Subjunctive;
    ending = six == Person::Nous ? u"ions" : u"iez";
  } else {
    return {};
  }
  Forms nousStems;
  for (const std::u16string& nous : asked.table.Plain(Tense::Present, Person::Nous))
    if (nous.ends_with(u"ons")) nousStems.push_back(nous.substr(0, nous.size() - 3));
  for (const std::u16string& ils : asked.table.Plain(from, Person::Ils)) {
    // Only a stem of its own: "disent" has the stem of "disons".
    if (!ils.ends_with(u"ent") || Contains(nousStems, ils.substr(0, ils.size() - 3))) continue;
    if (asked.typed != ils.substr(0, ils.size() - 3) + std::u16string(ending)) continue;
    return Found(DiagnosisKind::PersonStem, asked.shown,
                 Quoted(asked.typed) + u" prend le radical de « ils » (" + Quoted(ils) + u")" +
                     RightFormsClause(asked.tense, asked.shown));
  }
  return {};
}

// ---- Regular pattern -------------------------------------------------------------------------

namespace {

// A tense's regular endings by person code (the impératif's and the participles' codes too).
struct TenseEndings {
  int tense;
  std::array<std::u16string_view, 6> endings;
};

// "aimer": the model of the verbs in -er, on the infinitive's stem.
constexpr TenseEndings FirstGroupEndings[] = {
    {Tense::Present, {u"e", u"es", u"e", u"ons", u"ez", u"ent"}},
    {Tense::Imperfect, {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"}},
    {Tense::SimplePast, {u"ai", u"as", u"a", u"âmes", u"âtes", u"èrent"}},
    {Tense::Subjunctive, {u"e", u"es", u"e", u"ions", u"iez", u"ent"}},
    {Tense::ImperfectSubjunctive, {u"asse", u"asses", u"ât", u"assions", u"assiez", u"assent"}},
    {Tense::Imperative, {u"e", u"ons", u"ez"}},
    {Tense::PresentParticiple, {u"ant"}},
    {Tense::PastParticiple, {u"é"}},
};

// "finir": the model of the verbs in -ir.
constexpr TenseEndings SecondGroupEndings[] = {
    {Tense::Present, {u"is", u"is", u"it", u"issons", u"issez", u"issent"}},
    {Tense::Imperfect, {u"issais", u"issais", u"issait", u"issions", u"issiez", u"issaient"}},
    {Tense::SimplePast, {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"}},
    {Tense::Subjunctive, {u"isse", u"isses", u"isse", u"issions", u"issiez", u"issent"}},
    {Tense::ImperfectSubjunctive, {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"}},
    {Tense::Imperative, {u"is", u"issons", u"issez"}},
    {Tense::PresentParticiple, {u"issant"}},
    {Tense::PastParticiple, {u"i"}},
};

// "vendre": the model of the verbs in -dre ("prendre" would give "prendons", "prendu").
constexpr TenseEndings DreEndings[] = {
    {Tense::Present, {u"s", u"s", u"", u"ons", u"ez", u"ent"}},
    {Tense::Imperfect, {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"}},
    {Tense::SimplePast, {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"}},
    {Tense::Subjunctive, {u"e", u"es", u"e", u"ions", u"iez", u"ent"}},
    {Tense::ImperfectSubjunctive, {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"}},
    {Tense::Imperative, {u"s", u"ons", u"ez"}},
    {Tense::PresentParticiple, {u"ant"}},
    {Tense::PastParticiple, {u"u"}},
};

// "battre": the passé simple and the participle of the other verbs in -re ("mettis", "mettu").
constexpr TenseEndings ReEndings[] = {
    {Tense::SimplePast, {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"}},
    {Tense::ImperfectSubjunctive, {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"}},
    {Tense::PastParticiple, {u"u"}},
};

// "vouloir", "valoir": the participe passé in -u of the verbs in -oir.
constexpr TenseEndings OirEndings[] = {
    {Tense::PastParticiple, {u"u"}},
};

// A person the model says nothing about.
constexpr std::u16string_view NoModel = u"-";

// "faisons" → "faisez", "faisent", "disons" → "disez", "savons" → "savant": the présent's
// nous stem carried to the other plural persons and moods, as the verbs not in -er invite.
constexpr TenseEndings NousStemEndings[] = {
    {Tense::Present, {NoModel, NoModel, NoModel, u"ons", u"ez", u"ent"}},
    {Tense::Subjunctive, {u"e", u"es", u"e", u"ions", u"iez", u"ent"}},
    {Tense::Imperative, {NoModel, u"ons", u"ez"}},
    {Tense::PresentParticiple, {u"ant"}},
};

// The futur and the conditionnel: the infinitive (without the e of -re) and these endings.
constexpr TenseEndings OnInfinitiveEndings[] = {
    {Tense::Future, {u"ai", u"as", u"a", u"ons", u"ez", u"ont"}},
    {Tense::Conditional, {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"}},
};

void AddModelForm(std::span<const TenseEndings> model, std::u16string_view stem, int tense,
                  int person, Forms& forms) {
  for (const TenseEndings& row : model) {
    if (row.tense != tense || row.endings[person] == NoModel) continue;
    forms.push_back(std::u16string(stem) + std::u16string(row.endings[person]));
  }
}

// The forms the regular models give for this slot.
Forms RegularForms(std::u16string_view verb, int tense, int person, const VerbTable& table) {
  Forms forms;
  const int slot = IsParticiple(tense) ? 0 : person;
  if (verb.ends_with(u"re"))
    AddModelForm(OnInfinitiveEndings, verb.substr(0, verb.size() - 1), tense, slot, forms);
  else
    AddModelForm(OnInfinitiveEndings, verb, tense, slot, forms);

  const std::u16string_view stem2 = verb.substr(0, verb.size() >= 2 ? verb.size() - 2 : 0);
  if (verb.ends_with(u"er")) {
    AddModelForm(FirstGroupEndings, stem2, tense, slot, forms);
    return forms;  // the nous stem of a verb in -er is its infinitive's stem, spelled for -ons
  }
  if (verb.ends_with(u"oir"))
    AddModelForm(OirEndings, verb.substr(0, verb.size() - 3), tense, slot, forms);
  else if (verb.ends_with(u"ir"))
    AddModelForm(SecondGroupEndings, stem2, tense, slot, forms);
  else if (verb.ends_with(u"dre"))
    AddModelForm(DreEndings, stem2, tense, slot, forms);
  else if (verb.ends_with(u"re"))
    AddModelForm(ReEndings, stem2, tense, slot, forms);

  for (const std::u16string& nous : table.Plain(Tense::Present, Person::Nous))
    if (nous.ends_with(u"ons"))
      AddModelForm(NousStemEndings, std::u16string_view(nous).substr(0, nous.size() - 3), tense,
                   slot, forms);
  return forms;
}

}  // namespace

Diagnosis RegularPattern(const Asked& asked) {
  if (IsCompound(asked.tense) || asked.table.Pronominal()) return {};
  const std::u16string_view verb = asked.table.Verb();
  if (!Contains(RegularForms(verb, asked.tense, asked.person, asked.table), asked.typed)) return {};
  return Found(DiagnosisKind::RegularPattern, asked.shown,
               Quoted(asked.typed) + u" suit le modèle régulier ; " + Quoted(verb) + u" donne " +
                   QuotedForms(asked.shown) + u".");
}

// ---- One letter ------------------------------------------------------------------------------

namespace {

// One letter inserted, deleted or replaced, or two neighbours swapped.
bool OneLetterApart(std::u16string_view a, std::u16string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  std::size_t first = 0;
  while (first < b.size() && a[first] == b[first]) ++first;
  if (a.size() == b.size() + 1) return a.substr(first + 1) == b.substr(first);
  if (a.size() != b.size() || first == a.size()) return false;
  if (a.substr(first + 1) == b.substr(first + 1)) return true;
  return first + 1 < a.size() && a[first] == b[first + 1] && a[first + 1] == b[first] &&
         a.substr(first + 2) == b.substr(first + 2);
}

}  // namespace

Diagnosis OneLetter(const Asked& asked) {
  for (const std::u16string& form : asked.right) {
    if (!OneLetterApart(asked.typed, form)) continue;
    return Found(DiagnosisKind::OneLetter, {form},
                 u"presque : une lettre de différence avec " + Quoted(form) + u".");
  }
  return {};
}

}  // namespace verbatelle
