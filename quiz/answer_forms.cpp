/*
 * Builds every answer a conjugation question accepts, starting from the engine's conjugation.
 * QuestionEntry splits a verb name into its infinitive and pronominal flags. QuestionForms
 * conjugates through PronominalAnswer or Conjugate and expands compound tenses in CompoundForms,
 * where SubjectAgreements and AgreedParticiple supply the agreed participles after "être". For a
 * pronominal verb, each form is paired by index with its reflexive-pronoun version, and the pairs
 * are sorted into shown, alsoRight and withoutPronoun according to the PronominalAsking. Only
 * forms appended through AddOnce are checked for duplicates.
 */
#include "quiz/answer_forms.h"

#include <algorithm>

#include "conjugator/conjugation_table.h"
#include "conjugator/lexicon.h"
#include "conjugator/reflexive.h"
#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle {

namespace {

using Forms = std::vector<std::u16string>;

// Skips empty forms and forms already present, keeping the order in which forms are first seen;
// the search is linear.
void AddOnce(Forms& forms, std::u16string form) {
  if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end())
    forms.push_back(std::move(form));
}

// The person the subject is, one of the six: the impératif's codes name tu, nous, vous.
int SubjectPerson(int tense, int person) {
  // Gives -1 for a person outside the tense's range, and SubjectAgreements turns that into no
  // agreements at all.
  if (IsImperative(tense)) return PersonOfImperative(person);
  return PersonInRange(tense, person) ? person : -1;
}

// The forms of a compound answer: each auxiliary form with each participle form, the participle
// agreed when the auxiliary is "être" and `agrees`.
Forms CompoundForms(std::u16string_view answer, int tense, int person, bool agrees) {
  Forms forms;
  if (answer.empty()) return forms;
  // A leading RareMark is dropped before the versions are split, so it never reaches the auxiliary
  // or the participle.
  if (answer.front() == RareMark) answer.remove_prefix(1);
  // The forms of "être" are conjugated in tense - 1 and used only to test each auxiliary; an
  // auxiliary found among them is what triggers agreement.
  const Forms etre = AcceptedForms(Conjugate(u"être", tense - 1, person, true));
  for (std::u16string_view version : SplitVersions(answer)) {
    const std::size_t blank = version.find(AuxiliarySeparator);
    // A version without AuxiliarySeparator can't be split into auxiliary and participle, so it
    // adds nothing.
    if (blank == std::u16string_view::npos) continue;
    for (const std::u16string& auxiliary : AcceptedForms(version.substr(0, blank))) {
      const bool afterEtre = std::find(etre.begin(), etre.end(), auxiliary) != etre.end();
      for (const std::u16string& participle : AcceptedForms(version.substr(blank + 1))) {
        // After "avoir", or when agreement is off, the participle is kept as the engine gives it.
        if (!afterEtre || !agrees) {
          AddOnce(forms, auxiliary + AuxiliarySeparator + participle);
          continue;
        }
        // Yields one form per allowed agreement. For nous, SubjectAgreements gives masculine
        // plural and feminine plural, so "sommes" with "allé" becomes "sommes allés" and "sommes
        // allées".
        for (const GenderAndNumber& agreement : SubjectAgreements(tense, person))
          AddOnce(forms, auxiliary + AuxiliarySeparator + AgreedParticiple(participle, agreement));
      }
    }
  }
  return forms;
}

// A form with the reflexive pronoun of its person: "me souviens", "t'es enfui", "souviens-toi",
// "se souvenant", "m'en vais", "va-t'en"; the participe passé stays as it is.
std::u16string FormWithReflexivePronoun(const VerbEntry& entry, std::u16string_view form, int tense,
                                        int person) {
  // The participe passé takes no pronoun.
  if (tense == Tense::PastParticiple) return std::u16string(form);
  // In the impératif the pronoun follows the form instead of preceding it.
  if (IsImperative(tense))
    return std::u16string(form) + std::u16string(ImperativeReflexivePronoun(person, entry.withEn));
  // Participles take the pronoun of the third person singular; every other tense takes its
  // subject's pronoun.
  const int subject = IsParticiple(tense) ? Person::Il : SubjectPerson(tense, person);
  const std::u16string pronoun =
      ReflexivePronoun(subject, form, HasAspirateH(entry.infinitive), entry.withEn);
  // An empty result marks a form that has no reflexive counterpart, and QuestionForms skips it.
  if (pronoun.empty()) return {};
  return WithReflexivePronoun(pronoun, form);
}

}  // namespace

VerbEntry QuestionEntry(std::u16string_view verb) {
  // The pronoun as a dictionary writes it, with either apostrophe: "s'en ", "se ", "s'".
  struct Pronoun {
    std::u16string_view text;
    bool withEn;
  };
  // Prefixes are tried in order and the first match wins. The "en" prefixes come before the bare
  // "s'" ones, so "s'en aller" gives infinitive "aller" with withEn set, not the infinitive "en
  // aller".
  static constexpr Pronoun pronouns[] = {{u"s'en ", true},
                                         {u"s\u2019en ", true},
                                         {u"se ", false},
                                         {u"s'", false},
                                         {u"s\u2019", false}};
  VerbEntry entry;
  for (const Pronoun& pronoun : pronouns) {
    if (!verb.starts_with(pronoun.text)) continue;
    entry.pronominal = true;
    entry.withEn = pronoun.withEn;
    verb.remove_prefix(pronoun.text.size());
    break;
  }
  entry.infinitive = std::u16string(verb);
  // A bare name such as "souvenir" is still pronominal when IsPronominalOnly says so.
  entry.pronominal = entry.pronominal || IsPronominalOnly(entry.infinitive);
  return entry;
}

bool IsAskedPronominal(std::u16string_view verb, PronominalAsking asking) {
  return asking != PronominalAsking::Plain && QuestionEntry(verb).pronominal;
}

std::u16string QuestionVerbName(std::u16string_view verb, PronominalAsking asking) {
  const VerbEntry entry = QuestionEntry(verb);
  if (asking == PronominalAsking::Plain || !entry.pronominal) return entry.infinitive;
  return EntryName(entry);
}

// Returns spans over static arrays, so they stay valid for the life of the program; any other
// subject gives an empty span.
std::span<const GenderAndNumber> SubjectAgreements(int tense, int person) {
  static constexpr GenderAndNumber singular[] = {{false, false}, {true, false}};
  static constexpr GenderAndNumber masculine[] = {{false, false}};
  static constexpr GenderAndNumber plural[] = {{false, true}, {true, true}};
  static constexpr GenderAndNumber any[] = {
      {false, false}, {true, false}, {false, true}, {true, true}};
  static constexpr GenderAndNumber masculinePlural[] = {{false, true}};
  switch (SubjectPerson(tense, person)) {
    case Person::Je:
    case Person::Tu: return singular;
    case Person::Il: return masculine;
    case Person::Nous: return plural;
    case Person::Vous: return any;
    case Person::Ils: return masculinePlural;
    default: return {};
  }
}

std::u16string AgreedParticiple(std::u16string_view participle, GenderAndNumber agreement) {
  const ParticipleForms forms = AgreeParticiple(participle);
  if (agreement.plural) return agreement.feminine ? forms.femininePlural : forms.masculinePlural;
  return agreement.feminine ? forms.feminine : forms.masculine;
}

std::vector<std::u16string> AnswerForms::All() const {
  // Returns a copy, with shown first and alsoRight after it.
  std::vector<std::u16string> all = shown;
  all.insert(all.end(), alsoRight.begin(), alsoRight.end());
  return all;
}

AnswerForms QuestionForms(std::u16string_view verb, int tense, int person, bool sense,
                          PronominalAsking asking) {
  AnswerForms answer;
  // Returns empty forms when the tense has none or the person is out of range.
  if (!HasForms(tense) || !PersonInRange(tense, person)) return answer;
  const VerbEntry entry = QuestionEntry(verb);
  const bool pronominal = entry.pronominal;
  const std::u16string engine = pronominal
                                    ? PronominalAnswer(entry.infinitive, tense, person, sense)
                                    : Conjugate(entry.infinitive, tense, person, sense);
  // Agreement is off only for a pronominal verb whose participle HasInvariablePronominalParticiple
  // marks as invariable.
  const bool agrees = !pronominal || !HasInvariablePronominalParticiple(entry.infinitive);
  Forms plain = IsBuiltOnAuxiliary(tense) ? CompoundForms(engine, tense, person, agrees)
                                          : AcceptedForms(engine);
  // « se » read as the direct object: the agreed forms are right too (elle s'est dite prête).
  if (pronominal && IsBuiltOnAuxiliary(tense) && PronominalParticipleMayAgree(entry.infinitive)) {
    for (std::u16string& form : CompoundForms(engine, tense, person, true))
      AddOnce(plain, std::move(form));
  }
  if (!pronominal) {
    answer.shown = plain;
    return answer;
  }
  Forms reflexive;
  // reflexive[i] is the counterpart of plain[i], and it may be empty.
  for (const std::u16string& form : plain)
    reflexive.push_back(FormWithReflexivePronoun(entry, form, tense, person));
  const bool withPronoun = asking != PronominalAsking::Plain;
  const Forms& shown = withPronoun ? reflexive : plain;
  const Forms& other = withPronoun ? plain : reflexive;
  // Pairs shown and other by index. Empty shown forms are skipped, so index counts positions in
  // answer.shown, not in shown. With Plain asking, "souviens" is shown and "me souviens" goes into
  // alsoRight with alsoRightOf 0.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].empty()) continue;
    answer.shown.push_back(shown[i]);
    const int index = static_cast<int>(answer.shown.size()) - 1;
    if (other[i].empty() || other[i] == shown[i]) continue;
    if (withPronoun) answer.withoutPronoun.push_back(other[i]);
    // PronounRequired still records the pronoun-less form in withoutPronoun but keeps it out of
    // alsoRight.
    if (asking == PronominalAsking::PronounRequired) continue;
    answer.alsoRight.push_back(other[i]);
    answer.alsoRightOf.push_back(index);
  }
  return answer;
}

}  // namespace verbatelle
