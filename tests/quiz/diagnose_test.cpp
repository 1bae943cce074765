// What went wrong in a wrong answer, with the real engine's forms.
#include "quiz/diagnose.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/quiz.h"
#include "quiz/tenses.h"

namespace verbatelle {
namespace {

using Kind = DiagnosisKind;

// Maps each kind to its name so failed comparisons print names instead of integers. A kind added
// to the enum without a case here falls through to "?", and then any two such kinds would compare
// equal.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::None: return "None";
    case Kind::OtherPerson: return "OtherPerson";
    case Kind::OtherTense: return "OtherTense";
    case Kind::Accents: return "Accents";
    case Kind::Pronoun: return "Pronoun";
    case Kind::RegularPattern: return "RegularPattern";
    case Kind::OneLetter: return "OneLetter";
    case Kind::Infinitive: return "Infinitive";
    case Kind::StemSpelling: return "StemSpelling";
    case Kind::AccentsAndOtherForm: return "AccentsAndOtherForm";
    case Kind::PersonStem: return "PersonStem";
    case Kind::MissingBlank: return "MissingBlank";
    case Kind::Auxiliary: return "Auxiliary";
    case Kind::Participle: return "Participle";
    case Kind::AvoirAgreement: return "AvoirAgreement";
    case Kind::EtreAgreement: return "EtreAgreement";
    case Kind::ReflexivePronoun: return "ReflexivePronoun";
    case Kind::SentenceTense: return "SentenceTense";
  }
  return "?";
}

// One row of the main table. Tense and person are plain ints so out-of-range codes like 99 and 7
// can be fed in; participle rows use person 0.
struct Row {
  std::u16string_view verb;
  int tense;
  int person;
  std::u16string_view typed;
  Kind kind;
  std::u16string_view text;
};

// Short int aliases for the person codes the rows pass.
constexpr int Je = Person::Je, Tu = Person::Tu, Il = Person::Il, Nous = Person::Nous,
              Vous = Person::Vous, Ils = Person::Ils;
// The impératif's person codes.
constexpr int ImperativeTu = 0, ImperativeNous = 1;

// Grouped by expected kind. A capitalized « Aimé » is quoted in lowercase and still placed. The
// None rows set limits: another pronoun, « que » outside the subjonctif, a regular form of another
// slot, two letters off, empty or blank input, an out-of-range tense or person, an empty verb.
// Right answers are never diagnosed, in any accepted variant, padded with no-break spaces or a
// newline, or in capitals.
const Row Rows[] = {
    // Another person of the asked tense.
    {u"préférer", Tense::Present, Nous, u"préférez", Kind::OtherPerson,
     u"« préférez » est la forme de « vous »."},
    {u"aimer", Tense::Present, Tu, u"aime", Kind::OtherPerson,
     u"« aime » est la forme de « je » et de « il »."},
    {u"payer", Tense::Present, Je, u"paies", Kind::OtherPerson,
     u"« paies » est la forme de « tu »."},
    {u"aimer", Tense::Imperative, ImperativeNous, u"aime", Kind::OtherPerson,
     u"« aime » est la forme de « tu »."},
    // "va" is also the impératif's tu, but the slip is the person's: the impératif is named
    // only when nothing else holds the form.
    {u"aller", Tense::Present, Tu, u"va", Kind::OtherPerson, u"« va » est la forme de « il »."},

    // The same person in another tense: the classic confusions.
    {u"préférer", Tense::Future, Nous, u"préférerions", Kind::OtherTense,
     u"« préférerions » est au conditionnel présent ; au futur simple : « préférerons » ou "
     u"« préfèrerons »."},
    {u"préférer", Tense::Conditional, Nous, u"préférerons", Kind::OtherTense,
     u"« préférerons » est au futur simple ; au conditionnel présent : « préférerions » ou "
     u"« préfèrerions »."},
    {u"aimer", Tense::SimplePast, Je, u"aimais", Kind::OtherTense,
     u"« aimais » est à l'imparfait de l'indicatif ; au passé simple : « aimai »."},
    {u"aimer", Tense::Subjunctive, Nous, u"aimons", Kind::OtherTense,
     u"« aimons » est au présent de l'indicatif ; au subjonctif présent : « aimions »."},
    {u"avoir", Tense::ImperfectSubjunctive, Il, u"eut", Kind::OtherTense,
     u"« eut » est au passé simple ; à l'imparfait du subjonctif : « eût »."},
    {u"finir", Tense::Subjunctive, Il, u"finit", Kind::OtherTense,
     u"« finit » est au présent de l'indicatif et au passé simple ; au subjonctif présent : "
     u"« finisse »."},
    {u"aimer", Tense::Imperative, ImperativeTu, u"aimes", Kind::OtherTense,
     u"« aimes » est au présent de l'indicatif et au subjonctif présent ; à l'impératif présent : "
     u"« aime »."},
    // Another tense and another person; the participles.
    {u"préférer", Tense::Future, Nous, u"préférerais", Kind::OtherTense,
     u"« préférerais » est la forme de « je » et de « tu » au conditionnel présent ; au futur "
     u"simple : « préférerons » ou « préfèrerons »."},
    {u"préférer", Tense::Future, Nous, u"préférant", Kind::OtherTense,
     u"« préférant » est au participe présent ; au futur simple : « préférerons » ou "
     u"« préfèrerons »."},
    {u"préférer", Tense::PastParticiple, 0, u"préfère", Kind::OtherTense,
     u"« préfère » est la forme de « je » et de « il » au présent de l'indicatif ; au participe "
     u"passé : « préféré »."},
    {u"aimer", Tense::Present, Je, u"aimé", Kind::OtherTense,
     u"« aimé » est au participe passé ; au présent de l'indicatif : « aime »."},

    // Accents, cedilla, diaeresis, each letter named.
    {u"préférer", Tense::Present, Nous, u"preferons", Kind::Accents,
     u"« preferons » : attention aux accents → « préférons » (é pour e)."},
    {u"apercevoir", Tense::Present, Il, u"apercoît", Kind::Accents,
     u"« apercoît » : attention aux accents et à la cédille → « aperçoit » (ç pour c, i pour î)."},
    {u"élever", Tense::Present, Je, u"eleve", Kind::Accents,
     u"« eleve » : attention aux accents → « élève » (é et è pour e)."},
    {u"haïr", Tense::Present, Nous, u"haissons", Kind::Accents,
     u"« haissons » : attention aux accents → « haïssons » (ï pour i)."},
    {u"aimer", Tense::PresentPerfect, Je, u"ai aime", Kind::Accents,
     u"« ai aime » : attention aux accents → « ai aimé » (é pour e)."},

    // The pronoun typed with the form, blanks dropped or kept.
    {u"préférer", Tense::Present, Je, u"jepréfère", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"préférer", Tense::Present, Nous, u"nouspréférons", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"aimer", Tense::Present, Je, u"j'aime", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"aimer", Tense::Present, Je, u"j’aime", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"aimer", Tense::Present, Je, u"jaime", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"aimer", Tense::Present, Je, u"Je aime", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"aimer", Tense::Present, Il, u"elleaime", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"aimer", Tense::PresentPerfect, Je, u"j'ai aimé", Kind::Pronoun, u"n'écris pas le pronom."},
    {u"préférer", Tense::Subjunctive, Je, u"quejepréfère", Kind::Pronoun,
     u"n'écris ni « que » ni le pronom."},
    {u"aimer", Tense::Subjunctive, Il, u"qu'ilaime", Kind::Pronoun,
     u"n'écris ni « que » ni le pronom."},
    {u"aimer", Tense::Subjunctive, Ils, u"qu'ils aiment", Kind::Pronoun,
     u"n'écris ni « que » ni le pronom."},

    // The regular model where the verb's own form differs.
    {u"faire", Tense::Present, Vous, u"faisez", Kind::RegularPattern,
     u"« faisez » suit le modèle régulier ; « faire » donne « faites »."},
    {u"dire", Tense::Present, Vous, u"disez", Kind::RegularPattern,
     u"« disez » suit le modèle régulier ; « dire » donne « dites »."},
    {u"prendre", Tense::Present, Nous, u"prendons", Kind::RegularPattern,
     u"« prendons » suit le modèle régulier ; « prendre » donne « prenons »."},
    {u"aller", Tense::Future, Je, u"allerai", Kind::RegularPattern,
     u"« allerai » suit le modèle régulier ; « aller » donne « irai »."},
    {u"venir", Tense::Future, Je, u"venirai", Kind::RegularPattern,
     u"« venirai » suit le modèle régulier ; « venir » donne « viendrai »."},
    {u"partir", Tense::Present, Nous, u"partissons", Kind::RegularPattern,
     u"« partissons » suit le modèle régulier ; « partir » donne « partons »."},
    {u"prendre", Tense::PastParticiple, 0, u"prendu", Kind::RegularPattern,
     u"« prendu » suit le modèle régulier ; « prendre » donne « pris »."},
    {u"avoir", Tense::PastParticiple, 0, u"avu", Kind::RegularPattern,
     u"« avu » suit le modèle régulier ; « avoir » donne « eu »."},
    {u"savoir", Tense::PresentParticiple, 0, u"savant", Kind::RegularPattern,
     u"« savant » suit le modèle régulier ; « savoir » donne « sachant »."},
    {u"mettre", Tense::SimplePast, Je, u"mettis", Kind::RegularPattern,
     u"« mettis » suit le modèle régulier ; « mettre » donne « mis »."},
    {u"faire", Tense::Present, Ils, u"faisent", Kind::RegularPattern,
     u"« faisent » suit le modèle régulier ; « faire » donne « font »."},

    // One letter off: replaced, inserted, deleted, two swapped.
    {u"préférer", Tense::Present, Nous, u"préférins", Kind::OneLetter,
     u"presque : une lettre de différence avec « préférons »."},
    {u"préférer", Tense::Present, Nous, u"préférrons", Kind::OneLetter,
     u"presque : une lettre de différence avec « préférons »."},
    {u"préférer", Tense::Present, Nous, u"préféons", Kind::OneLetter,
     u"presque : une lettre de différence avec « préférons »."},
    {u"préférer", Tense::Present, Nous, u"préféorns", Kind::OneLetter,
     u"presque : une lettre de différence avec « préférons »."},
    // A lost t is a slip, not the -dre verbs' "il vend".
    {u"dire", Tense::Present, Il, u"di", Kind::OneLetter,
     u"presque : une lettre de différence avec « dit »."},
    {u"aimer", Tense::Present, Je, u"Aimé", Kind::OtherTense,
     u"« aimé » est au participe passé ; au présent de l'indicatif : « aime »."},

    // Nothing to tell.
    {u"préférer", Tense::Present, Nous, u"xyz", Kind::None, u""},
    // Another pronoun; "que" outside the subjonctif; the model of another slot; two letters off.
    {u"aimer", Tense::Present, Je, u"tuaime", Kind::None, u""},
    {u"préférer", Tense::Present, Je, u"quejepréfère", Kind::None, u""},
    {u"aller", Tense::Future, Je, u"allerais", Kind::None, u""},
    {u"préférer", Tense::Present, Nous, u"préférionss", Kind::None, u""},
    {u"aimer", Tense::Present, Je, u"", Kind::None, u""},
    {u"aimer", Tense::Present, Je, u" \t\u00A0", Kind::None, u""},
    {u"falloir", Tense::Present, Je, u"faut", Kind::None, u""},  // no form to compare with
    {u"aimer", 99, Je, u"aime", Kind::None, u""},
    {u"aimer", Tense::Present, 7, u"aime", Kind::None, u""},
    {u"", Tense::Present, Je, u"aime", Kind::None, u""},

    // Right answers are never diagnosed, whichever form and however padded.
    {u"préférer", Tense::Present, Nous, u"préférons", Kind::None, u""},
    {u"payer", Tense::Present, Je, u"paye", Kind::None, u""},
    {u"préférer", Tense::Present, Nous, u"\u00A0préférons\u202F\n", Kind::None, u""},
    {u"aimer", Tense::PresentPerfect, Je, u"ai aimé", Kind::None, u""},
    {u"aimer", Tense::Subjunctive, Je, u"aime", Kind::None, u""},
    // Capitals and Caps Lock are no mistake.
    {u"aimer", Tense::Present, Je, u"AIME", Kind::None, u""},
    {u"fondre", Tense::Present, Je, u"Fonds", Kind::None, u""},
};

// Runs the free Diagnose over every row; the trace labels a failure with the row, since all rows
// fail on the same lines.
TEST(Diagnose, TellsWhatWentWrong) {
  for (const Row& row : Rows) {
    const Diagnosis diagnosis = Diagnose(row.verb, row.tense, row.person, row.typed);
    SCOPED_TRACE(ToUtf8(row.verb) + ", " + std::to_string(row.tense) + ", " +
                 std::to_string(row.person) + ", \"" + ToUtf8(row.typed) + "\"");
    // EXPECT_EQ on two const char* would compare addresses, so one side is wrapped in std::string
    // to compare the names' text.
    EXPECT_EQ(KindName(diagnosis.Kind), std::string(KindName(row.kind)));
    // Messages must match exactly, guillemets, arrows and punctuation included.
    EXPECT_EQ(ToUtf8(diagnosis.Text), ToUtf8(row.text));
  }
}

// Where the typed form belongs, for the table a screen marks.
TEST(Diagnose, NamesTheSlotOfTheTypedForm) {
  // Expected placement: the tense and persons where Diagnose finds the typed text, and the right
  // forms it reports. foundPersons is empty for a participle, and foundTense is -1 when the text
  // is no form of the verb, as for the unaccented « preferons ».
  struct Slot {
    std::u16string_view verb;
    int tense, person;
    std::u16string_view typed;
    int foundTense;
    std::vector<int> foundPersons;
    std::vector<std::u16string> forms;
  };
  // « aime » for « tu » is placed with « je » and « il » in person order, and the right forms list
  // every spelling shown, as « paie » and « paye ».
  const Slot slots[] = {
      {u"préférer", Tense::Present, Nous, u"préférez", Tense::Present, {Vous}, {u"préférons"}},
      {u"aimer", Tense::Present, Tu, u"aime", Tense::Present, {Je, Il}, {u"aimes"}},
      {u"préférer",
       Tense::Future,
       Nous,
       u"préférerions",
       Tense::Conditional,
       {Nous},
       {u"préférerons", u"préfèrerons"}},
      {u"préférer",
       Tense::Future,
       Nous,
       u"préférant",
       Tense::PresentParticiple,
       {},
       {u"préférerons", u"préfèrerons"}},
      {u"payer", Tense::Present, Je, u"paies", Tense::Present, {Tu}, {u"paie", u"paye"}},
      {u"préférer", Tense::Present, Nous, u"preferons", -1, {}, {u"préférons"}},
  };
  for (const Slot& slot : slots) {
    const Diagnosis diagnosis = Diagnose(slot.verb, slot.tense, slot.person, slot.typed);
    SCOPED_TRACE(ToUtf8(slot.verb) + ", \"" + ToUtf8(slot.typed) + "\"");
    EXPECT_EQ(diagnosis.Tense, slot.foundTense);
    EXPECT_EQ(diagnosis.Persons, slot.foundPersons);
    // Forms belong to the asked slot, not to the slot where the typed text was found.
    EXPECT_EQ(diagnosis.Forms, slot.forms);
  }
}

// Every form of a verb typed for every slot of the simple and compound tenses (the participle
// after "être" agreed as the subject allows): a right one is never diagnosed, any other is
// placed, and the slot named really holds it.
TEST(Diagnose, PlacesEveryOtherFormOfTheVerb) {
  // Each quiz tense is taken with the code after it, which this test treats as its compound tense,
  // so both are covered without listing them.
  std::vector<int> tenses;
  for (const QuizTense& quizTense : QuizTenses()) {
    tenses.push_back(quizTense.tense);
    tenses.push_back(quizTense.tense + 1);  // its compound tense
  }
  for (std::u16string_view verb : {u"être", u"aller", u"faire", u"finir", u"acheter"}) {
    // Every text any slot of the verb accepts, participles included; a text accepted in several
    // slots appears several times, which only repeats checks.
    std::vector<std::u16string> all;
    for (int tense : tenses)
      for (int person = 0; person < PersonCount(tense); ++person)
        for (std::u16string& form : QuestionForms(verb, tense, person).All()) all.push_back(form);
    // The participles are not quiz slots, so their accepted forms are added from the conjugation
    // itself, with person 0.
    for (int tense : {Tense::PresentParticiple, Tense::PastParticiple})
      for (std::u16string& form : AcceptedForms(Conjugate(verb, tense, 0, true)))
        all.push_back(form);

    // One VerbDiagnosis per verb serves every slot and every typed text.
    const VerbDiagnosis diagnoses(verb);
    for (int tense : tenses)
      for (int person = 0; person < PersonCount(tense); ++person) {
        const AnswerForms right = QuestionForms(verb, tense, person);
        for (const std::u16string& typed : all) {
          SCOPED_TRACE(ToUtf8(verb) + ", " + std::to_string(tense) + ", " + std::to_string(person) +
                       ", \"" + ToUtf8(typed) + "\"");
          const Diagnosis diagnosis = diagnoses.Diagnose(tense, person, typed);
          bool isRight = false;
          for (const std::u16string& form : right.All()) isRight = isRight || form == typed;
          // A right answer, in any accepted spelling, must give None.
          if (isRight) {
            EXPECT_EQ(diagnosis.Kind, Kind::None);
            continue;
          }
          // Any other text is some slot's exact form, so only OtherPerson or OtherTense may
          // describe it, even where accents or one letter also separate the texts. ASSERT ends the
          // test at the first such failure.
          ASSERT_TRUE(diagnosis.Kind == Kind::OtherPerson || diagnosis.Kind == Kind::OtherTense)
              << KindName(diagnosis.Kind);
          // The reported forms are the asked slot's shown ones, not every accepted spelling.
          EXPECT_EQ(diagnosis.Forms, right.shown);
          // A participle has no person, so an empty Persons is checked as person 0, the code the
          // participles were gathered with.
          const std::vector<int> persons =
              diagnosis.Persons.empty() ? std::vector<int>{0} : diagnosis.Persons;
          // Each person named must really hold the typed text in the named tense.
          for (int found : persons) {
            bool held = false;
            for (const std::u16string& form : QuestionForms(verb, diagnosis.Tense, found).All())
              held = held || form == typed;
            EXPECT_TRUE(held) << "named " << diagnosis.Tense << ", " << found;
          }
        }
      }
  }
}

// Diagnose keeps the forms of the verbs it met last: a verb asked in its other sense or with its
// pronoun is judged on its own forms, and so is a verb met again after hundreds of others. Each
// pair types the same text, right in one asking and wrong in the other.
TEST(Diagnose, KeepsEachAskingsFormsApart) {
  // One asking: the slot and typed text, the sense flag (false is traced as the second sense) and
  // how a pronominal verb is asked.
  struct Ask {
    std::u16string_view verb;
    int tense, person;
    std::u16string_view typed;
    bool sense;
    PronominalAsking asking;
  };
  // Two pairs typing the same text: « fleurissait » in both senses of « fleurir », and « souviens
  // » with the pronoun allowed or required.
  const Ask asks[] = {
      {u"fleurir", Tense::Imperfect, Il, u"fleurissait", false, PronominalAsking::WithPronoun},
      {u"fleurir", Tense::Imperfect, Il, u"fleurissait", true, PronominalAsking::WithPronoun},
      {u"souvenir", Tense::Present, Je, u"souviens", true, PronominalAsking::WithPronoun},
      {u"souvenir", Tense::Present, Je, u"souviens", true, PronominalAsking::PronounRequired},
  };
  // Between the passes every verb of VerbPool is diagnosed in both senses, so pass 1 meets these
  // verbs again after hundreds of others. Each time the free Diagnose must match a VerbDiagnosis
  // built for that asking alone, on all five fields.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Ask& ask : asks) {
      SCOPED_TRACE(ToUtf8(ask.verb) + (ask.sense ? "" : ", second sense") +
                   (ask.asking == PronominalAsking::PronounRequired ? ", pronoun required" : "") +
                   ", pass " + std::to_string(pass));
      const Diagnosis kept =
          Diagnose(ask.verb, ask.tense, ask.person, ask.typed, ask.sense, ask.asking);
      const Diagnosis fresh =
          VerbDiagnosis(ask.verb, ask.sense, ask.asking).Diagnose(ask.tense, ask.person, ask.typed);
      EXPECT_EQ(KindName(kept.Kind), std::string(KindName(fresh.Kind)));
      EXPECT_EQ(ToUtf8(kept.Text), ToUtf8(fresh.Text));
      EXPECT_EQ(kept.Forms, fresh.Forms);
      EXPECT_EQ(kept.Tense, fresh.Tense);
      EXPECT_EQ(kept.Persons, fresh.Persons);
    }
    // More verbs than are kept, between the two passes.
    for (std::u16string_view verb : VerbPool())
      for (bool sense : {true, false}) Diagnose(verb, Tense::Present, Je, u"xyz", sense);
  }
  // Matching alone would pass if both sides mixed the askings up, so the outcomes are checked too:
  // the first sense accepts « fleurissait », the second does not, and « souviens » passes unless
  // the pronoun is required.
  EXPECT_EQ(Diagnose(u"fleurir", Tense::Imperfect, Il, u"fleurissait", true).Kind, Kind::None);
  EXPECT_NE(Diagnose(u"fleurir", Tense::Imperfect, Il, u"fleurissait", false).Kind, Kind::None);
  EXPECT_EQ(Diagnose(u"souvenir", Tense::Present, Je, u"souviens").Kind, Kind::None);
  EXPECT_NE(Diagnose(u"souvenir", Tense::Present, Je, u"souviens", true,
                     PronominalAsking::PronounRequired)
                .Kind,
            Kind::None);
}

// SlotForms lists every form a person may type for a slot, in a fixed order: both spellings of «
// paie », « monter » with « être » before « avoir », both participles of « ficher ». « ouïr »
// gives only the avoir form; « falloir » with « je » and an unknown tense give nothing.
TEST(Diagnose, SlotFormsGiveEveryFormAPersonMayType) {
  EXPECT_EQ(SlotForms(u"payer", Tense::Present, Je),
            (std::vector<std::u16string>{u"paie", u"paye"}));
  EXPECT_EQ(SlotForms(u"monter", Tense::PresentPerfect, Je),
            (std::vector<std::u16string>{u"suis monté", u"ai monté"}));
  EXPECT_EQ(SlotForms(u"ficher", Tense::PresentPerfect, Je),
            (std::vector<std::u16string>{u"ai fiché", u"ai fichu"}));
  EXPECT_EQ(SlotForms(u"ouïr", Tense::PresentPerfect, Je),
            (std::vector<std::u16string>{u"ai ouï"}));
  EXPECT_TRUE(SlotForms(u"falloir", Tense::Present, Je).empty());
  EXPECT_TRUE(SlotForms(u"aimer", 99, Je).empty());
}

}  // namespace
}  // namespace verbatelle
