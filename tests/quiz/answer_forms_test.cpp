// The forms a question accepts, from the real engine: the participle after "être" agreed with
// the subject, both auxiliaries, pronominal verbs with and without their pronoun.
#include "quiz/answer_forms.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/judge.h"

namespace verbatelle {
namespace {

using Forms = std::vector<std::u16string>;

constexpr int Je = Person::Je, Tu = Person::Tu, Il = Person::Il, Nous = Person::Nous,
              Vous = Person::Vous, Ils = Person::Ils;

// A verb a learner chose as a dictionary writes it, with its pronoun ("se taire" beside
// "taire"), is asked as a pronominal verb: named so, answered with its pronoun and with "être".
TEST(QuestionFormsTest, AnEntryNamedWithItsPronounIsAskedAsAPronominalVerb) {
  // Each row gives the verb as a learner typed it, with its pronoun and a straight or typographic
  // apostrophe, and the forms shown for one tense and person. The last row, "taire" without its
  // pronoun, keeps avoir.
  const struct {
    std::u16string_view verb;
    int tense, person;
    Forms shown;
  } rows[] = {
      // "taire" alone: « il avait tu ».
      {u"se taire", Tense::Pluperfect, Il, {u"s'était tu"}},
      {u"se taire", Tense::Present, Je, {u"me tais"}},
      {u"s'asseoir", Tense::PresentPerfect, Je, {u"me suis assis", u"me suis assise"}},
      {u"s’asseoir", Tense::Present, Nous, {u"nous asseyons", u"nous assoyons"}},
      // "en" follows the pronoun, which elides before it.
      {u"s'en aller", Tense::Present, Je, {u"m'en vais"}},
      {u"s'en aller",
       Tense::PresentPerfect,
       Nous,
       {u"nous en sommes allés", u"nous en sommes allées"}},
      {u"s'en aller", Tense::Imperative, 0, {u"va-t'en"}},
      {u"taire", Tense::Pluperfect, Il, {u"avait tu"}},
  };
  // Each failure names the verb, tense and person. ToUtf8 turns the UTF-16 verb into text the
  // stream can print.
  for (const auto& row : rows)
    EXPECT_EQ(QuestionForms(row.verb, row.tense, row.person).shown, row.shown)
        << ToUtf8(row.verb) << ", " << row.tense << ", " << row.person;

  // Each row gives the display name, and the entry made of the bare verb and two flags. The first
  // flag is set for every pronominal entry. The second is set only for "s'en aller", the one entry
  // carrying "en". "souvenir" typed bare is still named and entered as pronominal.
  const struct {
    std::u16string_view verb;
    std::u16string_view name;
    VerbEntry entry;
  } names[] = {
      {u"se taire", u"se taire", {u"taire", true, false}},
      {u"s'en aller", u"s'en aller", {u"aller", true, true}},
      {u"souvenir", u"se souvenir", {u"souvenir", true, false}},
      {u"se souvenir", u"se souvenir", {u"souvenir", true, false}},
      {u"taire", u"taire", {u"taire", false, false}},
  };
  for (const auto& row : names) {
    EXPECT_EQ(QuestionVerbName(row.verb, PronominalAsking::WithPronoun), row.name)
        << ToUtf8(row.verb);
    EXPECT_EQ(QuestionEntry(row.verb), row.entry) << ToUtf8(row.verb);
  }
  // Under the default asking, the feminine "m'étais tue" with je is right, and the avoir form of
  // "taire" is wrong for "se taire".
  EXPECT_EQ(JudgeQuestion(u"se taire", Tense::Pluperfect, Je, u"m'étais tue").verdict,
            Verdict::Right);
  EXPECT_EQ(JudgeQuestion(u"se taire", Tense::Pluperfect, Je, u"avais tu").verdict, Verdict::Wrong);
}

// The pair passed to AgreedParticiple reads as feminine and plural, as the field comment below
// lists. With both false the participle is returned unchanged.
TEST(AgreedParticipleTest, GenderAndNumber) {
  const struct {
    std::u16string_view participle;
    Forms agreed;  // feminine, masculine plural, feminine plural
  } rows[] = {
      {u"allé", {u"allée", u"allés", u"allées"}},
      {u"mort", {u"morte", u"morts", u"mortes"}},
      {u"assis", {u"assise", u"assis", u"assises"}},  // the s of the singular serves the plural
      {u"dissous", {u"dissoute", u"dissous", u"dissoutes"}},  // -ous agrees in -oute
      {u"dû", {u"due", u"dus", u"dues"}},  // the circumflex only on the masculine singular
      {u"mû", {u"mue", u"mus", u"mues"}},
      {u"éclos", {u"éclose", u"éclos", u"écloses"}},
  };
  for (const auto& row : rows) {
    // With both flags false, the participle is returned as it stands.
    EXPECT_EQ(AgreedParticiple(row.participle, {false, false}), row.participle);
    EXPECT_EQ((Forms{AgreedParticiple(row.participle, {true, false}),
                     AgreedParticiple(row.participle, {false, true}),
                     AgreedParticiple(row.participle, {true, true})}),
              row.agreed)
        << ToUtf8(row.participle);
  }
}

// GenderAndNumber with "être" from the subject alone, each person.
TEST(QuestionFormsTest, TheParticipleAfterEtreAgreesAsTheSubjectAllows) {
  // For aller, the subjects il and ils give only the masculine form, while je, tu and nous add the
  // feminine. vous gives four forms because it can be one person or several, of either gender.
  const struct {
    int tense, person;
    Forms shown;
  } rows[] = {
      {Tense::PresentPerfect, Je, {u"suis allé", u"suis allée"}},
      {Tense::PresentPerfect, Tu, {u"es allé", u"es allée"}},
      {Tense::PresentPerfect, Il, {u"est allé"}},
      {Tense::PresentPerfect, Nous, {u"sommes allés", u"sommes allées"}},
      {Tense::PresentPerfect, Vous, {u"êtes allé", u"êtes allée", u"êtes allés", u"êtes allées"}},
      {Tense::PresentPerfect, Ils, {u"sont allés"}},
      {Tense::Pluperfect, Nous, {u"étions allés", u"étions allées"}},
      // The impératif passé's codes name tu, nous, vous.
      {Tense::PastImperative, 0, {u"sois allé", u"sois allée"}},
      {Tense::PastImperative, 1, {u"soyons allés", u"soyons allées"}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(QuestionForms(u"aller", row.tense, row.person).shown, row.shown)
        << row.tense << ", " << row.person;
}

TEST(QuestionFormsTest, AvoirDoesNotAgreeAndBothAuxiliariesAreRight) {
  // manger takes avoir only, so the participle has one form with no agreement.
  EXPECT_EQ(QuestionForms(u"manger", Tense::PresentPerfect, Nous).shown, (Forms{u"avons mangé"}));
  // The être forms come first, with their agreement, and then the avoir form.
  EXPECT_EQ(QuestionForms(u"monter", Tense::PresentPerfect, Nous).shown,
            (Forms{u"sommes montés", u"sommes montées", u"avons monté"}));
  // "sortir" takes avoir too when it has an object: ils ont sorti la voiture.
  EXPECT_EQ(QuestionForms(u"sortir", Tense::PresentPerfect, Ils).shown,
            (Forms{u"sont sortis", u"ont sorti"}));
  // naître takes être alone, so with je there are only the masculine and feminine forms.
  EXPECT_EQ(QuestionForms(u"naître", Tense::PresentPerfect, Je).shown,
            (Forms{u"suis né", u"suis née"}));
  // Two participles, each agreed: "ficher" takes avoir and stays as it is.
  EXPECT_EQ(QuestionForms(u"ficher", Tense::PresentPerfect, Je).shown,
            (Forms{u"ai fiché", u"ai fichu"}));
  // The simple tenses are the engine's forms.
  EXPECT_EQ(QuestionForms(u"payer", Tense::Present, Je).shown, (Forms{u"paie", u"paye"}));
  // falloir has no je form, so the forms are empty.
  EXPECT_TRUE(QuestionForms(u"falloir", Tense::Present, Je).empty());
  // An unknown tense code gives empty forms rather than a failure.
  EXPECT_TRUE(QuestionForms(u"aimer", 99, Je).empty());
  // Person 6 lies past ils, so it also gives empty forms.
  EXPECT_TRUE(QuestionForms(u"aimer", Tense::Present, 6).empty());
}

// In each row, `shown` holds the forms with the reflexive pronoun and `alsoRight` the bare forms
// that are accepted as well. With tu, the pronoun elides as "t'es". The présent participle takes
// "se" too.
TEST(QuestionFormsTest, APronominalVerbIsAnsweredWithItsPronoun) {
  const struct {
    std::u16string_view verb;
    int tense, person;
    Forms shown, alsoRight;
  } rows[] = {
      {u"souvenir", Tense::Present, Je, {u"me souviens"}, {u"souviens"}},
      {u"souvenir", Tense::Present, Tu, {u"te souviens"}, {u"souviens"}},
      {u"souvenir", Tense::Present, Nous, {u"nous souvenons"}, {u"souvenons"}},
      {u"enfuir", Tense::Present, Il, {u"s'enfuit"}, {u"enfuit"}},
      {u"souvenir", Tense::Imperative, 0, {u"souviens-toi"}, {u"souviens"}},
      {u"souvenir",
       Tense::PresentPerfect,
       Je,
       {u"me suis souvenu", u"me suis souvenue"},
       {u"suis souvenu", u"suis souvenue"}},
      {u"souvenir",
       Tense::PresentPerfect,
       Tu,
       {u"t'es souvenu", u"t'es souvenue"},
       {u"es souvenu", u"es souvenue"}},
      // "enfuir" alone would take avoir: the pronominal verb takes être, also without its pronoun.
      {u"enfuir", Tense::PresentPerfect, Ils, {u"se sont enfuis"}, {u"sont enfuis"}},
      {u"souvenir", Tense::PresentParticiple, 0, {u"se souvenant"}, {u"souvenant"}},
  };
  for (const auto& row : rows) {
    const AnswerForms forms = QuestionForms(row.verb, row.tense, row.person);
    EXPECT_EQ(forms.shown, row.shown) << ToUtf8(row.verb) << ", " << row.tense;
    EXPECT_EQ(forms.alsoRight, row.alsoRight) << ToUtf8(row.verb) << ", " << row.tense;
  }
  // The impératif passé of a pronominal verb is not in use.
  EXPECT_TRUE(QuestionForms(u"souvenir", Tense::PastImperative, 0).empty());
  // Asked plainly: the form alone is shown, the reflexive one is right as well.
  const AnswerForms plain =
      QuestionForms(u"souvenir", Tense::Present, Tu, true, PronominalAsking::Plain);
  // Plain asking swaps the two lists: the bare form is shown and the reflexive form is accepted.
  EXPECT_EQ(plain.shown, (Forms{u"souviens"}));
  EXPECT_EQ(plain.alsoRight, (Forms{u"te souviens"}));
  // A verb with a pronominal use besides its own keeps its forms.
  EXPECT_EQ(QuestionForms(u"laver", Tense::Present, Je).shown, (Forms{u"lave"}));
}

TEST(QuestionFormsTest, NamesAPronominalVerbWithItsPronoun) {
  // "se" elides before a vowel, as in "s'enfuir".
  EXPECT_EQ(QuestionVerbName(u"souvenir", PronominalAsking::WithPronoun), u"se souvenir");
  EXPECT_EQ(QuestionVerbName(u"enfuir", PronominalAsking::WithPronoun), u"s'enfuir");
  // With Plain asking the bare verb is kept.
  EXPECT_EQ(QuestionVerbName(u"souvenir", PronominalAsking::Plain), u"souvenir");
  // laver has its own forms besides its pronominal use, so its name stays bare, like aimer.
  EXPECT_EQ(QuestionVerbName(u"laver", PronominalAsking::WithPronoun), u"laver");
  EXPECT_EQ(QuestionVerbName(u"aimer", PronominalAsking::WithPronoun), u"aimer");
}

// The verdict is turned into a word so that an EXPECT_STREQ failure prints "right" or "wrong"
// instead of a number. A value outside the three cases prints "?".
const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right: return "right";
    case Verdict::Wrong: return "wrong";
    case Verdict::Empty: return "empty";
  }
  return "?";
}

// `what` is the row's label, printed when its verdict differs.
struct JudgedRow {
  const char* what;
  std::u16string_view verb;
  int tense, person;
  std::u16string_view typed;
  Verdict verdict;
};

// Each row is judged with the same true flag and one asking mode for the whole table, WithPronoun
// unless a test passes another.
void ExpectJudged(std::span<const JudgedRow> rows,
                  PronominalAsking asking = PronominalAsking::WithPronoun) {
  for (const JudgedRow& row : rows)
    EXPECT_STREQ(
        VerdictName(
            JudgeQuestion(row.verb, row.tense, row.person, row.typed, true, asking).verdict),
        VerdictName(row.verdict))
        << row.what;
}

// The rows cover each person's agreement after être, both auxiliaries for monter and passer, and
// input that differs only in capitals and blanks.
TEST(JudgeQuestionTest, EachAgreementAfterEtre) {
  const JudgedRow rows[] = {
      {"je, masculine", u"aller", Tense::PresentPerfect, Je, u"suis allé", Verdict::Right},
      {"je, feminine", u"aller", Tense::PresentPerfect, Je, u"suis allée", Verdict::Right},
      {"je, never plural", u"aller", Tense::PresentPerfect, Je, u"suis allés", Verdict::Wrong},
      {"tu, feminine", u"venir", Tense::Pluperfect, Tu, u"étais venue", Verdict::Right},
      {"il, masculine", u"aller", Tense::PresentPerfect, Il, u"est allé", Verdict::Right},
      {"il, not feminine", u"aller", Tense::PresentPerfect, Il, u"est allée", Verdict::Wrong},
      {"nous, feminine plural", u"aller", Tense::PresentPerfect, Nous, u"sommes allées",
       Verdict::Right},
      {"nous, the plural is needed", u"aller", Tense::PresentPerfect, Nous, u"sommes allé",
       Verdict::Wrong},
      {"vous of politeness", u"aller", Tense::PresentPerfect, Vous, u"êtes allée", Verdict::Right},
      {"vous, plural", u"aller", Tense::FuturePerfect, Vous, u"serez allés", Verdict::Right},
      {"ils, masculine plural", u"partir", Tense::PresentPerfect, Ils, u"sont partis",
       Verdict::Right},
      {"ils, not feminine", u"partir", Tense::PresentPerfect, Ils, u"sont parties", Verdict::Wrong},
      {"ils, not singular", u"partir", Tense::PresentPerfect, Ils, u"sont parti", Verdict::Wrong},
      {"avoir does not agree", u"manger", Tense::PresentPerfect, Nous, u"avons mangés",
       Verdict::Wrong},
      {"avoir", u"manger", Tense::PresentPerfect, Nous, u"avons mangé", Verdict::Right},
      {"both auxiliaries: être", u"monter", Tense::PresentPerfect, Nous, u"sommes montées",
       Verdict::Right},
      {"both auxiliaries: avoir", u"monter", Tense::PresentPerfect, Nous, u"avons monté",
       Verdict::Right},
      {"passer with être", u"passer", Tense::Pluperfect, Je, u"étais passée", Verdict::Right},
      {"passer with avoir", u"passer", Tense::Pluperfect, Je, u"avais passé", Verdict::Right},
      {"capitals and blanks", u"aller", Tense::PresentPerfect, Nous, u" Sommes  ALLÉES ",
       Verdict::Right},
  };
  // The last row shows that case is ignored and that leading, trailing and doubled blanks are
  // ignored too.
  ExpectJudged(rows);
}

TEST(JudgeQuestionTest, APronominalVerbWithOrWithoutItsPronoun) {
  // Both the typographic apostrophe and a blank after it are accepted. Another person's pronoun is
  // wrong even though the verb form is right.
  const JudgedRow rows[] = {
      {"with its pronoun", u"souvenir", Tense::Present, Tu, u"te souviens", Verdict::Right},
      {"without it", u"souvenir", Tense::Present, Tu, u"souviens", Verdict::Right},
      {"another person's pronoun", u"souvenir", Tense::Present, Tu, u"me souviens", Verdict::Wrong},
      {"elided", u"enfuir", Tense::Present, Je, u"m'enfuis", Verdict::Right},
      {"typographic apostrophe and a blank", u"enfuir", Tense::Present, Je, u"m’ enfuis",
       Verdict::Right},
      {"compound, agreed as with être", u"souvenir", Tense::PresentPerfect, Nous,
       u"nous sommes souvenues", Verdict::Right},
      {"compound without its pronoun", u"souvenir", Tense::PresentPerfect, Je, u"suis souvenue",
       Verdict::Right},
      {"never with avoir", u"enfuir", Tense::PresentPerfect, Je, u"ai enfui", Verdict::Wrong},
      {"impératif", u"souvenir", Tense::Imperative, 2, u"souvenez-vous", Verdict::Right},
  };
  // avoir is never accepted for a pronominal verb.
  ExpectJudged(rows);
  // A form typed without its pronoun points at the shown form it stands for.
  const Judgement judgement =
      JudgeQuestion(u"souvenir", Tense::PresentPerfect, Je, u"suis souvenue");
  // `matched` is an index into `accepted`. The bare "suis souvenue" points at index 1, the
  // feminine form that comes after the masculine in the shown order.
  ASSERT_EQ(judgement.matched, 1);
  EXPECT_EQ(judgement.accepted[1], u"me suis souvenue");
}

// A verb named with its pronoun is asked as that pronominal verb; its participle agrees after
// « se » as a direct object only.
TEST(JudgeQuestionTest, APronominalVerbNamedWithItsPronoun) {
  // "entre-nuire" and "arroger" are given without their pronoun, yet they are still judged as
  // pronominal verbs. The agreement depends on whether « se » is the direct object: it is for se
  // laver, it is not for se plaire and se succéder, and either way is accepted for se dire and se
  // donner.
  const JudgedRow rows[] = {
      {"se taire: être, the pronoun elided", u"se taire", Tense::Pluperfect, Il, u"s'était tu",
       Verdict::Right},
      {"se taire: never avoir", u"se taire", Tense::Pluperfect, Il, u"avait tu", Verdict::Wrong},
      {"s'en aller", u"s'en aller", Tense::PresentPerfect, Je, u"m'en suis allée", Verdict::Right},
      {"s'en aller, impératif", u"s'en aller", Tense::Imperative, 0, u"va-t'en", Verdict::Right},
      {"se laver: « se » is the direct object", u"se laver", Tense::PresentPerfect, Ils,
       u"se sont lavés", Verdict::Right},
      {"se plaire: « se » is an indirect object", u"se plaire", Tense::PresentPerfect, Ils,
       u"se sont plu", Verdict::Right},
      {"se plaire: no agreement", u"se plaire", Tense::PresentPerfect, Ils, u"se sont plus",
       Verdict::Wrong},
      {"se succéder", u"se succéder", Tense::PresentPerfect, Ils, u"se sont succédé",
       Verdict::Right},
      {"se succéder: no agreement", u"se succéder", Tense::PresentPerfect, Ils, u"se sont succédés",
       Verdict::Wrong},
      {"se parler", u"se parler", Tense::PresentPerfect, Nous, u"nous sommes parlé",
       Verdict::Right},
      {"s'entre-nuire", u"entre-nuire", Tense::PresentPerfect, Ils, u"se sont entre-nui",
       Verdict::Right},
      {"s'arroger: no direct object before it", u"arroger", Tense::PresentPerfect, Ils,
       u"se sont arrogé", Verdict::Right},
      {"se dire: « se » an indirect object (il s'est dit que…)", u"se dire", Tense::PresentPerfect,
       Il, u"s'est dit", Verdict::Right},
      {"se dire: or the direct object (je me suis dite prête)", u"se dire", Tense::PresentPerfect,
       Je, u"me suis dite", Verdict::Right},
      {"se donner: either (ils se sont donnés à leur tâche)", u"se donner", Tense::PresentPerfect,
       Ils, u"se sont donnés", Verdict::Right},
      {"se dire: agreed, but not with the subject", u"se dire", Tense::PresentPerfect, Je,
       u"me suis dits", Verdict::Wrong},
      {"se demander: « se » never the direct object", u"se demander", Tense::PresentPerfect, Il,
       u"s'est demandée", Verdict::Wrong},
  };
  // Each row is judged under the default WithPronoun asking.
  ExpectJudged(rows);
  // The typographic apostrophe in the name comes back as the straight one.
  EXPECT_EQ(QuestionVerbName(u"se taire", PronominalAsking::PronounRequired), u"se taire");
  EXPECT_EQ(QuestionVerbName(u"s’en aller", PronominalAsking::PronounRequired), u"s'en aller");
}

// The learner's own rounds ask for the reflexive pronoun in every tense; the written quiz
// (WithPronoun) keeps the bare form right.
TEST(JudgeQuestionTest, ThePronounRequired) {
  // Under PronounRequired, bare forms are wrong in the simple, compound and imperative tenses. The
  // participe passé takes no pronoun, so its bare form stays right, and a verb that is not
  // pronominal is unaffected.
  const JudgedRow rows[] = {
      {"présent with it", u"souvenir", Tense::Present, Tu, u"te souviens", Verdict::Right},
      {"présent without it", u"souvenir", Tense::Present, Tu, u"souviens", Verdict::Wrong},
      {"compound with it", u"se ressouvenir", Tense::PresentPerfect, Ils, u"se sont ressouvenus",
       Verdict::Right},
      {"compound without it", u"se ressouvenir", Tense::PresentPerfect, Ils, u"sont ressouvenus",
       Verdict::Wrong},
      {"impératif without it", u"souvenir", Tense::Imperative, 0, u"souviens", Verdict::Wrong},
      {"the participe passé has none", u"souvenir", Tense::PastParticiple, 0, u"souvenu",
       Verdict::Right},
      {"a verb that is not pronominal", u"aimer", Tense::Present, Je, u"aime", Verdict::Right},
  };
  ExpectJudged(rows, PronominalAsking::PronounRequired);
  const AnswerForms forms = QuestionForms(u"se ressouvenir", Tense::PresentPerfect, Ils, true,
                                          PronominalAsking::PronounRequired);
  // With the pronoun required, alsoRight is empty, and the bare forms are kept apart in
  // withoutPronoun instead.
  EXPECT_EQ(forms.shown, (Forms{u"se sont ressouvenus"}));
  EXPECT_TRUE(forms.alsoRight.empty());
  EXPECT_EQ(forms.withoutPronoun, (Forms{u"sont ressouvenus"}));
  // Under the default WithPronoun asking, the same bare answer is still right.
  EXPECT_EQ(JudgeQuestion(u"souvenir", Tense::Present, Tu, u"souviens").verdict, Verdict::Right);
}

}  // namespace
}  // namespace verbatelle
