// Which verb a form belongs to: ambiguous forms, participles, the infinitive, accents set aside,
// no match; and the shortcut by initial letter, checked over the whole lexicon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "conjugator/identify.h"
#include "conjugator/lexicon.h"
#include "conjugator/text.h"

namespace verbatelle {
namespace {

std::string Identify(const char* form) {
  std::u16string text;
  EXPECT_TRUE(FromUtf8(form, text)) << form;
  return ToUtf8(DescribeMatches(IdentifyForm(text)));
}

TEST(Identify, FormsInFrench) {
  struct Row { const char* form; const char* expected; };
  const Row rows[] = {
      {"suis", "être: présent, je\nsuivre: présent, je, tu; impératif présent, tu\n"},
      {"fûmes", "être: passé simple, nous\n\nSans tenir compte des accents :\n"
                "fumer (fumes): présent, tu; subjonctif présent, tu\n"},
      {"aimerions", "aimer: conditionnel présent, nous\n"},
      {"finis", "finir: présent, je, tu; passé simple, je, tu; impératif présent, tu\n"},
      {"étaient", "étayer: présent, ils; subjonctif présent, ils\nêtre: imparfait, ils\n"},
      {"vais", "aller: présent, je\n"},
      {"irons", "aller: futur simple, nous\n"},
      {"eus", "avoir: passé simple, je, tu\n"},
      {"paye", "payer: présent, je, il; subjonctif présent, je, il; impératif présent, tu\n\n"
               "Sans tenir compte des accents :\npayer (payé): participe passé\n"},
      // Participles and the infinitive.
      {"été", "être: participe passé\n"},
      {"aimant", "aimer: participe présent\n"},
      {"aimer", "aimer: infinitif présent\n"},
      {"pris", "prendre: passé simple, je, tu; participe passé\n"},
      {"mû", "mouvoir: participe passé\n"},  // its variant "mu" is not listed again
      {"sachant", "savoir: participe présent\n"},
      // Capitals and blanks forgiven; accents matched after the exact forms.
      {" Fûmes ", "être: passé simple, nous\n\nSans tenir compte des accents :\n"
                  "fumer (fumes): présent, tu; subjonctif présent, tu\n"},
      {"etais", "Sans tenir compte des accents :\nêtre (étais): imparfait, je, tu\n"},
      {"eut", "avoir: passé simple, il\n\nSans tenir compte des accents :\n"
              "avoir (eût): imparfait du subjonctif, il\n"},
      // No match.
      {"xyz", ""}, {"", ""}, {"aim3r", ""}, {"suis-je", ""}, {"je suis", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(Identify(r.form), r.expected) << r.form;
}

TEST(Identify, ExactMatchesFirstThenAccentsAside) {
  std::u16string form;
  ASSERT_TRUE(FromUtf8("eut", form));
  const auto matches = IdentifyForm(form);
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0], (FormMatch{u"avoir", Tense::SimplePast, Person::Il, true, u"eut"}));
  EXPECT_EQ(matches[1],
            (FormMatch{u"avoir", Tense::ImperfectSubjunctive, Person::Il, false, u"eût"}));
}

// The search skips verbs of another initial but a few: over the whole lexicon, no other verb
// has a form that starts with another letter than its infinitive, accents aside.
TEST(Identify, OnlyTheListedVerbsHaveFormsOfAnotherInitial) {
  const auto listed = VerbsOfOtherInitials();
  auto initial = [](std::u16string_view word) { return FoldAccents(word.substr(0, 1)); };
  for (const LexiconVerb& verb : LexiconVerbs()) {
    if (std::find(listed.begin(), listed.end(), verb.infinitive) != listed.end()) continue;
    for (int tense : {Tense::Present, Tense::Imperfect, Tense::SimplePast, Tense::Future,
                      Tense::Subjunctive, Tense::ImperfectSubjunctive, Tense::Conditional,
                      Tense::Imperative, Tense::PresentParticiple, Tense::PastParticiple}) {
      for (int person = 0; person < PersonCount(tense); ++person) {
        for (const std::u16string& form :
             AcceptedForms(Conjugate(verb.infinitive, tense, person, true)))
          ASSERT_EQ(initial(form), initial(verb.infinitive))
              << ToUtf8(verb.infinitive) << " " << ToUtf8(form);
      }
    }
  }
}

}  // namespace
}  // namespace verbatelle
