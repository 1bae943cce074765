// Which verb a form belongs to: every verb of the lexicon, tense and person whose accepted
// forms include it ("suis": être, présent, je; suivre, présent, je and tu). One look-up in an
// index of every form, written at build time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conjugator/forms.h"

namespace verbatelle {

// One place a form was found. `form` is the engine's spelling of it: the same as the form
// asked for when `exact`, otherwise equal to it once accents and capitals are set aside.
struct FormMatch {
  std::u16string_view infinitive;
  int tense = 0;   // a simple tense, a participle or Tense::Infinitive
  int person = 0;  // 0 for the participles and the infinitive
  bool exact = true;
  std::u16string form;
  FormAgreement agreement =
      FormAgreement::MasculineSingular;  // for the participe passé: née, mises
  bool operator==(const FormMatch&) const = default;
};

// Every match over the lexicon's verbs (usual sense), their eight simple tenses, both
// participles (the participe passé with its agreed forms: née, faites) and the infinitive: the
// exact matches first, then those that differ only by accents; each part grouped by verb in
// alphabetical order (accents aside), the second part then by spelling, then tense and person in
// code order. Capitals and blanks around the form are forgiven, and so are the pronouns before
// it ("nous sommes", "j'ai", "je me souviens"); none for a form that is not a word of letters.
std::vector<FormMatch> IdentifyForm(std::u16string_view form);

// The matches in French, one line a verb, its tenses after it with their persons:
//   être: présent, je
//   suivre: présent, je, tu
// then, after a blank line and "Sans tenir compte des accents :", one line a verb and spelling:
//   aimer (aime): présent, je, il; subjonctif présent, je, il; impératif présent, tu
// An agreed participle names its agreement: "naître: participe passé, féminin singulier".
std::u16string DescribeMatches(const std::vector<FormMatch>& matches);

// The form without the pronouns before it: "nous sommes" → "sommes", "j'ai" → "ai", "je me
// souviens" → "souviens", "qu'il vienne" → "vienne". Capitals and blanks around it dropped.
std::u16string WithoutPronouns(std::u16string_view text);

// A tense's name as a line of text says it: "présent", "imparfait", "passé simple",
// "subjonctif présent", "participe passé" (the indicative named without its mood).
std::u16string ShortTenseName(int tense);

}  // namespace verbatelle
