// The engine's vocabulary and entry: names, classification, endings, alternations, filter.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/endings.h"
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

std::string U8(std::u16string_view text) { return ToUtf8(text); }
std::u16string U16(const char* text) {
  std::u16string out;
  FromUtf8(text, out);
  return out;
}

TEST(Names, TensesAsTheLearnerReadsThem) {
  EXPECT_EQ(U8(TenseName(0)), "Présent de l'indicatif");
  EXPECT_EQ(U8(TenseName(3)), "Plus-que-parfait de l'indicatif");
  EXPECT_EQ(U8(TenseName(12)), "Conditionnel présent");
  EXPECT_EQ(U8(TenseName(13)), "Conditionnel passé");  // two n, like code 12
  EXPECT_EQ(U8(TenseName(14)), "Impératif présent");
  EXPECT_EQ(U8(TenseName(21)), "Gérondif passé");
  EXPECT_EQ(U8(TenseName(22)), "");
  EXPECT_EQ(U8(TenseName(-1)), "");
  EXPECT_EQ(U8(TenseName(INT_MIN)), "");
}

TEST(Names, PersonsAndPronounsIncludingTheImperativesThree) {
  EXPECT_EQ(U8(PersonName(0, 0)), "Première personne du singulier");
  EXPECT_EQ(U8(PersonName(5, 13)), "Troisième personne du pluriel");
  EXPECT_EQ(U8(PersonName(2, 14)), "Deuxième personne du pluriel");
  EXPECT_EQ(U8(PersonName(0, 15)), "Deuxième personne du singulier");
  EXPECT_EQ(U8(PersonPronoun(2, 14)), "vous");
  EXPECT_EQ(U8(PersonPronoun(1, 14)), "nous");
  EXPECT_EQ(U8(PersonPronoun(3, 14)), "");
  EXPECT_EQ(U8(PersonPronoun(4, -5)), "vous");  // a negative tense reads like 0 to 13
  EXPECT_EQ(U8(PersonName(0, 18)), "");
  EXPECT_EQ(U8(PersonName(6, 0)), "");
  EXPECT_EQ(U8(PersonPronoun(INT_MIN, 0)), "");
}

TEST(Classification, VerbGroup) {
  // clang-format off
  struct Row { const char* verb; bool sense; int group; };
  const Row rows[] = {
      {"aimer", true, 1},       {"aller", true, 3},      {"finir", true, 2},
      {"haïr", true, 2},        {"prendre", true, 3},    {"voir", true, 3},
      {"ressortir", true, 3},   {"ressortir", false, 2}, {"sortir", false, 3},
      {"assaillir", true, 3},   {"assaillir", false, 2}, {"défaillir", false, 3},
      {"répartir", true, 2},    {"repartir", true, 3},   {"asservir", true, 2},
      {"desservir", true, 3},   {"maintenir", true, 3},  {"accueillir", true, 3},
      {"enfuir", true, 3},      {"ouvrir", true, 3},     {"tressaillir", true, 3},
      // impartissons, assortissons, amuïssons: these go like "finir".
      {"impartir", true, 2},    {"assortir", true, 2},   {"réassortir", true, 2},
      {"amuïr", true, 2},       {"", true, 3},           {"ir", true, 2},
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(VerbGroup(U16(r.verb), r.sense), r.group)
        << r.verb << (r.sense ? "" : ", second sense");
}

TEST(Classification, ImpersonalVowelCompound) {
  EXPECT_TRUE(IsImpersonal(u"bruire"));
  EXPECT_TRUE(IsImpersonal(u"concerner"));
  EXPECT_TRUE(IsImpersonal(u"grêler"));
  EXPECT_FALSE(IsImpersonal(u"Neiger"));
  EXPECT_FALSE(IsImpersonal(u""));
  EXPECT_FALSE(IsImpersonal(u"neige"));
  // Impersonal in one sense only, fully conjugated in the other: je flotte, nous glaçons.
  EXPECT_FALSE(IsImpersonal(u"flotter"));
  EXPECT_FALSE(IsImpersonal(u"glacer"));

  for (char16_t c : std::u16string(u"aeiouàâäèéêëîïôöùûü")) EXPECT_TRUE(IsVowel(c)) << U8({&c, 1});
  for (char16_t c : std::u16string(u"yAEÉçñœ\u0100\u0000")) EXPECT_FALSE(IsVowel(c)) << int(c);

  for (int t : {1, 3, 5, 7, 9, 11, 13}) EXPECT_TRUE(IsCompoundTense(t)) << t;
  for (int t : {-1, 0, 2, 14, 15, 17, 19, INT_MAX}) EXPECT_FALSE(IsCompoundTense(t)) << t;

  for (const char* verb : {"fleurir", "ressortir", "saillir", "assaillir", "tressaillir"})
    EXPECT_TRUE(HasSecondSense(U16(verb))) << verb;
  for (const char* verb : {"sortir", "finir", "défaillir", "fleurer", ""})
    EXPECT_FALSE(HasSecondSense(U16(verb))) << verb;
}

// What each code is: how many persons, whether it gives forms, and how it is built. The
// impératif passé is built on the auxiliary although IsCompoundTense leaves it out.
TEST(Classification, TenseKinds) {
  // clang-format off
  struct Row { int tense; int persons; bool simple; bool participle; bool onAuxiliary; };
  const Row rows[] = {
      {INT_MIN, 0, false, false, false},
      {-1, 0, false, false, false},
      {Tense::Present,           6, true,  false, false},
      {Tense::PresentPerfect,    6, false, false, true},
      {Tense::Conditional,       6, true,  false, false},
      {Tense::PastConditional,   6, false, false, true},
      {Tense::Imperative,        3, true,  false, false},
      {Tense::PastImperative,    3, false, false, true},
      {Tense::Infinitive,        0, false, false, false},
      {Tense::PastInfinitive,    0, false, false, false},
      {Tense::PresentParticiple, 1, false, true,  false},
      {Tense::PastParticiple,    1, false, true,  false},
      {Tense::Gerund,            0, false, false, false},
      {Tense::PastGerund,        0, false, false, false},
      {22, 0, false, false, false},
      {INT_MAX, 0, false, false, false},
  };
  // clang-format on
  for (const Row& r : rows) {
    EXPECT_EQ(PersonCount(r.tense), r.persons) << r.tense;
    EXPECT_EQ(HasForms(r.tense), r.persons > 0) << r.tense;
    EXPECT_EQ(IsSimpleTense(r.tense), r.simple) << r.tense;
    EXPECT_EQ(IsParticiple(r.tense), r.participle) << r.tense;
    EXPECT_EQ(IsBuiltOnAuxiliary(r.tense), r.onAuxiliary) << r.tense;
    EXPECT_EQ(PersonInRange(r.tense, 0), r.persons > 0) << r.tense;
    EXPECT_EQ(PersonInRange(r.tense, r.persons - 1), r.persons > 0) << r.tense;
    // The participles take any person code; the other tenses none outside their count.
    EXPECT_EQ(PersonInRange(r.tense, r.persons), r.participle) << r.tense;
    EXPECT_EQ(PersonInRange(r.tense, -1), r.participle) << r.tense;
  }
  for (int tense = -1; tense <= Tense::Last + 1; ++tense) {
    EXPECT_EQ(IsImperative(tense), tense == Tense::Imperative || tense == Tense::PastImperative);
    EXPECT_EQ(IsSubjunctive(tense),
              tense >= Tense::Subjunctive && tense <= Tense::PluperfectSubjunctive)
        << tense;
  }
  EXPECT_EQ(PersonOfImperative(0), Person::Tu);
  EXPECT_EQ(PersonOfImperative(1), Person::Nous);
  EXPECT_EQ(PersonOfImperative(2), Person::Vous);
  for (int person : {-1, 3, INT_MIN, INT_MAX}) EXPECT_EQ(PersonOfImperative(person), -1) << person;
}

TEST(Endings, EachRoutineAndItsOutOfRangePerson) {
  EXPECT_EQ(U8(AddPresentEnding(u"aim", 0, 1)), "aime");
  EXPECT_EQ(U8(AddPresentEnding(u"fini", 3, 2)), "finissons");
  EXPECT_EQ(U8(AddPresentEnding(u"dor", 2, 3)), "dort");
  EXPECT_EQ(U8(AddPresentEnding(u"aim", 6, 1)), "aim");
  EXPECT_EQ(U8(AddPresentEnding(u"aim", 0, 4)), "aim");
  EXPECT_EQ(U8(AddFutureEnding(u"aimer", 0, 6)), "aimerai");
  EXPECT_EQ(U8(AddFutureEnding(u"aimer", 0, 12)), "aimerais");
  EXPECT_EQ(U8(AddFutureEnding(u"aimer", 5, 12)), "aimeraient");
  EXPECT_EQ(U8(AddFutureEnding(u"aimer", 5, 13)), "aimeront");
  EXPECT_EQ(U8(AddSimplePastEnding(u"aim", u'a', 0)), "aimai");
  EXPECT_EQ(U8(AddSimplePastEnding(u"aim", u'a', 2)), "aima");  // il aima, not *aimat
  EXPECT_EQ(U8(AddSimplePastEnding(u"aim", u'a', 3)), "aimâmes");
  EXPECT_EQ(U8(AddSimplePastEnding(u"aim", u'a', 5)), "aimèrent");
  EXPECT_EQ(U8(AddSimplePastEnding(u"fin", u'i', 2)), "finit");
  EXPECT_EQ(U8(AddSimplePastEnding(u"fin", u'i', 4)), "finîtes");
  EXPECT_EQ(U8(AddSimplePastEnding(u"cr", u'û', 3)), "crûmes");
  EXPECT_EQ(U8(AddImperfectSubjunctiveEnding(u"aim", u'a', 2)), "aimât");
  EXPECT_EQ(U8(AddImperfectSubjunctiveEnding(u"fin", u'i', 3)), "finissions");
  EXPECT_EQ(U8(AddImperfectSubjunctiveEnding(u"voul", u'u', 2)), "voulût");
  EXPECT_EQ(U8(AddSubjunctiveEnding(u"aim", 3)), "aimions");
  EXPECT_EQ(U8(AddSubjunctiveEnding(u"aim", -1)), "aim");
  EXPECT_EQ(Circumflex(u'û'), u'û');
  EXPECT_EQ(Circumflex(u'o'), u'o');
  EXPECT_EQ(Circumflex(u'e'), u'ê');
}

// Each row: the infinitive, the working stem it starts from, the stem after the alternation.
struct Alternation {
  const char* verb;
  const char* stem;
  const char* expected;
};

TEST(Alternations, GraveBeforeConsonant) {
  // clang-format off
  const Alternation presentRows[] = {
      {"lever", "lev", "lèv"},     {"céder", "céd", "cèd"},       {"créer", "cré", "cré"},
      {"vexer", "vex", "vex"},     {"annexer", "annex", "annex"}, {"grasseyer", "grassey", "grassey"},
      {"briefer", "brief", "brief"}, {"interviewer", "interview", "interview"},
      // A double e is one sound: speede, squeeze, geeke.
      {"speeder", "speed", "speed"}, {"squeezer", "squeez", "squeez"}, {"geeker", "geek", "geek"},
      {"oser", "os", "os"},        {"er", "", ""},                {"", "", ""},
  };
  // clang-format on
  for (const Alternation& r : presentRows) {
    std::u16string stem = U16(r.stem);
    GraveBeforeConsonant(stem, U16(r.verb), true);
    EXPECT_EQ(U8(stem), r.expected) << r.verb;
  }
  // The futur works on the infinitive and leaves é alone: lèver, but céder.
  std::u16string lever = u"lever", ceder = u"céder";
  GraveBeforeConsonant(lever, u"lever", false);
  GraveBeforeConsonant(ceder, u"céder", false);
  EXPECT_EQ(U8(lever), "lèver");
  EXPECT_EQ(U8(ceder), "céder");
}

TEST(Alternations, GraveBeforeCluster) {
  // clang-format off
  const Alternation rows[] = {
      {"sevrer", "sevr", "sèvr"},       {"célébrer", "célébr", "célèbr"},
      {"régler", "régl", "règl"},       {"pénétrer", "pénétr", "pénètr"},
      {"sécher", "séch", "sèch"},       {"régner", "régn", "règn"},
      {"léguer", "légu", "lègu"},       {"disséquer", "disséqu", "dissèqu"},
      // No open syllable before these clusters: pense, tente, accepte, respecte.
      {"penser", "pens", "pens"},       {"tenter", "tent", "tent"},
      {"accepter", "accept", "accept"}, {"respecter", "respect", "respect"},
      {"inventer", "invent", "invent"}, {"présenter", "présent", "présent"},
      {"tester", "test", "test"},       {"cesser", "cess", "cess"},
      {"agencer", "agenc", "agenc"},    {"créer", "cré", "cré"},
      {"oser", "os", "os"},
      // n before r closes the syllable: dégenre, as in genre.
      {"dégenrer", "dégenr", "dégenr"},
  };
  // clang-format on
  for (const Alternation& r : rows) {
    std::u16string stem = U16(r.stem);
    GraveBeforeCluster(stem, U16(r.verb));
    EXPECT_EQ(U8(stem), r.expected) << r.verb;
  }
}

TEST(Alternations, DoubledConsonantVerbs) {
  EXPECT_TRUE(DoublesTheT(u"jeter"));
  EXPECT_TRUE(DoublesTheT(u"feuilleter"));
  EXPECT_FALSE(DoublesTheT(u"acheter"));
  EXPECT_FALSE(DoublesTheT(U16("préacheter")));
  EXPECT_TRUE(DoublesTheL(u"appeler"));
  EXPECT_TRUE(DoublesTheL(U16("épeler")));
  EXPECT_FALSE(DoublesTheL(U16("démanteler")));
  EXPECT_FALSE(DoublesTheL(U16("décongeler")));
  EXPECT_FALSE(DoublesTheL(u"regeler"));
  EXPECT_FALSE(DoublesTheL(u"remodeler"));
  EXPECT_FALSE(DoublesTheL(u"remarteler"));
  EXPECT_FALSE(DoublesTheL(u"aciseler"));
  EXPECT_FALSE(DoublesTheL(u"peler"));
}

// The filter and the impersonal rule, seen through Conjugate.
struct Request {
  const char* verb;
  int tense;
  int person;
  bool empty;
};

TEST(Entry, DefectiveAndImpersonalVerbs) {
  // clang-format off
  const Request rows[] = {
      {"extraire", 4, je, true},     {"abstraire", 10, nous, true},  {"extraire", 0, je, false},
      {"advenir", 0, je, true},      {"advenir", 0, il, false},      {"concerner", 0, ils, false},
      {"neiger", 0, je, true},       {"neiger", 0, il, false},       {"pleuvoir", 0, ils, false},
      {"déclore", 0, il, true},      {"stupéfaire", 0, il, false},   {"stupéfaire", 0, je, true},
      {"stupéfaire", 4, il, true},   {"stupéfaire", 1, ils, false},   {"titre", 0, je, true},         {"chaloir", 2, il, true},
      {"apparoir", 0, il, false},    {"apparoir", 2, il, true},      {"sourdre", 0, il, false},
      {"sourdre", 6, il, true},      {"falloir", 0, il, false},      {"falloir", 0, nous, true},
      {"urger", 0, ils, false},      {"urger", 0, tu, true},         {"raire", 0, il, false},
      {"raire", 0, je, true},        {"impartir", 0, je, false},     {"huir", 0, il, false},
      {"frire", 0, je, false},       {"résulter", 0, tu, true},
      {"comparoir", 0, il, true},    {"comparoir", 18, je, false},
      // "ravoir" lives only in the infinitive: ravoir is not r + voir ("ravir" gives ravit).
      {"ravoir", 0, il, true},       {"ravoir", 19, je, true},
      // Old infinitives with no other form: faire assavoir, armes à enquerre.
      {"assavoir", 0, il, true},     {"assavoir", 14, 0, true},      {"enquerre", 0, nous, true},
      // "souloir" lives only in the imparfait: il soulait.
      {"souloir", 2, il, false},     {"souloir", 0, il, true},       {"souloir", 8, je, true},
      // "refoutre" and "contrefoutre" lack the passé simple as "foutre" does.
      {"refoutre", 4, il, true},     {"contrefoutre", 10, il, true}, {"refoutre", 0, il, false},
      // The impersonal verbs answer for il alone, with no impératif; "advenir" neither.
      {"neiger", 14, 0, true},       {"neiger", 15, 2, true},        {"advenir", 15, 2, true},
      // Things, one or several: ces mesures vous concernent, les malheurs qui s'ensuivirent, les
      // braises grésillent.
      {"concerner", 0, tu, true},    {"ensuivre", 4, ils, false},    {"ensuivre", 0, nous, true},
      {"grésiller", 0, ils, false},  {"grésiller", 2, ils, false},   {"grésiller", 0, je, true},
      {"flotter", 0, je, false},     {"glacer", 0, nous, false},
      // A participle whatever the person code: concernant, incombant.
      {"concerner", 18, je, false},  {"incomber", 18, je, false},
      // "reclure" lives in its participle and compound tenses: reclus, on l'a reclus.
      {"reclure", 19, je, false},    {"reclure", 1, il, false},      {"reclure", 0, il, true},
      // "issir" lives only in its participle and compound tenses: issu, il est issu.
      {"issir", 0, nous, true},      {"issir", 19, je, false},       {"issir", 1, il, false},
  };
  // clang-format on
  for (const Request& r : rows)
    EXPECT_EQ(ConjugateUtf8(r.verb, r.tense, r.person, true).empty(), r.empty)
        << r.verb << ", tense " << r.tense << ", person " << r.person;
  for (int tense = -2; tense <= 23; ++tense)
    for (int person = -1; person <= 6; ++person)
      // "bienvenir" too lives only in the infinitive: no "je bienviens", no "bienvenu".
      for (const char* verb : {"ester", "quérir", "courre", "accroire", "bienvenir"})
        EXPECT_EQ(ConjugateUtf8(verb, tense, person, true), "")
            << verb << " " << tense << " " << person;
}

TEST(Entry, AssoirIsAsseoir) {
  for (int tense = Tense::Present; tense <= Tense::PastParticiple; ++tense)
    for (int person = 0; person <= 5; ++person)
      for (bool sense : {true, false})
        EXPECT_EQ(Conjugate(u"assoir", tense, person, sense),
                  Conjugate(u"asseoir", tense, person, sense))
            << tense << " " << person;
  EXPECT_EQ(ConjugateUtf8("assoir", 0, vous, true), "asseyez/assoyez");
}

TEST(Entry, NoFormOutsideTheTensesAndPersons) {
  for (int tense : {16, 17, 20, 21, 22, -1, 100, INT_MIN, INT_MAX})
    EXPECT_EQ(ConjugateUtf8("aimer", tense, 0, true), "") << tense;
  // A person outside the tense's range gives nothing, never a bare stem.
  for (int tense : {0, 2, 4, 6, 8, 10, 12, 1, 13})
    for (int person : {-1, 6, INT_MIN, INT_MAX})
      EXPECT_EQ(ConjugateUtf8("aimer", tense, person, true), "") << tense << " " << person;
  for (int tense : {14, 15})
    for (int person : {-1, 3, 5})
      EXPECT_EQ(ConjugateUtf8("aimer", tense, person, true), "") << tense << " " << person;
}

// Infinitives too short to hold the stems the rules cut off, or made of no French letters, get
// an answer (often empty), never a crash.
TEST(Entry, OddInfinitivesNeverBreakTheEngine) {
  // clang-format off
  const std::u16string odd[] = {u"",     u"r",    u"er",   u"cer",  u"ger",  u"ir",
                                u"ïr",   u"re",   u"dre",  u"tre",  u"oir",  u"voir",
                                u"ître", u"e",    u"x",    u"ayer", u"eter", u"\u00e9",
                                u"AIMER", u"\u4e2d\u6587", u"\xD800",
                                std::u16string(10000, u'a') + u"er"};
  // clang-format on
  for (const std::u16string& verb : odd)
    for (int tense = -1; tense <= 22; ++tense)
      for (int person = -1; person <= 6; ++person)
        for (bool sense : {true, false}) (void)Conjugate(verb, tense, person, sense);
  EXPECT_EQ(ConjugateUtf8("\xff\xfe", 0, 0, true), "");  // invalid UTF-8 is no verb
}

// The lists of tenses: the simple ones in code order; every tense with forms, once each, in the
// order a grammar's table reads them (the conditionnel before the subjonctif).
TEST(Names, ListsOfTenses) {
  std::vector<int> simple;
  for (int tense = Tense::Present; tense <= Tense::Last; ++tense)
    if (IsSimpleTense(tense)) simple.push_back(tense);
  EXPECT_EQ(std::vector<int>(SimpleTenses.begin(), SimpleTenses.end()), simple);
  std::vector<int> table(TableTenses.begin(), TableTenses.end());
  std::sort(table.begin(), table.end());
  std::vector<int> withForms;
  for (int tense = Tense::Present; tense <= Tense::Last; ++tense)
    if (HasForms(tense)) withForms.push_back(tense);
  EXPECT_EQ(table, withForms);
  EXPECT_EQ(TableTenses[8], Tense::Conditional);
  EXPECT_EQ(TableTenses[10], Tense::Subjunctive);
  for (std::size_t i = 0; i + 1 < TableTenses.size(); ++i) {
    if (IsSimpleTense(TableTenses[i])) {
      EXPECT_EQ(TableTenses[i + 1], TableTenses[i] + 1);
    }
  }
}

TEST(Names, InSentence) {
  EXPECT_EQ(ToUtf8(InSentence(TenseName(Tense::Future))), "futur simple");
  EXPECT_EQ(ToUtf8(InSentence(TenseName(Tense::Imperfect))), "imparfait de l'indicatif");
  EXPECT_EQ(ToUtf8(InSentence(PersonName(0, Tense::Present))), "première personne du singulier");
  EXPECT_EQ(ToUtf8(InSentence(u"")), "");
  EXPECT_EQ(ToUtf8(InSentence(u"Éa")), "Éa");  // no name starts so; left alone
}

TEST(Utf8, RoundTripAndRejection) {
  std::u16string text;
  ASSERT_TRUE(FromUtf8("naître, ouïr, œ, 中, \xF0\x9F\x98\x80", text));
  EXPECT_EQ(ToUtf8(text), "naître, ouïr, œ, 中, \xF0\x9F\x98\x80");
  for (const char* bad :
       {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82"})
    EXPECT_FALSE(FromUtf8(bad, text)) << bad;
  // A lone surrogate has no UTF-8 spelling: U+FFFD, in ToUtf8 and in the encoder behind it.
  // clang-format off
  EXPECT_EQ(ToUtf8(u"a\xD800" u"b"), "a\xEF\xBF\xBD" "b");
  // clang-format on
  char buffer[3 * 4];
  const std::u16string_view pair = u"é\xD83D\xDE00";
  EXPECT_EQ(std::string(buffer, WriteUtf8(pair, buffer)), "é\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace verbatelle::test
