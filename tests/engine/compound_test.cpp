// The compound tenses: auxiliary, blank, participe passé; the être and avoir versions joined
// by "|" for the verbs that take both.
#include "table.h"

namespace verbatelle::test {
namespace {

TEST(CompoundTenses, PasseCompose) {
  ExpectTable(1, {
      {"aimer", je, usual, "ai aimé"},
      {"être", je, usual, "ai été"},
      {"avoir", tu, usual, "as eu"},
      // "être": no agreement, the participle is always the masculine singular.
      {"venir", nous, usual, "sommes venu"},
      {"devenir", je, usual, "suis devenu"},
      {"mourir", il, usual, "est mort"},
      {"aller", ils, usual, "sont allé"},
      {"rester", tu, usual, "es resté"},
      {"arriver", vous, usual, "êtes arrivé"},
      {"décéder", il, usual, "est décédé"},
      {"repartir", il, usual, "est reparti"},
      {"naître", il, usual, "est né"},
      {"retomber", il, usual, "est retombé"},
      // Both auxiliaries, "être" first.
      {"monter", je, usual, "suis monté|ai monté"},
      {"descendre", ils, usual, "sont descendu|ont descendu"},
      {"paraître", il, usual, "est paru|a paru"},
      // Listed with both, but their endings decide "être" first.
      {"sortir", il, usual, "est sorti"},
      {"ressortir", il, usual, "est ressorti"},
      {"tomber", il, usual, "est tombé"},
      {"disconvenir", je, usual, "suis disconvenu"},
      // Verbs that live only as pronominal verbs take "être": il s'est enfui.
      {"enfuir", il, usual, "est enfui"},
      {"repentir", je, usual, "suis repenti"},
      {"amuïr", il, usual, "est amuï"},
      {"issir", ils, usual, "sont issu"},
      // The participle's alternatives stay after the blank.
      {"ficher", je, usual, "ai fiché/fichu"},
      {"mouvoir", je, usual, "ai mû/?mu"},
      // The participle follows the caller's sense.
      {"fleurir", je, usual, "ai fleuri"},
      {"fleurir", je, second, "ai flori"},
      // A rare verb marks the whole string.
      {"ouïr", je, usual, "!ai ouï"},
      {"choir", je, usual, "ai chu"},
      // No compound forms.
      {"gésir", il, usual, ""},
      {"seoir", il, usual, ""},
      {"messeoir", il, usual, ""},
      {"paître", je, usual, ""},
      {"pleuvoir", je, usual, ""},
      {"pleuvoir", il, usual, "a plu"},
      {"pleuvoir", ils, usual, "ont plu"},
      {"neiger", je, usual, ""},
      {"neiger", il, usual, "a neigé"},
      // Verbs with no simple form still compose from their participle.
      {"douer", je, usual, "ai doué"},
      {"titre", je, usual, "ai tissu"},
      {"stupéfaire", je, usual, "ai stupéfait"},
      {"stupéfaire", il, usual, "a stupéfait"},  // cette nouvelle l'a stupéfait
      {"concerner", il, usual, "a concerné"},
      {"advenir", il, usual, "est advenu"},
      {"urger", il, usual, "a urgé"},
      // Mends.
      {"connaître", je, usual, "ai connu"},
      {"reconnaître", je, usual, "ai reconnu"},
      {"renaître", il, usual, "est rené"},
      {"prévenir", je, usual, "ai prévenu"},
      {"subvenir", il, usual, "a subvenu"},
      {"contrevenir", il, usual, "a contrevenu"},
      {"circonvenir", il, usual, "a circonvenu"},
      {"répartir", il, usual, "a réparti"},
      {"impartir", il, usual, "a imparti"},
      {"assortir", il, usual, "a assorti"},
      {"réassortir", il, usual, "a réassorti"},
      {"échoir", il, usual, "est échu"},
      {"occire", je, usual, "ai occis"},
      {"inclure", je, usual, "ai inclus"},
      {"suffire", il, usual, "a suffi"},
      {"ressortir", il, second, "a ressorti"},
      {"convenir", il, usual, "est convenu|a convenu"},
  });
}

TEST(CompoundTenses, PlusQueParfait) {
  ExpectTable(3, {
      {"aimer", je, usual, "avais aimé"},
      {"venir", nous, usual, "étions venu"},
      {"monter", il, usual, "était monté|avait monté"},
      {"ouïr", ils, usual, "!avaient ouï"},
      {"pleuvoir", il, usual, "avait plu"},
  });
}

TEST(CompoundTenses, PasseAnterieur) {
  ExpectTable(5, {
      {"aimer", je, usual, "eus aimé"},
      {"venir", nous, usual, "fûmes venu"},
      {"monter", il, usual, "fut monté|eut monté"},
      {"finir", vous, usual, "eûtes fini"},
      {"foutre", il, usual, ""},
  });
}

TEST(CompoundTenses, FuturAnterieur) {
  ExpectTable(7, {
      {"aimer", je, usual, "aurai aimé"},
      {"venir", nous, usual, "serons venu"},
      {"monter", il, usual, "sera monté|aura monté"},
      {"prendre", ils, usual, "auront pris"},
  });
}

TEST(CompoundTenses, PasseDuSubjonctif) {
  ExpectTable(9, {
      {"aimer", je, usual, "aie aimé"},
      {"venir", nous, usual, "soyons venu"},
      {"monter", il, usual, "soit monté|ait monté"},
      {"faire", ils, usual, "aient fait"},
  });
}

TEST(CompoundTenses, PlusQueParfaitDuSubjonctif) {
  ExpectTable(11, {
      {"aimer", je, usual, "eusse aimé"},
      {"venir", nous, usual, "fussions venu"},
      {"monter", il, usual, "fût monté|eût monté"},
      {"choir", il, usual, "!eût chu"},
      {"foutre", il, usual, ""},
  });
}

TEST(CompoundTenses, ConditionnelPasse) {
  ExpectTable(13, {
      {"aimer", je, usual, "aurais aimé"},
      {"venir", nous, usual, "serions venu"},
      {"monter", il, usual, "serait monté|aurait monté"},
      {"devoir", ils, usual, "auraient dû"},
  });
}

TEST(CompoundTenses, ImperatifPasse) {
  ExpectTable(15, {
      {"aimer", imp_tu, usual, "aie aimé"},
      {"venir", imp_nous, usual, "soyons venu"},
      {"monter", imp_vous, usual, "soyez monté|ayez monté"},
      {"choir", imp_tu, usual, "!aie chu"},
      {"ouïr", imp_tu, usual, "!aie ouï"},
      {"pouvoir", imp_tu, usual, ""},
      {"faillir", imp_tu, usual, ""},
      {"falloir", imp_vous, usual, ""},
      {"échoir", imp_tu, usual, ""},
      {"déchoir", imp_tu, usual, ""},
  });
}

// A defective verb's compound request gets through the filter only with the participle request
// it is built from: never an auxiliary followed by a blank and nothing.
TEST(CompoundTenses, DefectiveVerbsKeepTheirParticiple) {
  const char* const defective[] = {
      "extraire", "advenir", "concerner", "incomber", "douer",  "occire",   "urger",
      "ensuivre", "forfaire", "foutre",   "frire",    "huir",   "poindre",  "raire",
      "résulter", "stupéfaire", "titre",  "tistre",   "impartir", "neiger", "falloir"};
  for (const char* verb : defective)
    for (int tense : {1, 3, 5, 7, 9, 11, 13, 15})
      for (int person = 0; person <= 5; ++person) {
        const std::string answer = ConjugateUtf8(verb, tense, person, usual);
        if (answer.empty()) continue;
        EXPECT_NE(answer.back(), ' ') << verb << ", tense " << tense << ", person " << person;
        EXPECT_EQ(answer.find(" |"), std::string::npos) << verb << ", tense " << tense;
      }
}

}  // namespace
}  // namespace verbatelle::test
