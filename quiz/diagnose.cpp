// The diagnosis of a wrong answer: every form of the verb is asked of the engine once, then the
// checks of diagnose.h run in order on that table. Here: the table, the sentences' pieces, where
// a typed form belongs (steps 1 to 3 and 14) and the order of the checks.
#include "quiz/diagnose.h"

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "conjugator/reflexive.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/diagnosis_parts.h"
#include "quiz/typing.h"

namespace verbatelle {

// Linear search by exact equality. The checks of both files use it on short lists of forms. An
// empty list gives false.
bool Contains(const Forms& forms, std::u16string_view form) {
  for (const std::u16string& candidate : forms)
    if (candidate == form) return true;
  return false;
}

bool IsCompound(int tense) { return IsBuiltOnAuxiliary(tense); }

// Imperative persons are numbered on their own; PersonOfImperative turns one into a six-person
// code, so other tenses' slots can be looked up with it.
int SixPersonCode(int tense, int person) {
  return IsImperative(tense) ? PersonOfImperative(person) : person;
}

namespace {

// The simple tense a learner most often puts in place of this one.
int ClassicPartner(int tense) {
  // Most pairs go both ways, but two are one-way: the imparfait du subjonctif points to the passé
  // simple and the impératif to the présent.
  switch (tense) {
    case Tense::Future: return Tense::Conditional;
    case Tense::Conditional: return Tense::Future;
    case Tense::SimplePast: return Tense::Imperfect;
    case Tense::Imperfect: return Tense::SimplePast;
    case Tense::Subjunctive: return Tense::Present;
    case Tense::Present: return Tense::Subjunctive;
    case Tense::ImperfectSubjunctive: return Tense::SimplePast;
    case Tense::Imperative: return Tense::Present;
    // Any other simple tense has no partner, marked -1.
    default: return -1;
  }
}

// A compound tense's partner is the compound tense of its simple tense's partner.
int Partner(int tense) {
  // The code takes a compound tense's simple tense as the code just below it, and the result as
  // the code just above the simple partner; a compound tense whose simple tense has no partner
  // gets -1.
  if (!IsCompound(tense)) return ClassicPartner(tense);
  const int simple = ClassicPartner(tense - 1);
  return simple < 0 ? -1 : simple + 1;
}

}  // namespace

// Lists every tense up to the passé de l'impératif except the asked one. The partner comes first,
// then the tenses of the same kind (simple or compound) in code order, then those of the other
// kind. For the futur: the conditionnel, the other simple tenses, then every compound tense.
std::vector<int> OtherTenses(int asked) {
  std::vector<int> tenses;
  const int partner = Partner(asked);
  if (partner >= 0) tenses.push_back(partner);
  for (bool sameKind : {true, false})
    for (int tense = 0; tense <= Tense::PastImperative; ++tense)
      if (tense != asked && tense != partner &&
          (IsCompound(tense) == IsCompound(asked)) == sameKind)
        tenses.push_back(tense);
  return tenses;
}

// ---- The verb's table ------------------------------------------------------------------------

VerbTable::VerbTable(std::u16string_view verb, bool sense, PronominalAsking asking)
    : verb_(QuestionEntry(verb).infinitive),
      name_(QuestionVerbName(verb, asking)),
      pronominal_(IsAskedPronominal(verb, asking)),
      invariable_(pronominal_ && HasInvariablePronominalParticiple(verb_)) {
  // Fills one slot from QuestionForms. The shown forms are always kept; every accepted form only
  // where some form is also right; the form without its reflexive pronoun only for a verb asked as
  // pronominal.
  const auto fill = [&](int tense, int person) {
    const AnswerForms forms = QuestionForms(verb, tense, person, sense, asking);
    const int index = Index(tense, person);
    shown_[index] = forms.shown;
    if (!forms.alsoRight.empty()) all_[index] = forms.All();
    if (pronominal_) plain_[index] = forms.withoutPronoun;
  };
  // Every person of every tense, then the two participles, each under person 0. The table is
  // complete before any check runs, so the checks only read it.
  for (int tense = 0; tense <= Tense::PastImperative; ++tense)
    for (int person = 0; person < PersonCount(tense); ++person) fill(tense, person);
  fill(Tense::PresentParticiple, 0);
  fill(Tense::PastParticiple, 0);
}

// Six slots per tense whatever its person count, so tense 3, person 2 sits at 20; the participles
// come after sixteen tenses' slots, at 96 and 97.
int VerbTable::Index(int tense, int person) {
  if (tense == Tense::PresentParticiple) return 16 * 6;
  if (tense == Tense::PastParticiple) return 16 * 6 + 1;
  return tense * 6 + person;
}

// ---- Sentences -------------------------------------------------------------------------------

std::u16string Quoted(std::u16string_view text) { return u"« " + std::u16string(text) + u" »"; }

// Commas between the parts and « et » before the last: three parts give "a, b et c". One part
// comes back as it is, and none gives an empty text.
std::u16string JoinedWithEt(const std::vector<std::u16string>& parts) {
  std::u16string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += i + 1 == parts.size() ? u" et " : u", ";
    joined += parts[i];
  }
  return joined;
}

// Each form quoted, joined by « ou »: two forms give « a » ou « b »; an empty list gives an empty
// text.
std::u16string QuotedForms(const Forms& forms) {
  std::u16string joined;
  for (const std::u16string& form : forms) {
    if (!joined.empty()) joined += u" ou ";
    joined += Quoted(form);
  }
  return joined;
}

// The tense's name as it goes in a sentence, with « à l' » before a vowel and « au » otherwise. A
// tense with no name gives an empty text, without an article.
std::u16string AtTense(int tense) {
  const std::u16string name = InSentence(TenseName(tense));
  if (name.empty()) return name;
  return (IsVowel(name[0]) ? u"à l'" : u"au ") + name;
}

std::u16string OfPersons(const std::vector<int>& persons, int tense) {
  std::vector<std::u16string> parts;
  for (int person : persons) parts.push_back(u"de " + Quoted(PersonPronoun(person, tense)));
  return JoinedWithEt(parts);
}

// The closing clause that names the right forms at the asked tense, from the « ; » to the full
// stop.
std::u16string RightFormsClause(int tense, const Forms& right) {
  return u" ; " + AtTense(tense) + u" : " + QuotedForms(right) + u".";
}

// ---- Where a typed form belongs (steps 1 to 3) -----------------------------------------------

namespace {

// The form of `forms` the typed text is: the same form, or (for two slips) the form with
// accents where the typed text has other accents or none.
using Finder = const std::u16string* (*)(const Forms& forms, std::u16string_view typed);

// The pointer goes into `forms`, so it is valid only as long as the table that holds them.
const std::u16string* Exactly(const Forms& forms, std::u16string_view typed) {
  for (const std::u16string& form : forms)
    if (form == typed) return &form;
  return nullptr;
}

// A form equal to the typed text is skipped: that is an exact match, step 1's business, not an
// accent slip.
const std::u16string* BarAccents(const Forms& forms, std::u16string_view typed) {
  std::size_t longest = 0;
  for (const std::u16string& form : forms) longest = std::max(longest, form.size());
  // Folding writes a letter as two at most (œ → oe), and never fewer.
  if (typed.size() > 2 * longest) return nullptr;
  // The typed text is folded once; each candidate is folded as it is compared.
  const std::u16string folded = FoldAccents(typed);
  for (const std::u16string& form : forms)
    if (form != typed && FoldAccents(form) == folded) return &form;
  return nullptr;
}

// A slot found for the typed form: its kind, tense and persons, "est …" in words, and the form
// it holds.
struct Place {
  DiagnosisKind kind = DiagnosisKind::None;
  // -1 until a slot is found; the callers test it to tell a finding from none.
  int tense = -1;
  // Every person the form is found at; empty for a participle.
  std::vector<int> persons;
  std::u16string where;  // "au conditionnel présent", "la forme de « vous »"
  std::u16string form;
};

// Step 1: the asked person, in its six-person code, is looked up in each other tense in
// OtherTenses' order, impératifs skipped. The first tense found fixes the form and becomes
// place.tense, so the classic partner is reported when it matches. Later tenses are named too only
// when they hold that same form.
Place SamePersonOtherTense(const Asked& asked, Finder find) {
  const int six = SixPersonCode(asked.tense, asked.person);
  Place place;
  std::vector<std::u16string> places;
  for (int tense : OtherTenses(asked.tense)) {
    if (IsImperative(tense)) continue;
    const std::u16string* form = find(asked.table.At(tense, six), asked.typed);
    if (form == nullptr || (!place.form.empty() && *form != place.form)) continue;
    if (place.tense < 0) {
      place.tense = tense;
      place.form = *form;
    }
    places.push_back(AtTense(tense));
  }
  if (places.empty()) return {};
  place.kind = DiagnosisKind::OtherTense;
  place.persons = {six};
  place.where = JoinedWithEt(places);
  return place;
}

// Step 2: every other person of the asked tense that holds the typed form. Once one form is fixed,
// persons holding another form are skipped.
Place OtherPersonSameTense(const Asked& asked, Finder find) {
  Place place;
  for (int other = 0; other < PersonCount(asked.tense); ++other) {
    if (other == asked.person) continue;
    const std::u16string* form = find(asked.table.At(asked.tense, other), asked.typed);
    if (form == nullptr || (!place.form.empty() && *form != place.form)) continue;
    place.form = *form;
    place.persons.push_back(other);
  }
  if (place.persons.empty()) return {};
  place.kind = DiagnosisKind::OtherPerson;
  place.tense = asked.tense;
  place.where = u"la forme " + OfPersons(place.persons, asked.tense);
  return place;
}

// Step 3: the first tense, in OtherTenses' order and impératifs included, where any person holds
// the typed form wins. It is reported with all its persons that hold the same form.
Place OtherPersonOtherTense(const Asked& asked, Finder find) {
  Place place;
  place.kind = DiagnosisKind::OtherTense;
  for (int tense : OtherTenses(asked.tense)) {
    for (int person = 0; person < PersonCount(tense); ++person) {
      const std::u16string* form = find(asked.table.At(tense, person), asked.typed);
      if (form == nullptr || (!place.form.empty() && *form != place.form)) continue;
      place.form = *form;
      place.persons.push_back(person);
    }
    if (place.persons.empty()) continue;
    place.tense = tense;
    place.where = u"la forme " + OfPersons(place.persons, tense) + u" " + AtTense(tense);
    return place;
  }
  // The participles come last, the asked one excluded. A participle has no persons, so
  // place.persons stays empty.
  for (int participle : {Tense::PresentParticiple, Tense::PastParticiple}) {
    if (participle == asked.tense) continue;
    const std::u16string* form = find(asked.table.At(participle, 0), asked.typed);
    if (form == nullptr) continue;
    place.tense = participle;
    place.where = AtTense(participle);
    place.form = *form;
    return place;
  }
  return {};
}

// A participle has no person to keep or change, so it goes straight to step 3.
Place FindPlace(const Asked& asked, Finder find) {
  if (!IsParticiple(asked.tense)) {
    if (Place place = SamePersonOtherTense(asked, find); place.tense >= 0) return place;
    if (Place place = OtherPersonSameTense(asked, find); place.tense >= 0) return place;
  }
  return OtherPersonOtherTense(asked, find);
}

}  // namespace

// Exact matches only. For another person the sentence stops after the place, since the tense is
// the same; for another tense it goes on to name the right forms.
Diagnosis OtherForm(const Asked& asked) {
  Place place = FindPlace(asked, &Exactly);
  if (place.tense < 0) return {};
  Diagnosis found;
  found.Kind = place.kind;
  found.Tense = place.tense;
  found.Persons = std::move(place.persons);
  found.Forms = asked.shown;
  found.Text = Quoted(asked.typed) + u" est " + place.where;
  found.Text +=
      place.kind == DiagnosisKind::OtherPerson ? u"." : RightFormsClause(asked.tense, asked.shown);
  return found;
}

// The same search with accents ignored, through BarAccents. The kind is AccentsAndOtherForm, so
// Tense and Persons stay -1 and empty, and the text names the letters to mend toward the nearly
// matching form.
Diagnosis AccentsAndOtherForm(const Asked& asked) {
  const Place place = FindPlace(asked, &BarAccents);
  if (place.tense < 0) return {};
  Diagnosis found;
  found.Kind = DiagnosisKind::AccentsAndOtherForm;
  found.Forms = asked.shown;
  found.Text = Quoted(asked.typed) + u" : attention " +
               std::u16string(WhatToMend(asked.typed, place.form)) + u" → " + Quoted(place.form) +
               u", qui est " + place.where + RightFormsClause(asked.tense, asked.shown);
  return found;
}

// ---- The order of the checks -----------------------------------------------------------------

namespace {

Diagnosis DiagnoseOn(const VerbTable& table, int tense, int person, std::u16string_view typed) {
  // A slot the verb has no forms for, an empty comparable answer, a slot with no right forms and a
  // right answer all give None, and no check runs.
  if (!HasForms(tense) || !PersonInRange(tense, person)) return {};
  const std::u16string comparable = ComparableAnswer(typed);
  const Forms& right = table.At(tense, person);
  if (comparable.empty() || right.empty() || Contains(right, comparable)) return {};
  // Every check reads the comparable text, not the raw one, so capitals never count as a mistake.
  const Asked asked{table, tense, person, comparable, right, table.Shown(tense, person)};

  using Check = Diagnosis (*)(const Asked&);
  // The order follows diagnose.h's steps, with OtherForm covering steps 1 to 3. Each check returns
  // None when it does not apply, and the first that finds something decides.
  static constexpr Check checks[] = {
      &OtherForm,        &MissingReflexivePronoun,
      &MissingBlank,     &WrongAuxiliary,
      &GenderAndNumber,  &Infinitive,
      &StemSpelling,     &Accents,
      &WrongParticiple,  &Pronoun,
      &ReflexivePronoun, &AccentsAndOtherForm,
      &RegularPattern,   &PersonStem,
      &OneLetter,
  };
  for (Check check : checks)
    if (Diagnosis found = check(asked); found.Kind != DiagnosisKind::None) return found;
  return {};
}

// The tables of the verbs this thread diagnosed last: a learner's misses come back to the same
// verbs, and a table costs a few hundred engine requests. Enough of them for every verb of a
// long practice over the usual verbs; past that, the one used longest ago goes.
class RecentTables {
 public:
  std::shared_ptr<const VerbTable> Of(std::u16string_view verb, bool sense,
                                      PronominalAsking asking) {
    // The key is the verb, then '1' or '0' for sense, then one character for asking's value, so
    // the same verb asked two ways keeps two tables.
    std::u16string key(verb);
    key += sense ? u'1' : u'0';
    key += static_cast<char16_t>(u'0' + static_cast<int>(asking));
    if (const auto found = tables_.find(key); found != tables_.end()) {
      // A hit moves its key to the front of used_ in place; list iterators stay valid, so the
      // entry's stored iterator needs no update.
      used_.splice(used_.begin(), used_, found->second.use);
      return found->second.table;
    }
    // At capacity, the key at the back (the least recently used) leaves both containers before the
    // new table is built. A caller still holding that table keeps it alive through its shared
    // pointer.
    if (tables_.size() >= Capacity) {
      tables_.erase(used_.back());
      used_.pop_back();
    }
    auto table = std::make_shared<const VerbTable>(verb, sense, asking);
    used_.push_front(key);
    tables_.emplace(std::move(key), Entry{table, used_.begin()});
    return table;
  }

 private:
  static constexpr std::size_t Capacity = 512;
  struct Entry {
    std::shared_ptr<const VerbTable> table;
    // Where this key sits in used_, so a hit can move it without searching the list.
    std::list<std::u16string>::iterator use;
  };
  std::list<std::u16string> used_;  // the most recently used first
  std::unordered_map<std::u16string, Entry> tables_;
};

}  // namespace

// Builds this verb's table once; every later Diagnose call reads it.
VerbDiagnosis::VerbDiagnosis(std::u16string_view verb, bool sense, PronominalAsking asking)
    : table_(std::make_unique<const VerbTable>(verb, sense, asking)) {}
// Defined here, where VerbTable is a complete type, as unique_ptr's deleter needs.
VerbDiagnosis::~VerbDiagnosis() = default;
VerbDiagnosis::VerbDiagnosis(VerbDiagnosis&&) noexcept = default;
VerbDiagnosis& VerbDiagnosis::operator=(VerbDiagnosis&&) noexcept = default;

Diagnosis VerbDiagnosis::Diagnose(int tense, int person, std::u16string_view typed) const {
  return DiagnoseOn(*table_, tense, person, typed);
}

Diagnosis Diagnose(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                   bool sense, PronominalAsking asking) {
  // The same early exits as DiagnoseOn, checked before the cache so an answer that cannot be
  // diagnosed builds no table.
  if (!HasForms(tense) || !PersonInRange(tense, person) || ComparableAnswer(typed).empty())
    return {};
  // One cache per thread, so calls on different threads share nothing and need no lock.
  thread_local RecentTables recent;
  return DiagnoseOn(*recent.Of(verb, sense, asking), tense, person, typed);
}

// Reads the engine directly rather than a VerbTable, and takes no PronominalAsking.
std::vector<std::u16string> SlotForms(std::u16string_view verb, int tense, int person, bool sense) {
  return TypeableForms(Conjugate(verb, tense, person, sense));
}

namespace {

struct KindCode {
  DiagnosisKind kind;
  std::u16string_view code;
};

// One row per kind, searched linearly in both directions. Records keep these words, so a row's
// word stays tied to its kind.
constexpr KindCode KindCodes[] = {
    {DiagnosisKind::None, u"none"},
    {DiagnosisKind::OtherPerson, u"other-person"},
    {DiagnosisKind::OtherTense, u"other-tense"},
    {DiagnosisKind::Accents, u"accents"},
    {DiagnosisKind::Pronoun, u"pronoun"},
    {DiagnosisKind::RegularPattern, u"regular-pattern"},
    {DiagnosisKind::OneLetter, u"one-letter"},
    {DiagnosisKind::Infinitive, u"infinitive"},
    {DiagnosisKind::StemSpelling, u"stem-spelling"},
    {DiagnosisKind::AccentsAndOtherForm, u"accents-other-form"},
    {DiagnosisKind::PersonStem, u"person-stem"},
    {DiagnosisKind::MissingBlank, u"missing-blank"},
    {DiagnosisKind::Auxiliary, u"auxiliary"},
    {DiagnosisKind::Participle, u"participle"},
    {DiagnosisKind::AvoirAgreement, u"agreement-avoir"},
    {DiagnosisKind::EtreAgreement, u"agreement-etre"},
    {DiagnosisKind::ReflexivePronoun, u"reflexive-pronoun"},
    {DiagnosisKind::SentenceTense, u"sentence-tense"},
};

}  // namespace

std::u16string_view DiagnosisKindCode(DiagnosisKind kind) {
  for (const KindCode& row : KindCodes)
    if (row.kind == kind) return row.code;
  // A kind with no row reads as "none".
  return u"none";
}

DiagnosisKind DiagnosisKindFromCode(std::u16string_view code) {
  for (const KindCode& row : KindCodes)
    if (row.code == code) return row.kind;
  // A word no row has reads as None.
  return DiagnosisKind::None;
}

}  // namespace verbatelle
