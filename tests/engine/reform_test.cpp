// The reformed spellings: each comes as a "?" variant after the traditional forms, where the
// reform puts it and nowhere else; a reformed infinitive conjugates as its traditional twin.
#include <string>
#include <vector>

#include "engine/answer.h"
#include "quiz/judge.h"
#include "quiz/quiz.h"
#include "engine/reform.h"
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

using namespace Tense;

TEST(ReformedSpelling, CircumflexOfIAndUDropped) {
  ExpectTable(Present, {
      {"brûler", je, usual, "brûle/?brule"},
      {"coûter", il, usual, "coûte/?coute"},
      {"entraîner", tu, usual, "entraînes/?entraines"},
      {"accroître", il, usual, "accroît/?accroit"},
      {"paître", il, usual, "paît/?pait"},
      // Already offered one by one: nothing is added twice.
      {"connaître", il, usual, "connaît/?connait"},
      {"plaire", il, usual, "plaît/?plait"},
      {"gésir", il, usual, "gît/?git"},
      // "croître" keeps it where it would read as "croire"; "jeûner" keeps it apart from jeune.
      {"croître", je, usual, "croîs"},
      {"croître", il, usual, "croît"},
      {"jeûner", je, usual, "jeûne"},
  });
  ExpectTable(Future, {
      {"connaître", je, usual, "connaîtrai/?connaitrai"},
      {"croître", je, usual, "croîtrai/?croitrai"},
      {"coûter", il, usual, "coûtera/?coutera"},
  });
  ExpectTable(Imperfect, {{"gîter", il, usual, "gîtait/?gitait"}});
  ExpectTable(Imperative, {{"traîner", imp_tu, usual, "traîne/?traine"}});
  // The nous and vous of the passé simple keep their ending's circumflex, not the stem's.
  ExpectTable(SimplePast, {
      {"traîner", nous, usual, "traînâmes/?trainâmes"},
      {"brûler", nous, usual, "brûlâmes/?brulâmes"},
      {"brûler", je, usual, "brûlai/?brulai"},
      {"connaître", nous, usual, "connûmes"},
      {"venir", vous, usual, "vîntes"},
      {"croître", je, usual, "crûs"},
      {"croître", ils, usual, "crûrent"},
  });
  // So does the il of the imparfait du subjonctif.
  ExpectTable(ImperfectSubjunctive, {
      {"brûler", il, usual, "brûlât/?brulât"},
      {"brûler", je, usual, "brûlasse/?brulasse"},
      {"naître", il, usual, "naquît"},
      {"connaître", il, usual, "connût"},
      {"croître", je, usual, "crûsse"},
  });
  // dû keeps it apart from du, crû apart from cru; recrû does not.
  ExpectTable(PastParticiple, {
      {"brûler", je, usual, "brûlé/?brulé"},
      {"recroître", je, usual, "recrû/?recru"},
      {"mouvoir", je, usual, "mû/?mu"},
      {"devoir", je, usual, "dû"},
      {"redevoir", je, usual, "redû"},
      {"croître", je, usual, "crû"},
      {"accroître", je, usual, "accru"},
  });
  // The compound tenses take the participle's answer whole.
  ExpectTable(PresentPerfect, {
      {"brûler", il, usual, "a brûlé/?brulé"},
      {"devoir", je, usual, "ai dû"},
  });
}

// é + consonants + er: the futur and the conditionnel take è as the présent does (je cède).
TEST(ReformedSpelling, GraveAccentInFutureOfVerbsInEConsonantEr) {
  ExpectTable(Future, {
      {"céder", je, usual, "céderai/?cèderai"},
      {"considérer", nous, usual, "considérerons/?considèrerons"},
      {"espérer", je, usual, "espérerai/?espèrerai"},
      {"protéger", il, usual, "protégera/?protègera"},
      {"léguer", je, usual, "léguerai/?lèguerai"},
      {"régner", il, usual, "régnera/?règnera"},
      // No consonant between é and -er; an e, not an é.
      {"créer", je, usual, "créerai"},
      {"lever", je, usual, "lèverai"},
  });
  ExpectTable(Conditional, {
      {"préférer", tu, usual, "préférerais/?préfèrerais"},
      {"répéter", ils, usual, "répéteraient/?répèteraient"},
  });
  ExpectTable(Present, {{"céder", nous, usual, "cédons"}});
  ExpectTable(Imperfect, {{"céder", je, usual, "cédais"}});
  ExpectTable(FuturePerfect, {{"céder", je, usual, "aurai cédé"}});
}

// The -eler and -eter verbs that double the consonant offer è, but for "appeler", "jeter" and
// the verbs made on them.
TEST(ReformedSpelling, GraveAccentInVerbsInElerAndEter) {
  ExpectTable(Present, {
      {"étiqueter", il, usual, "étiquette/?étiquète"},
      {"amonceler", je, usual, "amoncelle/?amoncèle"},
      {"ruisseler", il, usual, "ruisselle/?ruissèle"},
      {"appeler", il, usual, "appelle"},
      {"jeter", il, usual, "jette"},
      {"rejeter", ils, usual, "rejettent"},
      {"acheter", il, usual, "achète"},
  });
  ExpectTable(Future, {
      {"chanceler", il, usual, "chancellera/?chancèlera"},
      {"rappeler", je, usual, "rappellerai"},
  });
}

TEST(ReformedSpelling, WordsRespelledOneByOne) {
  ExpectTable(PastParticiple, {
      {"absoudre", je, usual, "absous/?absout"},
      {"dissoudre", je, usual, "dissous/?dissout"},
      {"dessiller", je, usual, "dessillé/?décillé"},
      {"boursoufler", je, usual, "boursouflé/?boursoufflé"},
      {"interpeller", je, usual, "interpellé/?interpelé"},
      {"tire-bouchonner", je, usual, "tire-bouchonné/?tirebouchonné"},
  });
  ExpectTable(PresentPerfect, {{"dissoudre", je, usual, "ai dissous/?dissout"}});
  ExpectTable(Present, {
      {"absoudre", je, usual, "absous"},  // the présent is no participle
      // "interpeller" goes like "appeler": two l before a mute e only.
      {"interpeller", nous, usual, "interpellons/?interpelons"},
      {"interpeller", vous, usual, "interpellez/?interpelez"},
      {"interpeller", il, usual, "interpelle"},
      {"arguer", il, usual, "argue/?argüe"},
      {"réglementer", je, usual, "réglemente/?règlemente"},
      {"grelotter", ils, usual, "grelottent/?grelotent"},
      {"ballotter", il, usual, "ballotte/?ballote"},
      {"pique-niquer", je, usual, "pique-nique/?piquenique"},
      {"contre-attaquer", il, usual, "contre-attaque/?contrattaque"},
  });
  ExpectTable(Imperfect, {{"persifler", je, usual, "persiflais/?persifflais"}});
  ExpectTable(Future, {
      {"surseoir", je, usual, "surseoirai/?sursoirai"},
      {"interpeller", il, usual, "interpellera"},
      {"arguer", nous, usual, "arguerons/?argüerons"},
  });
  ExpectTable(Conditional, {{"surseoir", il, usual, "surseoirait/?sursoirait"}});
}

// A reformed infinitive gives, in every tense and person, what its traditional twin gives.
TEST(ReformedSpelling, ReformedInfinitiveConjugatesAsItsTwin) {
  struct Twin { const char16_t* reformed; const char16_t* traditional; };
  const Twin twins[] = {
      {u"connaitre", u"connaître"},   {u"reconnaitre", u"reconnaître"},
      {u"paraitre", u"paraître"},     {u"apparaitre", u"apparaître"},
      {u"naitre", u"naître"},         {u"croitre", u"croître"},
      {u"accroitre", u"accroître"},   {u"bruler", u"brûler"},
      {u"couter", u"coûter"},         {u"gouter", u"goûter"},
      {u"entrainer", u"entraîner"},   {u"trainer", u"traîner"},
      {u"maitriser", u"maîtriser"},   {u"murir", u"mûrir"},
      {u"argüer", u"arguer"},         {u"règlementer", u"réglementer"},
      {u"crèneler", u"créneler"},     {u"persiffler", u"persifler"},
      {u"déciller", u"dessiller"},    {u"boursouffler", u"boursoufler"},
      {u"greloter", u"grelotter"},    {u"piqueniquer", u"pique-niquer"},
      {u"contrattaquer", u"contre-attaquer"},
  };
  for (const Twin& twin : twins) {
    EXPECT_EQ(TraditionalInfinitive(twin.reformed), twin.traditional)
        << ToUtf8(twin.reformed);
    for (int tense = Present; tense <= PastParticiple; ++tense)
      for (int person = je; person <= ils; ++person)
        EXPECT_EQ(Conjugate(twin.reformed, tense, person, true),
                  Conjugate(twin.traditional, tense, person, true))
            << ToUtf8(twin.reformed) << ", tense " << tense << ", person " << person;
  }
  // Neither a traditional spelling nor a word the reform did not touch is read otherwise.
  for (const char16_t* verb : {u"connaître", u"jeûner", u"jeuner", u"aimer", u"couver", u""}) {
    EXPECT_EQ(TraditionalInfinitive(verb), verb) << ToUtf8(verb);
  }
}

TEST(ReformedSpelling, PassOverAnAnswer) {
  struct Row {
    const char16_t* verb; int tense; int person; const char16_t* answer; const char16_t* expected;
  };
  const Row rows[] = {
      {u"traîner", Present, je, u"", u""},
      {u"aimer", Present, je, u"aime", u"aime"},
      {u"traîner", Present, je, u"traîne/?traine", u"traîne/?traine"},
      // Each form gains its own, in order; a rare form's stays rare.
      {u"traîner", Present, je, u"traîne/!traînasse", u"traîne/!traînasse/?traine/!trainasse"},
      {u"traîner", Present, je, u"?traine/traîne", u"?traine/traîne"},
  };
  for (const Row& row : rows) {
    std::u16string answer = row.answer;
    AddReformedSpellings(row.verb, row.tense, row.person, answer);
    EXPECT_EQ(answer, row.expected) << ToUtf8(row.verb) << " " << ToUtf8(row.answer);
  }
}

TEST(ReformedSpelling, TellsAReformedVariantFromAnyOther) {
  struct Row { const char16_t* traditional; const char16_t* variant; bool reformed; };
  const Row rows[] = {
      {u"connaît", u"connait", true},
      {u"mû", u"mu", true},
      {u"traînâmes", u"trainâmes", true},
      {u"céderai", u"cèderai", true},
      {u"feuillette", u"feuillète", true},
      {u"épellerai", u"épèlerai", true},
      {u"crénelle", u"crènèle", true},
      {u"absous", u"absout", true},
      {u"surseoirai", u"sursoirai", true},
      {u"interpellons", u"interpelons", true},
      {u"pique-nique", u"piquenique", true},
      {u"paie", u"paye", false},
      {u"voulions", u"veuillions", false},
      {u"assieds", u"assois", false},
      {u"fiché", u"fichu", false},
      {u"aime", u"aime", false},
      {u"connaît", u"connaitre", false},
      {u"", u"", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IsReformedSpelling(row.traditional, row.variant), row.reformed)
        << ToUtf8(row.traditional) << " / " << ToUtf8(row.variant);
}

// A learner who types the reformed spelling is right, and the correction shows the traditional
// form first.
TEST(ReformedSpelling, QuizTakesTheReformedSpelling) {
  struct Row { const char16_t* verb; int tense; int person; const char16_t* typed; };
  const Row rows[] = {
      {u"céder", Future, je, u"cèderai"},
      {u"connaître", Conditional, nous, u"connaitrions"},
      {u"brûler", Present, il, u"brule"},
      {u"traîner", SimplePast, nous, u"trainâmes"},
      {u"coûter", ImperfectSubjunctive, il, u"coutât"},
      {u"entraîner", Imperative, imp_vous, u"entrainez"},
  };
  for (const Row& row : rows) {
    const std::u16string answer = Conjugate(row.verb, row.tense, row.person, true);
    const Judgement judgement = Judge(answer, row.typed);
    EXPECT_EQ(judgement.verdict, Verdict::Right) << ToUtf8(row.typed) << " for " << ToUtf8(answer);
    ASSERT_FALSE(judgement.accepted.empty());
    EXPECT_NE(judgement.accepted.front(), row.typed) << ToUtf8(answer);
  }
}

// Over the quiz's pool, every "?" variant is the reformed spelling of a form before it, so a
// table for people may name it so.
TEST(ReformedSpelling, EveryVariantOfThePoolIsAReformedSpelling) {
  for (std::u16string_view verb : VerbPool()) {
    for (int tense = Present; tense <= PastParticiple; ++tense) {
      for (int person = je; person <= ils; ++person) {
        const std::u16string answer = Conjugate(verb, tense, person, true);
        std::vector<std::u16string_view> before;
        for (std::u16string_view version : SplitVersions(answer)) {
          const std::u16string_view participle = version.substr(version.rfind(u' ') + 1);
          for (const MarkedForm& form : ReadForms(participle)) {
            if (form.mark == Mark::Variant) {
              bool found = false;
              for (std::u16string_view earlier : before)
                found = found || IsReformedSpelling(earlier, form.text);
              EXPECT_TRUE(found) << ToUtf8(verb) << ", tense " << tense << ": " << ToUtf8(answer);
            }
            before.push_back(form.text);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace verbatelle::test
