/*
 * Lists every form of a verb that a form search should recognise, tagged with tense, person and
 * agreement, and gives the folded, shortened key those forms are indexed under. The list starts
 * with the infinitive. Each searched tense's answers are then split into their accepted forms.
 * Unless the participle never agrees, its feminine and plural agreements follow, without repeats.
 */
#include "conjugator/forms.h"

#include <array>

#include "conjugator/conjugation_table.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle {

std::u16string FormKey(std::u16string_view form) {
  std::u16string key = FoldAccents(form);
  // Folding comes first, so the cut counts folded letters; a form no longer than FormKeyLength
  // keeps its whole folded spelling.
  if (key.size() > FormKeyLength) key.resize(FormKeyLength);
  return key;
}

std::vector<VerbForm> SearchedForms(std::u16string_view infinitive) {
  static constexpr std::array kTenses = {
      Tense::Present,        Tense::Imperfect,   Tense::SimplePast,
      Tense::Future,         Tense::Subjunctive, Tense::ImperfectSubjunctive,
      Tense::Conditional,    Tense::Imperative,  Tense::PresentParticiple,
      Tense::PastParticiple,
  };
  std::vector<VerbForm> forms;
  forms.push_back(
      {Tense::Infinitive, 0, FormAgreement::MasculineSingular, std::u16string(infinitive)});
  for (int tense : kTenses) {
    const std::vector<std::u16string> answers = ConjugateTense(infinitive, tense, true);
    // The person is the answer's position in the tense's list, so forms carry the tense's own
    // person code.
    for (int person = 0; person < static_cast<int>(answers.size()); ++person)
      for (std::u16string& form : AcceptedForms(answers[person]))
        forms.push_back({tense, person, FormAgreement::MasculineSingular, std::move(form)});
  }
  // For invariable participles only the masculine singular from the tense loop is kept.
  if (HasInvariableParticiple(infinitive)) return forms;
  const std::u16string participle = Conjugate(infinitive, Tense::PastParticiple, 0, true);
  for (FormAgreement agreement : {FormAgreement::FeminineSingular, FormAgreement::MasculinePlural,
                                  FormAgreement::FemininePlural}) {
    for (const std::u16string& form : AcceptedForms(participle)) {
      const ParticipleForms agreed = AgreeParticiple(form);
      std::u16string spelling = agreement == FormAgreement::FeminineSingular ? agreed.feminine
                                : agreement == FormAgreement::MasculinePlural
                                    ? agreed.masculinePlural
                                    : agreed.femininePlural;
      VerbForm verbForm{Tense::PastParticiple, 0, agreement, std::move(spelling)};
      bool seen = false;
      // A linear scan over the list skips an agreed form that is already listed.
      for (const VerbForm& earlier : forms) seen = seen || earlier == verbForm;
      if (!seen) forms.push_back(std::move(verbForm));
    }
  }
  return forms;
}

}  // namespace verbatelle
