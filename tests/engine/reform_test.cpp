// The reformed spellings: each comes as a "?" variant after the traditional forms, where the
// reform puts it and nowhere else; a reformed infinitive conjugates as its traditional twin.
#include "engine/reform.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

using namespace Tense;

TEST(ReformedSpelling, CircumflexOfIAndUDropped) {
  // clang-format off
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
  // clang-format on
  ExpectTable(Imperfect, {{"gîter", il, usual, "gîtait/?gitait"}});
  ExpectTable(Imperative, {{"traîner", imp_tu, usual, "traîne/?traine"}});
  // The nous and vous of the passé simple keep their ending's circumflex, not the stem's.
  // clang-format off
  ExpectTable(SimplePast, {
      {"traîner", nous, usual, "traînâmes/?trainâmes"},
      {"brûler", nous, usual, "brûlâmes/?brulâmes"},
      {"brûler", je, usual, "brûlai/?brulai"},
      {"connaître", nous, usual, "connûmes"},
      {"venir", vous, usual, "vîntes"},
      {"croître", je, usual, "crûs"},
      {"croître", ils, usual, "crûrent"},
  });
  // clang-format on
  // So does the il of the imparfait du subjonctif.
  // clang-format off
  ExpectTable(ImperfectSubjunctive, {
      {"brûler", il, usual, "brûlât/?brulât"},
      {"brûler", je, usual, "brûlasse/?brulasse"},
      {"naître", il, usual, "naquît"},
      {"connaître", il, usual, "connût"},
      {"croître", je, usual, "crûsse"},
  });
  // clang-format on
  // dû keeps it apart from du, crû apart from cru; recrû does not.
  // clang-format off
  ExpectTable(PastParticiple, {
      {"brûler", je, usual, "brûlé/?brulé"},
      {"recroître", je, usual, "recrû/?recru"},
      {"mouvoir", je, usual, "mû/?mu"},
      {"devoir", je, usual, "dû"},
      {"redevoir", je, usual, "redû"},
      {"croître", je, usual, "crû"},
      {"accroître", je, usual, "accru"},
  });
  // clang-format on
  // The compound tenses take the participle's answer whole.
  // clang-format off
  ExpectTable(PresentPerfect, {
      {"brûler", il, usual, "a brûlé/?brulé"},
      {"devoir", je, usual, "ai dû"},
  });
  // clang-format on
}

// é + consonants + er: the futur and the conditionnel take è as the présent does (je cède).
TEST(ReformedSpelling, GraveAccentInFutureOfVerbsInEConsonantEr) {
  // clang-format off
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
  // clang-format on
  ExpectTable(Present, {{"céder", nous, usual, "cédons"}});
  ExpectTable(Imperfect, {{"céder", je, usual, "cédais"}});
  ExpectTable(FuturePerfect, {{"céder", je, usual, "aurai cédé"}});
}

// The -eler and -eter verbs that double the consonant offer è, but for "appeler", "jeter" and
// the verbs made on them.
TEST(ReformedSpelling, GraveAccentInVerbsInElerAndEter) {
  // clang-format off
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
  // clang-format on
}

TEST(ReformedSpelling, WordsRespelledOneByOne) {
  // clang-format off
  ExpectTable(PastParticiple, {
      {"absoudre", je, usual, "absous/?absout"},
      {"dissoudre", je, usual, "dissous/?dissout"},
      {"redissoudre", je, usual, "redissous/?redissout"},
      {"dessiller", je, usual, "dessillé/?décillé"},
      {"boursoufler", je, usual, "boursouflé/?boursoufflé"},
      {"interpeller", je, usual, "interpellé/?interpelé"},
      {"tire-bouchonner", je, usual, "tire-bouchonné/?tirebouchonné"},
  });
  // clang-format on
  ExpectTable(PresentPerfect, {{"dissoudre", je, usual, "ai dissous/?dissout"}});
  // clang-format off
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
  // clang-format on
  ExpectTable(Imperfect, {{"persifler", je, usual, "persiflais/?persifflais"}});
  // clang-format off
  ExpectTable(Future, {
      {"surseoir", je, usual, "surseoirai/?sursoirai"},
      {"interpeller", il, usual, "interpellera"},
      {"arguer", nous, usual, "arguerons/?argüerons"},
  });
  // clang-format on
  ExpectTable(Conditional, {{"surseoir", il, usual, "surseoirait/?sursoirait"}});
}

// Whole verbs respelled: every form of the traditional verb gains its reformed spelling.
TEST(ReformedSpelling, WholeVerbsRespelled) {
  // clang-format off
  ExpectTable(Present, {
      // -otter made with the suffix: one t; made on a noun in -otte: two, alone.
      {"dégotter", il, usual, "dégotte/?dégote"},
      {"frisotter", nous, usual, "frisottons/?frisotons"},
      {"garrotter", ils, usual, "garrottent/?garrotent"},
      {"botter", il, usual, "botte"},
      {"marcotter", il, usual, "marcotte"},
      // Compounds welded; the e of contre and entre elided before a vowel.
      {"arc-bouter", il, usual, "arc-boute/?arcboute"},
      {"contre-indiquer", il, usual, "contre-indique/?contrindique"},
      {"contre-plaquer", je, usual, "contre-plaque/?contreplaque"},
      {"entre-déchirer", ils, usual, "entre-déchirent/?entredéchirent"},
      {"entre-égorger", ils, usual, "entre-égorgent/?entrégorgent"},
      {"bla-blater", il, usual, "bla-blate/?blablate"},
      {"sous-estimer", il, usual, "sous-estime"},
      // The diaeresis on the u that is heard.
      {"désambiguïser", je, usual, "désambiguïse/?désambigüise"},
      // é where the next syllable is sounded: nous recélons, but il recèle as before.
      {"receler", nous, usual, "recelons/?recélons"},
      {"receler", il, usual, "recèle"},
      {"receper", vous, usual, "recepez/?recépez"},
      {"assener", nous, usual, "assenons/?assénons"},
  });
  // clang-format on
  ExpectTable(Imperfect, {{"assener", il, usual, "assenait/?assénait"}});
  // clang-format off
  ExpectTable(Future, {
      {"receler", je, usual, "recèlerai"},
      {"grelotter", il, usual, "grelottera/?grelotera"},
  });
  ExpectTable(PastParticiple, {
      {"assener", je, usual, "assené/?asséné"},
      {"contre-attaquer", je, usual, "contre-attaqué/?contrattaqué"},
  });
  // clang-format on
  ExpectTable(PresentPerfect, {{"arc-bouter", il, usual, "a arc-bouté/?arcbouté"}});
}

// A "?" variant is a real spelling. The u of gu is heard before a consonant (dé-gus-ter,
// ré-gu-ler): the é is not before a mute e and stays in the futur. "créneler" has one reformed
// series: crènelons, crènelé where the next e is mute; crénèle, crénèlerai where it is not.
TEST(ReformedSpelling, VariantsAreRealSpellings) {
  // clang-format off
  ExpectTable(Future, {
      {"déguster", je, usual, "dégusterai"},
      {"réguler", je, usual, "régulerai"},
      {"déréguler", je, usual, "dérégulerai"},
      {"autoréguler", je, usual, "autorégulerai"},
      {"léguer", je, usual, "léguerai/?lèguerai"},
      {"disséquer", il, usual, "disséquera/?dissèquera"},
      {"créneler", je, usual, "crénellerai/?crénèlerai"},
  });
  // clang-format on
  ExpectTable(Conditional, {{"réguler", il, usual, "régulerait"}});
  // clang-format off
  ExpectTable(Present, {
      {"créneler", je, usual, "crénelle/?crénèle"},
      {"créneler", nous, usual, "crénelons/?crènelons"},
  });
  // clang-format on
  ExpectTable(Imperfect, {{"créneler", il, usual, "crénelait/?crènelait"}});
  ExpectTable(PastParticiple, {{"créneler", je, usual, "crénelé/?crènelé"}});
}

// A verb asked in its reformed spelling gives the forms of its traditional twin, the reformed
// spelling first and the traditional one as the "?" variant.
TEST(ReformedSpelling, ReformedInfinitiveComesFirstInItsOwnSpelling) {
  // clang-format off
  ExpectTable(Present, {
      {"tirebouchonner", je, usual, "tirebouchonne/?tire-bouchonne"},
      {"connaitre", il, usual, "connait/?connaît"},
      {"greloter", je, usual, "grelote/?grelotte"},
      {"contrindiquer", il, usual, "contrindique/?contre-indique"},
      {"désambigüiser", je, usual, "désambigüise/?désambiguïse"},
      {"recéler", nous, usual, "recélons/?recelons"},
      {"crèneler", nous, usual, "crènelons/?crénelons"},
      {"bruler", je, usual, "brule/?brûle"},
      // Forms the reform leaves alone stay alone.
      {"connaitre", je, usual, "connais"},
      {"croitre", il, usual, "croît"},
      // "interpeler" is "interpeller", conjugated like "appeler", never like "peler".
      {"interpeler", il, usual, "interpelle"},
      {"interpeler", nous, usual, "interpelons/?interpellons"},
      // -seoir written -soir: the forms of surseoir and rasseoir, not of a verb in -oir.
      {"sursoir", nous, usual, "sursoyons"},
      {"rassoir", nous, usual, "rasseyons/rassoyons"},
  });
  // clang-format on
  ExpectTable(Future, {{"sursoir", je, usual, "sursoirai/?surseoirai"}});
  // clang-format off
  ExpectTable(PastParticiple, {
      {"sursoir", je, usual, "sursis"},
      {"rassoir", je, usual, "rassis"},
      {"tirebouchonner", je, usual, "tirebouchonné/?tire-bouchonné"},
  });
  ExpectTable(PresentPerfect, {
      {"sursoir", je, usual, "ai sursis"},
      {"rassoir", je, usual, "ai rassis"},
      {"tirebouchonner", je, usual, "ai tirebouchonné/?tire-bouchonné"},
  });
  // clang-format on
}

// Every request of a reformed infinitive accepts the very forms of its twin.
TEST(ReformedSpelling, ReformedInfinitiveAcceptsItsTwinsForms) {
  // clang-format off
  struct Twin { const char16_t* reformed; const char16_t* traditional; };
  const Twin twins[] = {
      {u"connaitre", u"connaître"},   {u"reconnaitre", u"reconnaître"},
      {u"paraitre", u"paraître"},     {u"apparaitre", u"apparaître"},
      {u"naitre", u"naître"},         {u"croitre", u"croître"},
      {u"accroitre", u"accroître"},   {u"bruler", u"brûler"},
      {u"couter", u"coûter"},         {u"gouter", u"goûter"},
      {u"entrainer", u"entraîner"},   {u"trainer", u"traîner"},
      {u"maitriser", u"maîtriser"},   {u"murir", u"mûrir"},
      {u"cloitrer", u"cloîtrer"},     {u"aouter", u"aoûter"},
      {u"argüer", u"arguer"},         {u"règlementer", u"réglementer"},
      {u"crèneler", u"créneler"},     {u"persiffler", u"persifler"},
      {u"déciller", u"dessiller"},    {u"boursouffler", u"boursoufler"},
      {u"greloter", u"grelotter"},    {u"dégoter", u"dégotter"},
      {u"piqueniquer", u"pique-niquer"}, {u"contrattaquer", u"contre-attaquer"},
      {u"arcbouter", u"arc-bouter"},  {u"entretuer", u"entre-tuer"},
      {u"désambigüiser", u"désambiguïser"}, {u"recéler", u"receler"},
      {u"interpeler", u"interpeller"}, {u"sursoir", u"surseoir"},
      {u"rassoir", u"rasseoir"},      {u"assoir", u"asseoir"},
  };
  // clang-format on
  auto sorted = [](std::vector<std::u16string> forms) {
    std::sort(forms.begin(), forms.end());
    return forms;
  };
  for (const Twin& twin : twins) {
    EXPECT_EQ(TraditionalInfinitive(twin.reformed), twin.traditional) << ToUtf8(twin.reformed);
    for (int tense = Present; tense <= PastParticiple; ++tense)
      for (int person = je; person <= ils; ++person) {
        const std::u16string reformed = Conjugate(twin.reformed, tense, person, true);
        const std::u16string traditional = Conjugate(twin.traditional, tense, person, true);
        if (IsBuiltOnAuxiliary(tense)) {
          EXPECT_EQ(reformed.empty(), traditional.empty());
          continue;
        }
        EXPECT_EQ(sorted(AcceptedForms(reformed)), sorted(AcceptedForms(traditional)))
            << ToUtf8(twin.reformed) << ", tense " << tense << ", person " << person;
      }
  }
  // Neither a traditional spelling, nor a word the reform did not touch, nor a reformed spelling
  // that is a verb of its own (gainer, asséner) is read otherwise.
  for (const char16_t* verb : {u"connaître", u"jeûner", u"jeuner", u"aimer", u"couver", u"gainer",
                               u"asséner", u"recéper", u"botter", u""}) {
    EXPECT_EQ(TraditionalInfinitive(verb), verb) << ToUtf8(verb);
  }
}

TEST(ReformedSpelling, PassOverAnAnswer) {
  struct Row {
    const char16_t* verb;
    int tense;
    int person;
    const char16_t* answer;
    const char16_t* expected;
  };
  // clang-format off
  const Row rows[] = {
      {u"traîner", Present, je, u"", u""},
      {u"aimer", Present, je, u"aime", u"aime"},
      {u"traîner", Present, je, u"traîne/?traine", u"traîne/?traine"},
      // Each form gains its own, in order; a rare form's stays rare.
      {u"traîner", Present, je, u"traîne/!traînasse", u"traîne/!traînasse/?traine/!trainasse"},
      {u"traîner", Present, je, u"?traine/traîne", u"?traine/traîne"},
  };
  // clang-format on
  for (const Row& row : rows) {
    std::u16string answer = row.answer;
    AddReformedSpellings(row.verb, row.tense, row.person, answer);
    EXPECT_EQ(answer, row.expected) << ToUtf8(row.verb) << " " << ToUtf8(row.answer);
  }
}

TEST(ReformedSpelling, TellsAReformedVariantFromAnyOther) {
  // clang-format off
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
  // clang-format on
  for (const Row& row : rows)
    EXPECT_EQ(IsReformedSpelling(row.traditional, row.variant), row.reformed)
        << ToUtf8(row.traditional) << " / " << ToUtf8(row.variant);
}

}  // namespace
}  // namespace verbatelle::test
