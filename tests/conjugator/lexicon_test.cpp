// The lexicon of verbs: which infinitives it knows, in either spelling, and which are
// pronominal only; how typed words are normalised and folded.
#include "conjugator/lexicon.h"

#include <gtest/gtest.h>

#include <string>

#include "conjugator/text.h"
#include "engine/conjugate.h"

namespace verbatelle {
namespace {

std::u16string Utf16(const char* text) {
  std::u16string out;
  EXPECT_TRUE(FromUtf8(text, out)) << text;
  return out;
}

TEST(Lexicon, SortedWithoutRepeatsAndLargeEnough) {
  const auto verbs = LexiconVerbs();
  ASSERT_GT(verbs.size(), 7000u);
  for (std::size_t i = 1; i < verbs.size(); ++i)
    ASSERT_LT(verbs[i - 1].infinitive, verbs[i].infinitive) << ToUtf8(verbs[i].infinitive);
}

TEST(Lexicon, KnownVerbsAndPronominalUse) {
  // clang-format off
  struct Row { const char* word; bool known; bool pronominalOnly; };
  const Row rows[] = {
      {"aimer", true, false},        {"être", true, false},          {"avoir", true, false},
      {"laver", true, false},        {"souvenir", true, true},       {"enfuir", true, true},
      {"repentir", true, true},      {"évanouir", true, true},       {"abstenir", true, true},
      {"entre-tuer", true, true},    {"écrire", true, false},        {"haïr", true, false},
      // The spelling of 1990: no circumflex on i and u; assoir.
      {"connaitre", true, false},    {"bruler", true, false},        {"entrainer", true, false},
      {"paraitre", true, false},     {"assoir", true, false},        {"sursoir", true, false},
      {"rassoir", true, false},      {"tirebouchonner", true, false}, {"dégoter", true, false},
      {"contrindiquer", true, false}, {"recéler", true, false},      {"arcbouter", true, false},
      {"connaître", true, false},    {"brûler", true, false},
      {"manjer", false, false},      {"xyz", false, false},          {"", false, false},
      {"Aimer", false, false},       {"ecrire", false, false},       {"soir", false, false},
      {"googler", false, false},     {"aimerr", false, false},
  };
  // clang-format on
  for (const Row& r : rows) {
    EXPECT_EQ(IsKnownVerb(Utf16(r.word)), r.known) << r.word;
    EXPECT_EQ(IsPronominalOnly(Utf16(r.word)), r.pronominalOnly) << r.word;
  }
  const LexiconVerb* connaitre = FindLexiconVerb(u"connaitre");
  ASSERT_NE(connaitre, nullptr);
  EXPECT_EQ(connaitre->infinitive, u"connaître");
  EXPECT_EQ(FindLexiconVerb(u"laver")->pronominal, PronominalUse::Possible);
  EXPECT_EQ(FindLexiconVerb(u"marcher")->pronominal, PronominalUse::No);
  EXPECT_EQ(FindLexiconVerb(u"souvenir")->auxiliary, LexiconAuxiliary::Etre);
  EXPECT_EQ(FindLexiconVerb(u"aimer")->auxiliary, LexiconAuxiliary::Avoir);
}

// Every verb of the lexicon written with î or û is found under its spelling of 1990, where the
// reform drops the circumflex ("jeûner" keeps it), as the engine reads it.
TEST(Lexicon, EveryCircumflexVerbUnderItsReformedSpelling) {
  for (const LexiconVerb& verb : LexiconVerbs()) {
    std::u16string reformed(verb.infinitive);
    for (char16_t& letter : reformed) {
      if (letter == u'î') letter = u'i';
      if (letter == u'û') letter = u'u';
    }
    if (reformed == verb.infinitive || verb.infinitive == u"jeûner") continue;
    const LexiconVerb* found = FindLexiconVerb(reformed);
    ASSERT_NE(found, nullptr) << ToUtf8(reformed);
    // gainer, affaiter: a verb of its own, found as itself.
    if (found->infinitive != reformed) {
      EXPECT_EQ(found->infinitive, verb.infinitive) << ToUtf8(reformed);
    }
  }
}

TEST(Lexicon, NormaliseAndFold) {
  // clang-format off
  struct Row { const char* input; const char* normalised; const char* folded; };
  const Row rows[] = {
      {"Aimer ", "aimer", "aimer"},
      {" \tÉCRIRE\n", "écrire", "ecrire"},
      {"ŒUVRER", "œuvrer", "oeuvrer"},
      {"Naître", "naître", "naitre"},
      {"  ", "", ""},
      {"Çà", "çà", "ca"},
      {"entr'aimer", "entr'aimer", "entr'aimer"},
  };
  // clang-format on
  for (const Row& r : rows) {
    EXPECT_EQ(ToUtf8(NormaliseVerbInput(Utf16(r.input))), r.normalised) << r.input;
    EXPECT_EQ(ToUtf8(FoldAccents(NormaliseVerbInput(Utf16(r.input)))), r.folded) << r.input;
  }
}

}  // namespace
}  // namespace verbatelle
