// Which verb a form belongs to: ambiguous forms, participles and their agreed forms, the
// infinitive, accents and pronouns set aside, no match; and the index, checked against the
// engine over a sample of the lexicon.
#include "conjugator/identify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conjugator/forms.h"
#include "conjugator/lexicon.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle {
namespace {

std::string Identify(const char* form) {
  std::u16string text;
  EXPECT_TRUE(FromUtf8(form, text)) << form;
  return ToUtf8(DescribeMatches(IdentifyForm(text)));
}

TEST(Identify, FormsInFrench) {
  // clang-format off
  struct Row { const char* form; const char* expected; };
  const Row rows[] = {
      {"suis", "être: présent, je\nsuivre: présent, je, tu; impératif présent, tu\n"},
      {"fûmes", "être: passé simple, nous\n\nSans tenir compte des accents :\n"
                "fumer (fumes): présent, tu; subjonctif présent, tu\n"
                  "fumer (fumés): participe passé, masculin pluriel\n"},
      {"aimerions", "aimer: conditionnel présent, nous\n"},
      {"finis", "finir: présent, je, tu; passé simple, je, tu; impératif présent, tu; "
                "participe passé, masculin pluriel\n"},
      {"étaient", "étayer: présent, ils; subjonctif présent, ils\nêtre: imparfait, ils\n"},
      {"vais", "aller: présent, je\n"},
      {"irons", "aller: futur simple, nous\n"},
      {"eus", "avoir: passé simple, je, tu; participe passé, masculin pluriel\n"},
      {"paye", "payer: présent, je, il; subjonctif présent, je, il; impératif présent, tu\n\n"
               "Sans tenir compte des accents :\npayer (payé): participe passé\n"},
      // Participles and the infinitive.
      {"été", "être: participe passé\n"},
      {"aimant", "aimer: participe présent\n"},
      {"aimer", "aimer: infinitif présent\n"},
      {"pris", "prendre: passé simple, je, tu; participe passé, masculin singulier, "
               "masculin pluriel\n"},
      {"mû", "mouvoir: participe passé\n"},  // its variant "mu" is not listed again
      {"sachant", "savoir: participe présent\n"},
      // Capitals and blanks forgiven; accents matched after the exact forms.
      {" Fûmes ", "être: passé simple, nous\n\nSans tenir compte des accents :\n"
                  "fumer (fumes): présent, tu; subjonctif présent, tu\n"
                  "fumer (fumés): participe passé, masculin pluriel\n"},
      {"etais", "Sans tenir compte des accents :\nêtre (étais): imparfait, je, tu\n"},
      {"eut", "avoir: passé simple, il\n\nSans tenir compte des accents :\n"
              "avoir (eût): imparfait du subjonctif, il\n"},
      // No match.
      {"xyz", ""}, {"", ""}, {"aim3r", ""}, {"suis-je", ""}, {"je", ""}, {"nous", ""},
      // Verbs written with a hyphen or an apostrophe.
      {"entr'ouvre", "entr'ouvrir: présent, je, il; subjonctif présent, je, il; impératif "
                     "présent, tu\n"},
  };
  // clang-format on
  for (const Row& r : rows) EXPECT_EQ(Identify(r.form), r.expected) << r.form;
}

TEST(Identify, AgreedParticiples) {
  // clang-format off
  struct Row { const char* form; const char* expected; };
  const Row rows[] = {
      {"née", "naître: participe passé, féminin singulier\n"},
      {"faite", "faire: participe passé, féminin singulier\n"},
      {"morte", "mourir: participe passé, féminin singulier\n"},
      {"allés", "aller: participe passé, masculin pluriel\n"},
      {"vues", "voir: participe passé, féminin pluriel\n"},
      {"due", "devoir: participe passé, féminin singulier\n"},
      {"crue", "croire: participe passé, féminin singulier\n"
               "croître: participe passé, féminin singulier\n"},
      {"dissoute", "dissoudre: participe passé, féminin singulier\n"},
      {"assis", "asseoir: passé simple, je, tu; participe passé, masculin singulier, "
                "masculin pluriel\n"},
      {"mise", "mettre: participe passé, féminin singulier\n"
               "miser: présent, je, il; subjonctif présent, je, il; impératif présent, tu\n\n"
               "Sans tenir compte des accents :\nmiser (misé): participe passé\n"},
      // A participle that never agrees has no agreed forms.
      {"étée", ""}, {"plue", ""}, {"neigée", ""},
      // An impersonal verb whose participle qualifies a noun: les personnes concernées.
      {"concernées", "concerner: participe passé, féminin pluriel\n"},
  };
  // clang-format on
  for (const Row& r : rows) EXPECT_EQ(Identify(r.form), r.expected) << r.form;
}

TEST(Identify, PronounsBeforeTheFormSetAside) {
  // clang-format off
  struct Row { const char* form; const char* expected; };
  const Row rows[] = {
      {"nous sommes", "être: présent, nous\nsommer: présent, tu; subjonctif présent, tu\n\n"
                      "Sans tenir compte des accents :\n"
                      "sommer (sommés): participe passé, masculin pluriel\n"},
      {"j'ai", "avoir: présent, je\n"},
      {"J’ai", "avoir: présent, je\n"},
      {"me souviens", "souvenir: présent, je, tu; impératif présent, tu\n"},
      {"je me souviens", "souvenir: présent, je, tu; impératif présent, tu\n"},
      {"qu'il vienne", "venir: subjonctif présent, je, il\n"},
      {"  Ils  s'en vont", ""},  // "en" is no pronoun set aside
  };
  // clang-format on
  for (const Row& r : rows) EXPECT_EQ(Identify(r.form), r.expected) << r.form;
  EXPECT_EQ(ToUtf8(WithoutPronouns(u"nous nous lavons")), "lavons");
  EXPECT_EQ(ToUtf8(WithoutPronouns(u"nous")), "nous");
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

// The index finds every form of every verb of a sample of the lexicon (every 40th verb and the
// irregular ones), with its tense, person and agreement.
TEST(Identify, TheIndexFindsEveryForm) {
  std::vector<std::u16string_view> verbs = {u"être",     u"avoir",  u"aller",
                                            u"assavoir", u"faire",  u"mouvoir",
                                            u"naître",   u"devoir", u"entr'ouvrir"};
  const auto lexicon = LexiconVerbs();
  for (std::size_t i = 0; i < lexicon.size(); i += 40) verbs.push_back(lexicon[i].infinitive);
  for (std::u16string_view verb : verbs) {
    for (const VerbForm& form : SearchedForms(verb)) {
      const auto matches = IdentifyForm(form.spelling);
      const FormMatch wanted{verb, form.tense, form.person, true, form.spelling, form.agreement};
      ASSERT_NE(std::find(matches.begin(), matches.end(), wanted), matches.end())
          << ToUtf8(verb) << " " << ToUtf8(form.spelling) << " tense " << form.tense;
    }
  }
}
}  // namespace
}  // namespace verbatelle
