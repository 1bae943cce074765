// The forms of a verb that people may look up: every form of its eight simple tenses, its
// participe présent, its participe passé with the agreed forms (née, faites, assises) and its
// infinitive. The index behind IdentifyForm, written at build time, files each verb under the
// keys of its forms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

// The agreement of a participe passé: né, née, nés, nées.
enum class FormAgreement { MasculineSingular, FeminineSingular, MasculinePlural, FemininePlural };

// One form of a verb: where it stands and how it is spelled (marks removed).
struct VerbForm {
  int tense = 0;   // a simple tense, a participle or Tense::Infinitive
  int person = 0;  // 0 for the participles and the infinitive
  FormAgreement agreement = FormAgreement::MasculineSingular;  // for the participe passé
  std::u16string spelling;
  bool operator==(const VerbForm&) const = default;
};

// Every form of the verb in its usual sense, in this order: the infinitive, the simple tenses in
// code order (présent, imparfait, passé simple, futur, subjonctif présent, imparfait du
// subjonctif, conditionnel, impératif) person by person, the participe présent, the participe
// passé and then its agreed forms, unless it never agrees (été, pu). Each accepted form of a
// slot once.
std::vector<VerbForm> SearchedForms(std::u16string_view infinitive);

// The key under which the index of forms files a form: its first seven letters once accents and
// capitals are set aside ("mangeons" → "mangeon", "né" → "ne"). Seven letters leave at most a
// few verbs under one key.
inline constexpr std::size_t FormKeyLength = 7;
std::u16string FormKey(std::u16string_view form);

}  // namespace verbatelle
