// The diagnosis of a wrong answer: every simple form of the verb is asked of the engine once,
// then the checks of diagnose.h run in order on that table.
#include "quiz/diagnose.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/judge.h"
#include "conjugator/text.h"
#include "quiz/typing.h"

namespace verbatelle {

namespace {

using Forms = std::vector<std::u16string>;

bool Contains(const Forms& forms, std::u16string_view form) {
  for (const std::u16string& candidate : forms)
    if (candidate == form) return true;
  return false;
}

// The tense a learner most often puts in place of this one.
int ClassicPartner(int tense) {
  switch (tense) {
    case Tense::Future: return Tense::Conditional;
    case Tense::Conditional: return Tense::Future;
    case Tense::SimplePast: return Tense::Imperfect;
    case Tense::Imperfect: return Tense::SimplePast;
    case Tense::Subjunctive: return Tense::Present;
    case Tense::Present: return Tense::Subjunctive;
    case Tense::ImperfectSubjunctive: return Tense::SimplePast;
    case Tense::Imperative: return Tense::Present;
    default: return -1;
  }
}

// The simple tenses other than `asked`, its classic partner first.
std::vector<int> OtherTenses(int asked) {
  std::vector<int> tenses;
  const int partner = ClassicPartner(asked);
  if (partner >= 0) tenses.push_back(partner);
  for (int tense : SimpleTenses)
    if (tense != asked && tense != partner) tenses.push_back(tense);
  return tenses;
}

// Every simple form and both participles of one verb, asked of the engine once.
class VerbForms {
 public:
  VerbForms(std::u16string_view verb, bool sense) {
    for (int tense : SimpleTenses)
      for (int person = 0; person < PersonCount(tense); ++person)
        forms_[Index(tense, person)] = AcceptedForms(Conjugate(verb, tense, person, sense));
    forms_[Index(Tense::PresentParticiple, 0)] =
        AcceptedForms(Conjugate(verb, Tense::PresentParticiple, 0, sense));
    forms_[Index(Tense::PastParticiple, 0)] =
        AcceptedForms(Conjugate(verb, Tense::PastParticiple, 0, sense));
  }

  // The forms of a simple tense's person or of a participle (person 0).
  const Forms& At(int tense, int person) const { return forms_[Index(tense, person)]; }

 private:
  static int Index(int tense, int person) {
    if (tense == Tense::PresentParticiple) return 8 * 6;
    if (tense == Tense::PastParticiple) return 8 * 6 + 1;
    return tense / 2 * 6 + person;
  }
  std::array<Forms, 8 * 6 + 2> forms_;
};

// ---- Sentences -------------------------------------------------------------------------------

std::u16string Quoted(std::u16string_view text) { return u"« " + std::u16string(text) + u" »"; }

// "a", "a et b", "a, b et c".
std::u16string JoinedWithEt(const std::vector<std::u16string>& parts) {
  std::u16string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += i + 1 == parts.size() ? u" et " : u", ";
    joined += parts[i];
  }
  return joined;
}

// « paie » ou « paye »
std::u16string QuotedForms(const Forms& forms) {
  std::u16string joined;
  for (const std::u16string& form : forms) {
    if (!joined.empty()) joined += u" ou ";
    joined += Quoted(form);
  }
  return joined;
}

// "au futur simple", "à l'imparfait de l'indicatif": the tense's name in lower case after "à".
std::u16string AtTense(int tense) {
  const std::u16string name = InSentence(TenseName(tense));
  if (name.empty()) return name;
  return (IsVowel(name[0]) ? u"à l'" : u"au ") + name;
}

// "de « je » et de « il »"
std::u16string OfPersons(const std::vector<int>& persons, int tense) {
  std::vector<std::u16string> parts;
  for (int person : persons) parts.push_back(u"de " + Quoted(PersonPronoun(person, tense)));
  return JoinedWithEt(parts);
}

// "; au futur simple : « préférerons »."
std::u16string RightFormsClause(int tense, const Forms& right) {
  return u" ; " + AtTense(tense) + u" : " + QuotedForms(right) + u".";
}

// ---- Slots of the verb -----------------------------------------------------------------------

// The asked person as one of the six persons: the impératif's codes name the person addressed.
int SixPersonCode(int tense, int person) {
  return IsImperative(tense) ? PersonOfImperative(person) : person;
}

Diagnosis SamePersonOtherTense(const VerbForms& verb, int asked, int person,
                               std::u16string_view typed, const Forms& right) {
  const int six = SixPersonCode(asked, person);
  Diagnosis found;
  std::vector<std::u16string> places;
  for (int tense : OtherTenses(asked)) {
    if (tense == Tense::Imperative) continue;
    if (!Contains(verb.At(tense, six), typed)) continue;
    if (found.Tense < 0) found.Tense = tense;
    places.push_back(AtTense(tense));
  }
  if (places.empty()) return {};
  found.Kind = DiagnosisKind::OtherTense;
  found.Persons = {six};
  found.Forms = right;
  found.Text = Quoted(typed) + u" est " + JoinedWithEt(places) + RightFormsClause(asked, right);
  return found;
}

Diagnosis OtherPersonSameTense(const VerbForms& verb, int asked, int person,
                               std::u16string_view typed, const Forms& right) {
  Diagnosis found;
  for (int other = 0; other < PersonCount(asked); ++other)
    if (other != person && Contains(verb.At(asked, other), typed)) found.Persons.push_back(other);
  if (found.Persons.empty()) return {};
  found.Kind = DiagnosisKind::OtherPerson;
  found.Tense = asked;
  found.Forms = right;
  found.Text = Quoted(typed) + u" est la forme " + OfPersons(found.Persons, asked) + u".";
  return found;
}

Diagnosis OtherPersonOtherTense(const VerbForms& verb, int asked, std::u16string_view typed,
                                const Forms& right) {
  Diagnosis found;
  found.Kind = DiagnosisKind::OtherTense;
  found.Forms = right;
  for (int tense : OtherTenses(asked)) {
    for (int person = 0; person < PersonCount(tense); ++person)
      if (Contains(verb.At(tense, person), typed)) found.Persons.push_back(person);
    if (found.Persons.empty()) continue;
    found.Tense = tense;
    found.Text = Quoted(typed) + u" est la forme " + OfPersons(found.Persons, tense) + u" " +
                 AtTense(tense) + RightFormsClause(asked, right);
    return found;
  }
  for (int participle : {Tense::PresentParticiple, Tense::PastParticiple}) {
    if (participle == asked || !Contains(verb.At(participle, 0), typed)) continue;
    found.Tense = participle;
    found.Text = Quoted(typed) + u" est " + AtTense(participle) + RightFormsClause(asked, right);
    return found;
  }
  return {};
}

// ---- Accents ---------------------------------------------------------------------------------

// The letter without its accent, cedilla or diaeresis.
char16_t PlainLetter(char16_t letter) {
  switch (letter) {
    case u'à': case u'â': case u'ä': return u'a';
    case u'ç': return u'c';
    case u'é': case u'è': case u'ê': case u'ë': return u'e';
    case u'î': case u'ï': return u'i';
    case u'ô': case u'ö': return u'o';
    case u'ù': case u'û': case u'ü': return u'u';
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

Diagnosis Accents(std::u16string_view typed, const Forms& right) {
  for (const std::u16string& form : right) {
    if (!SameLettersBarAccents(typed, form)) continue;
    Diagnosis found;
    found.Kind = DiagnosisKind::Accents;
    found.Forms = {form};
    found.Text = Quoted(typed) + u" : attention aux accents → " + Quoted(form) + u" (" +
                 LettersToMend(typed, form) + u").";
    return found;
  }
  return {};
}

// ---- Pronoun ---------------------------------------------------------------------------------

// How a learner may write the person's pronoun before the form.
std::span<const std::u16string_view> PronounSpellings(int sixPerson) {
  static constexpr std::u16string_view je[] = {u"je", u"j'", u"j’", u"j"};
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

std::u16string_view WithoutLeadingSpaces(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Whether `text` starts with `word`, a capital A to Z standing for its small letter ("Je").
bool StartsWithAnyCase(std::u16string_view text, std::u16string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char16_t letter = text[i];
    if (letter >= u'A' && letter <= u'Z') letter = static_cast<char16_t>(letter - u'A' + u'a');
    if (letter != word[i]) return false;
  }
  return true;
}

// The right form that follows the pronoun in `text`, or none.
const std::u16string* FormAfterPronoun(std::u16string_view text, int sixPerson,
                                       const Forms& right) {
  for (std::u16string_view pronoun : PronounSpellings(sixPerson)) {
    if (!StartsWithAnyCase(text, pronoun)) continue;
    const std::u16string_view rest = WithoutLeadingSpaces(text.substr(pronoun.size()));
    // "j" with no apostrophe only before the vowel or h that calls for the elision: "jaime".
    if (pronoun == u"j" && (rest.empty() || !(IsVowel(rest[0]) || rest[0] == u'h'))) continue;
    for (const std::u16string& form : right)
      if (rest == form) return &form;
  }
  return nullptr;
}

Diagnosis Pronoun(int asked, int person, std::u16string_view typed, const Forms& right) {
  const int six = SixPersonCode(asked, person);
  Diagnosis found;
  found.Kind = DiagnosisKind::Pronoun;
  if (const std::u16string* form = FormAfterPronoun(typed, six, right)) {
    found.Forms = {*form};
    found.Text = u"n'écris pas le pronom.";
    return found;
  }
  if (!IsSubjunctive(asked)) return {};
  // "quejepréfère", "que tu aimes", "qu'il aime", "quil aime".
  for (std::u16string_view que : {u"que", u"qu'", u"qu’", u"qu"}) {
    if (!StartsWithAnyCase(typed, que)) continue;
    const std::u16string_view rest = WithoutLeadingSpaces(typed.substr(que.size()));
    if (const std::u16string* form = FormAfterPronoun(rest, six, right)) {
      found.Forms = {*form};
      found.Text = u"n'écris ni « que » ni le pronom.";
      return found;
    }
  }
  return {};
}

// ---- Regular pattern -------------------------------------------------------------------------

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
Forms RegularForms(std::u16string_view verb, int tense, int person, const VerbForms& table) {
  Forms forms;
  const int slot = tense == Tense::PresentParticiple || tense == Tense::PastParticiple ? 0 : person;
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

  for (const std::u16string& nous : table.At(Tense::Present, Person::Nous))
    if (nous.ends_with(u"ons"))
      AddModelForm(NousStemEndings, std::u16string_view(nous).substr(0, nous.size() - 3), tense,
                   slot, forms);
  return forms;
}

Diagnosis RegularPattern(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                         const Forms& right, const VerbForms& table) {
  if (!Contains(RegularForms(verb, tense, person, table), typed)) return {};
  Diagnosis found;
  found.Kind = DiagnosisKind::RegularPattern;
  found.Forms = right;
  found.Text = Quoted(typed) + u" suit le modèle régulier ; " + Quoted(verb) + u" donne " +
               QuotedForms(right) + u".";
  return found;
}

// ---- One letter ------------------------------------------------------------------------------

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

Diagnosis OneLetter(std::u16string_view typed, const Forms& right) {
  for (const std::u16string& form : right) {
    if (!OneLetterApart(typed, form)) continue;
    Diagnosis found;
    found.Kind = DiagnosisKind::OneLetter;
    found.Forms = {form};
    found.Text = u"presque : une lettre de différence avec " + Quoted(form) + u".";
    return found;
  }
  return {};
}

}  // namespace

std::vector<std::u16string> SlotForms(std::u16string_view verb, int tense, int person, bool sense) {
  return TypeableForms(Conjugate(verb, tense, person, sense));
}

Diagnosis Diagnose(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                   bool sense) {
  const std::u16string trimmed = ComposeAccents(TrimBlanks(typed));
  const Forms right = SlotForms(verb, tense, person, sense);
  if (trimmed.empty() || right.empty() || Contains(right, trimmed)) return {};

  const auto found = [](const Diagnosis& diagnosis) {
    return diagnosis.Kind != DiagnosisKind::None;
  };
  // Compound tenses: only the checks on the typed letters.
  if (!IsSimpleTense(tense) && !IsParticiple(tense)) {
    if (Diagnosis accents = Accents(trimmed, right); found(accents)) return accents;
    if (Diagnosis pronoun = Pronoun(tense, person, trimmed, right); found(pronoun)) return pronoun;
    return OneLetter(trimmed, right);
  }

  const VerbForms table(verb, sense);
  if (IsSimpleTense(tense)) {
    if (Diagnosis other = SamePersonOtherTense(table, tense, person, trimmed, right); found(other))
      return other;
    if (Diagnosis other = OtherPersonSameTense(table, tense, person, trimmed, right); found(other))
      return other;
  }
  if (Diagnosis other = OtherPersonOtherTense(table, tense, trimmed, right); found(other))
    return other;
  if (Diagnosis accents = Accents(trimmed, right); found(accents)) return accents;
  if (IsSimpleTense(tense))
    if (Diagnosis pronoun = Pronoun(tense, person, trimmed, right); found(pronoun)) return pronoun;
  if (Diagnosis regular = RegularPattern(verb, tense, person, trimmed, right, table);
      found(regular))
    return regular;
  return OneLetter(trimmed, right);
}

namespace {

struct KindCode {
  DiagnosisKind kind;
  std::u16string_view code;
};

constexpr KindCode KindCodes[] = {
    {DiagnosisKind::None, u"none"},
    {DiagnosisKind::OtherPerson, u"other-person"},
    {DiagnosisKind::OtherTense, u"other-tense"},
    {DiagnosisKind::Accents, u"accents"},
    {DiagnosisKind::Pronoun, u"pronoun"},
    {DiagnosisKind::RegularPattern, u"regular-pattern"},
    {DiagnosisKind::OneLetter, u"one-letter"},
};

}  // namespace

std::u16string_view DiagnosisKindCode(DiagnosisKind kind) {
  for (const KindCode& row : KindCodes)
    if (row.kind == kind) return row.code;
  return u"none";
}

DiagnosisKind DiagnosisKindFromCode(std::u16string_view code) {
  for (const KindCode& row : KindCodes)
    if (row.code == code) return row.kind;
  return DiagnosisKind::None;
}

}  // namespace verbatelle
