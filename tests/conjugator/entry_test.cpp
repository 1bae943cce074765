// Verbs as people ask for them: with their pronoun, capitals or forgotten accents; the verbs
// without a pronominal use; the nearest verbs a search box offers while someone types.
#include "conjugator/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

std::u16string Utf16(const char* text) {
  std::u16string converted;
  EXPECT_TRUE(FromUtf8(text, converted)) << text;
  return converted;
}

std::vector<std::string> Utf8(const std::vector<std::u16string>& words) {
  std::vector<std::string> converted;
  for (const std::u16string& word : words) converted.push_back(ToUtf8(word));
  return converted;
}

TEST(Entry, LooksUpAVerbAsADictionaryWritesIt) {
  struct Row {
    const char* typed;
    LookUpResult result;
    const char* infinitive;
    bool pronominal, withEn;
    const char* name;
  };
  using enum LookUpResult;
  const Row rows[] = {
      {"aimer", Found, "aimer", false, false, "aimer"},
      {" Aimer ", Found, "aimer", false, false, "aimer"},
      {"se taire", Found, "taire", true, false, "se taire"},
      {"s'asseoir", Found, "asseoir", true, false, "s'asseoir"},
      {"s’asseoir", Found, "asseoir", true, false, "s'asseoir"},
      {"Se  Lever", Found, "lever", true, false, "se lever"},
      {"s'en aller", Found, "aller", true, true, "s'en aller"},
      {"souvenir", Found, "souvenir", false, false, "se souvenir"},
      {"se souvenir", Found, "souvenir", true, false, "se souvenir"},
      {"connaitre", Found, "connaitre", false, false, "connaitre"},
      // Accents and capitals aside, when they name one verb only.
      {"etre", FoundByAccents, "être", false, false, "être"},
      {"ECRIRE", FoundByAccents, "écrire", false, false, "écrire"},
      {"s'elever", FoundByAccents, "élever", true, false, "s'élever"},
      {"pecher", Unknown, "pecher", false, false, "pecher"},  // pécher or pêcher
      // A pronoun the verb never takes, or takes only with "en".
      {"s'être", NotPronominal, "être", true, false, "s'être"},
      {"se marcher", NotPronominal, "marcher", true, false, "se marcher"},
      {"s'aller", OnlyWithEn, "aller", true, false, "s'aller"},
      {"se falloir", OnlyWithEn, "falloir", true, false, "se falloir"},
      // Not verbs.
      {"mange", Unknown, "mange", false, false, "mange"},
      {"se", Unknown, "se", false, false, "se"},
      {"  ", Unknown, "", false, false, ""},
  };
  for (const Row& row : rows) {
    const VerbLookUp found = LookUpVerb(Utf16(row.typed));
    EXPECT_EQ(found.result, row.result) << row.typed;
    EXPECT_EQ(found.entry, (VerbEntry{Utf16(row.infinitive), row.pronominal, row.withEn}))
        << row.typed;
    if (row.result != Unknown || *row.infinitive != '\0') {
      EXPECT_EQ(ToUtf8(EntryName(found.entry)), row.name) << row.typed;
    }
  }
}

TEST(Entry, PronominalUse) {
  for (const char* verb : {"laver", "lever", "souvenir", "taire", "glacer", "googler"})
    EXPECT_TRUE(TakesReflexivePronoun(Utf16(verb), false)) << verb;
  for (const char* verb : {"être", "avoir", "pleuvoir", "marcher", "aller", "falloir"})
    EXPECT_FALSE(TakesReflexivePronoun(Utf16(verb), false)) << verb;
  EXPECT_TRUE(TakesReflexivePronoun(u"aller", true));
  EXPECT_TRUE(TakesReflexivePronoun(u"falloir", true));
  EXPECT_FALSE(TakesReflexivePronoun(u"être", true));
}

TEST(Entry, TheTableOfAnEntry) {
  const std::vector<TenseRows> table = EntryTable({u"lever", true, false});
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(ToUtf8(table[0].rows[0].line), "je me lève");
  EXPECT_EQ(ToUtf8(EntryTable({u"aller", true, true})[0].rows[0].line), "je m'en vais");
  EXPECT_EQ(ToUtf8(EntryTable({u"aimer", false, false})[0].rows[0].line), "j'aime");
}

TEST(Entry, NearestVerbsWhileTyping) {
  // The verbs that start with the letters typed, accents aside, shortest first, named as a
  // dictionary writes them.
  EXPECT_EQ(Utf8(NearestVerbs(u"ecri", 3)),
            (std::vector<std::string>{"s'écrier", "écrire", "écrivasser"}));
  const auto mange = Utf8(NearestVerbs(u"mange", 2));
  EXPECT_EQ(mange.front(), "manger");
  // A pronoun typed is kept, and verbs without a pronominal use left out.
  const auto lever = Utf8(NearestVerbs(u"se leve", 3));
  ASSERT_FALSE(lever.empty());
  EXPECT_EQ(lever.front(), "se lever");
  for (const std::string& name : Utf8(NearestVerbs(u"se marc", 10))) EXPECT_NE(name, "se marcher");
  // A misspelling gets the nearest verbs once no verb starts with it.
  EXPECT_EQ(Utf8(NearestVerbs(u"manjer", 1)), (std::vector<std::string>{"manger"}));
  EXPECT_EQ(Utf8(SuggestEntries(u"se lveer", 1)), (std::vector<std::string>{"se lever"}));
  EXPECT_TRUE(NearestVerbs(u"", 5).empty());
  EXPECT_TRUE(NearestVerbs(u"aimer", 0).empty());
}

}  // namespace
}  // namespace verbatelle
