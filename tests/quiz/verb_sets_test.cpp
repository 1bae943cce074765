// The verb sets, checked against the engine: each model set's verbs really follow the model.
#include "quiz/verb_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

bool Holds(const VerbSet& set, std::u16string_view verb) {
  return std::find(set.verbs.begin(), set.verbs.end(), verb) != set.verbs.end();
}

TEST(VerbSetsTest, PoolAndGroups) {
  EXPECT_EQ(PoolSet().verbs.size(), 448u);
  std::size_t total = 0;
  for (int group : {1, 2, 3}) {
    const VerbSet set = GroupSet(group);
    EXPECT_EQ(set.group, group);
    EXPECT_EQ(set.poolCount, set.verbs.size());
    for (const std::u16string& verb : set.verbs)
      EXPECT_EQ(VerbGroup(verb, true), group) << ToUtf8(verb);
    total += set.verbs.size();
  }
  EXPECT_EQ(total, 448u);
  EXPECT_TRUE(Holds(GroupSet(1), u"aimer"));
  EXPECT_TRUE(Holds(GroupSet(2), u"finir"));
  EXPECT_TRUE(Holds(GroupSet(3), u"aller"));
  EXPECT_TRUE(GroupSet(4).verbs.empty());
}

TEST(VerbSetsTest, IrregularVerbs) {
  const VerbSet irregular = IrregularSet();
  for (std::u16string_view verb : {u"être", u"avoir", u"aller", u"faire", u"envoyer", u"prendre",
                                   u"venir", u"pouvoir", u"rompre"})
    EXPECT_TRUE(Holds(irregular, verb)) << ToUtf8(verb);
  for (std::u16string_view verb : {u"aimer", u"manger", u"appeler", u"céder", u"payer", u"finir",
                                   u"vendre", u"répondre", u"perdre"})
    EXPECT_FALSE(Holds(irregular, verb)) << ToUtf8(verb);
}

TEST(VerbSetsTest, FollowsAModelWithItsStemSwapped) {
  EXPECT_TRUE(FollowsModel(u"apercevoir", u"recevoir"));
  EXPECT_TRUE(FollowsModel(u"posséder", u"céder"));
  EXPECT_TRUE(FollowsModel(u"mentir", u"partir"));
  EXPECT_TRUE(FollowsModel(u"atteindre", u"peindre"));
  EXPECT_TRUE(FollowsModel(u"commencer", u"placer"));
  EXPECT_FALSE(FollowsModel(u"acheter", u"jeter"));       // achète, jette
  EXPECT_FALSE(FollowsModel(u"dissoudre", u"résoudre"));  // dissous, résolu
  EXPECT_FALSE(FollowsModel(u"employer", u"payer"));      // paie or paye, emploie only
  EXPECT_FALSE(FollowsModel(u"répartir", u"partir"));     // répartissons
  EXPECT_FALSE(FollowsModel(u"", u"partir"));
}

// Every verb of every model set really follows its model, the pool's verbs come first, and the
// models the grammars name are found.
TEST(VerbSetsTest, EveryVerbOfAModelSetFollowsIt) {
  const std::vector<VerbSet>& models = ModelSets();
  std::vector<std::u16string> names;
  for (const VerbSet& set : models) {
    names.push_back(set.model);
    EXPECT_GE(set.verbs.size(), 2u) << ToUtf8(set.model);
    EXPECT_GE(set.poolCount, 1u) << ToUtf8(set.model);
    EXPECT_TRUE(Holds(set, set.model)) << ToUtf8(set.model);
    for (const std::u16string& verb : set.verbs)
      EXPECT_TRUE(FollowsModel(verb, set.model)) << ToUtf8(verb) << " in " << ToUtf8(set.model);
  }
  for (std::u16string_view model :
       {u"recevoir", u"peindre", u"jeter", u"appeler", u"payer", u"céder", u"placer", u"manger",
        u"finir", u"partir", u"prendre", u"mettre"})
    EXPECT_NE(std::find(names.begin(), names.end(), model), names.end()) << ToUtf8(model);
  const VerbSet recevoir = ModelSet(u"recevoir");
  for (std::u16string_view verb : {u"apercevoir", u"concevoir", u"décevoir", u"percevoir"})
    EXPECT_TRUE(Holds(recevoir, verb)) << ToUtf8(verb);
  EXPECT_EQ(recevoir.verbs.front(), u"apercevoir");  // the pool's, in its order
}

TEST(VerbSetsTest, AnOwnListIsCheckedAgainstTheLexicon) {
  const OwnList list = ReadOwnList(
      u" Aimer, finir;prendre\n\nse souvenir\ns’enfuir\tconnaitre\nmanjer\naimer\n"
      u"vouloir pouvoir");
  EXPECT_EQ(list.set.verbs,
            (std::vector<std::u16string>{u"aimer", u"finir", u"prendre", u"souvenir", u"enfuir",
                                         u"connaître", u"vouloir", u"pouvoir"}));
  EXPECT_EQ(list.set.poolCount, 7u);  // "enfuir" is not in the pool
  ASSERT_EQ(list.unknown.size(), 1u);
  EXPECT_EQ(list.unknown[0].word, u"manjer");
  ASSERT_FALSE(list.unknown[0].nearest.empty());
  EXPECT_EQ(list.unknown[0].nearest[0], u"manger");
  EXPECT_FALSE(list.truncated);

  std::u16string many;
  for (std::u16string_view verb : PoolSet().verbs) many.append(verb).append(u"\n");
  const OwnList capped = ReadOwnList(many);
  EXPECT_EQ(capped.set.verbs.size(), MaxOwnVerbs);
  EXPECT_TRUE(capped.truncated);
  EXPECT_TRUE(ReadOwnList(u"").set.verbs.empty());
  EXPECT_TRUE(ReadOwnList(u" ,;\n").unknown.empty());
}

// A verb typed with its pronoun is kept as the dictionary entry it is: « se taire » is not
// « taire », « s'en aller » is a verb. A verb that exists only as a pronominal verb keeps the
// pool's infinitive, which a round names with its pronoun anyway.
TEST(VerbSetsTest, AnOwnListKeepsTheReflexivePronoun) {
  const OwnList list =
      ReadOwnList(u"se taire\ns'asseoir\nS’en aller\ntaire\nse souvenir\nse  Taire\ns'être");
  EXPECT_EQ(list.set.verbs, (std::vector<std::u16string>{u"se taire", u"s'asseoir", u"s'en aller",
                                                         u"taire", u"souvenir"}));
  EXPECT_EQ(list.set.poolCount, 2u);  // "taire", "souvenir"
  ASSERT_EQ(list.unknown.size(), 1u);
  EXPECT_EQ(list.unknown[0].word, u"s'être");
  EXPECT_EQ(list.unknown[0].nearest, (std::vector<std::u16string>{u"être"}));
}

// Accents and capitals are forgiven as the look-up forgives them, and the learner is told how a
// word was read; every word that is no verb gets its nearest verbs, a short one too.
TEST(VerbSetsTest, AnOwnListForgivesAccentsAndOffersTheNearestVerbs) {
  const OwnList list = ReadOwnList(u"vetir\nRESOUDRE\ns'aller\nconnaitre\nalé\npecher\nse lveer");
  EXPECT_EQ(list.set.verbs,
            (std::vector<std::u16string>{u"vêtir", u"résoudre", u"s'en aller", u"connaître"}));
  const struct {
    std::u16string_view word, verb;
  } corrected[] = {{u"vetir", u"vêtir"}, {u"resoudre", u"résoudre"}, {u"s'aller", u"s'en aller"}};
  ASSERT_EQ(list.corrected.size(), std::size(corrected));
  for (std::size_t at = 0; at < std::size(corrected); ++at) {
    EXPECT_EQ(list.corrected[at].word, corrected[at].word);
    EXPECT_EQ(list.corrected[at].verb, corrected[at].verb);
  }
  const struct {
    std::u16string_view word, nearest;
  } unknown[] = {
      {u"alé", u"aller"},         // farther than a slip, nearest all the same
      {u"pecher", u"pécher"},     // two verbs by their accents: both offered
      {u"se lveer", u"se lever"}  // with the pronoun typed
  };
  ASSERT_EQ(list.unknown.size(), std::size(unknown));
  for (std::size_t at = 0; at < std::size(unknown); ++at) {
    EXPECT_EQ(list.unknown[at].word, unknown[at].word);
    ASSERT_FALSE(list.unknown[at].nearest.empty()) << ToUtf8(unknown[at].word);
    EXPECT_EQ(list.unknown[at].nearest[0], unknown[at].nearest);
  }
  EXPECT_NE(std::find(list.unknown[1].nearest.begin(), list.unknown[1].nearest.end(), u"pêcher"),
            list.unknown[1].nearest.end());
}

// A word longer than any verb is not compared with the whole lexicon (a pasted paragraph would
// take seconds a key); an ordinary misspelling still is.
TEST(VerbSetsTest, AVeryLongWordIsNotComparedWithEveryVerb) {
  const OwnList list = ReadOwnList(u"aimer\n" + std::u16string(10000, u'z') + u"\nmanjer");
  EXPECT_EQ(list.set.verbs, std::vector<std::u16string>{u"aimer"});
  ASSERT_EQ(list.unknown.size(), 2u);
  EXPECT_TRUE(list.unknown[0].nearest.empty());
  EXPECT_FALSE(list.unknown[1].nearest.empty());  // an ordinary misspelling still gets its verbs
}

}  // namespace
}  // namespace verbatelle
