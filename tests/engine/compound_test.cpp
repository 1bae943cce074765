// The compound tenses: auxiliary, blank, participe passé; the être and avoir versions joined
// by "|" for the verbs that take both.
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

TEST(CompoundTenses, PasseCompose) {
  // clang-format off
  ExpectTable(Tense::PresentPerfect, {
      {"aimer", je, "ai aimé"},
      {"être", je, "ai été"},
      {"avoir", tu, "as eu"},
      // "être": no agreement, the participle is always the masculine singular.
      {"venir", nous, "sommes venu"},
      {"devenir", je, "suis devenu"},
      {"mourir", il, "est mort"},
      {"aller", ils, "sont allé"},
      {"rester", tu, "es resté"},
      {"arriver", vous, "êtes arrivé"},
      {"décéder", il, "est décédé"},
      {"repartir", il, "est reparti"},
      {"naître", il, "est né"},
      {"retomber", il, "est retombé"},
      // Both auxiliaries, "être" first.
      {"monter", je, "suis monté|ai monté"},
      {"descendre", ils, "sont descendu|ont descendu"},
      {"paraître", il, "est paru|a paru"},
      // Listed with both, but their endings decide "être" first.
      {"tomber", il, "est tombé"},
      {"disconvenir", je, "suis disconvenu"},
      // Verbs that live only as pronominal verbs take "être": il s'est enfui.
      {"enfuir", il, "est enfui"},
      {"repentir", je, "suis repenti"},
      {"amuïr", il, "est amuï"},
      {"issir", ils, "sont issu"},
      // The participle's alternatives stay after the blank.
      {"ficher", je, "ai fiché/fichu"},
      {"mouvoir", je, "ai mû/?mu"},
      // The participle follows the caller's sense.
      {"fleurir", je, "ai fleuri"},
      {"fleurir", je, second, "ai flori"},
      // A rare verb marks the whole string.
      {"ouïr", je, "!ai ouï"},
      // "choir" takes "être", "avoir" rarely: a rare version.
      {"choir", je, "suis chu|!ai chu"},
      {"choir", nous, "sommes chu|!avons chu"},
      // "croître" and "faillir" take "avoir" alone (no "sommes crû", no "suis failli").
      {"croître", nous, "avons crû"},
      {"faillir", je, "ai failli"},
      // "bruire" has the participle "brui" ("bruit" is the noun).
      {"bruire", il, "a brui"},
      // No compound forms.
      {"gésir", il, ""},
      {"seoir", il, ""},
      {"messeoir", il, ""},
      {"paître", je, ""},
      {"pleuvoir", je, ""},
      {"pleuvoir", il, "a plu"},
      {"pleuvoir", ils, "ont plu"},
      {"neiger", je, ""},
      {"neiger", il, "a neigé"},
      // Verbs with no simple form still compose from their participle.
      {"douer", je, "ai doué"},
      {"titre", je, "ai tissu"},
      {"stupéfaire", je, "ai stupéfait"},
      {"stupéfaire", il, "a stupéfait"},  // cette nouvelle l'a stupéfait
      {"concerner", il, "a concerné"},
      {"advenir", il, "est advenu"},
      {"urger", il, "a urgé"},
      // Mends.
      {"connaître", je, "ai connu"},
      {"reconnaître", je, "ai reconnu"},
      {"renaître", il, "est rené"},
      {"prévenir", je, "ai prévenu"},
      {"subvenir", il, "a subvenu"},
      {"contrevenir", il, "a contrevenu"},
      {"circonvenir", il, "a circonvenu"},
      {"répartir", il, "a réparti"},
      {"impartir", il, "a imparti"},
      {"assortir", il, "a assorti"},
      {"réassortir", il, "a réassorti"},
      {"échoir", il, "est échu"},
      {"occire", je, "ai occis"},
      {"inclure", je, "ai inclus"},
      {"suffire", il, "a suffi"},
      {"ressortir", il, second, "a ressorti"},
      {"convenir", il, "est convenu|a convenu"},
      // "départir" (to allot) takes "avoir", unlike "partir"; "prédécéder" takes "être" as
      // "décéder" does; "réapparaître" takes both as "apparaître" does.
      {"départir", il, "a départi"},
      {"prédécéder", il, "est prédécédé"},
      {"réapparaître", il, "est réapparu|a réapparu"},
  });
  // clang-format on
}

TEST(CompoundTenses, PlusQueParfait) {
  // clang-format off
  ExpectTable(Tense::Pluperfect, {
      {"aimer", je, "avais aimé"},
      {"venir", nous, "étions venu"},
      {"monter", il, "était monté|avait monté"},
      {"ouïr", ils, "!avaient ouï"},
      {"pleuvoir", il, "avait plu"},
  });
  // clang-format on
}

TEST(CompoundTenses, PasseAnterieur) {
  // clang-format off
  ExpectTable(Tense::PastAnterior, {
      {"aimer", je, "eus aimé"},
      {"venir", nous, "fûmes venu"},
      {"monter", il, "fut monté|eut monté"},
      {"finir", vous, "eûtes fini"},
      {"foutre", il, ""},
  });
  // clang-format on
}

TEST(CompoundTenses, FuturAnterieur) {
  // clang-format off
  ExpectTable(Tense::FuturePerfect, {
      {"aimer", je, "aurai aimé"},
      {"venir", nous, "serons venu"},
      {"monter", il, "sera monté|aura monté"},
      {"prendre", ils, "auront pris"},
  });
  // clang-format on
}

TEST(CompoundTenses, PasseDuSubjonctif) {
  // clang-format off
  ExpectTable(Tense::PastSubjunctive, {
      {"aimer", je, "aie aimé"},
      {"venir", nous, "soyons venu"},
      {"monter", il, "soit monté|ait monté"},
      {"faire", ils, "aient fait"},
  });
  // clang-format on
}

TEST(CompoundTenses, PlusQueParfaitDuSubjonctif) {
  // clang-format off
  ExpectTable(Tense::PluperfectSubjunctive, {
      {"aimer", je, "eusse aimé"},
      {"venir", nous, "fussions venu"},
      {"monter", il, "fût monté|eût monté"},
      {"choir", il, "!fût chu|!eût chu"},
      {"foutre", il, ""},
  });
  // clang-format on
}

TEST(CompoundTenses, ConditionnelPasse) {
  // clang-format off
  ExpectTable(Tense::PastConditional, {
      {"aimer", je, "aurais aimé"},
      {"venir", nous, "serions venu"},
      {"monter", il, "serait monté|aurait monté"},
      {"devoir", ils, "auraient dû"},
  });
  // clang-format on
}

TEST(CompoundTenses, ImperatifPasse) {
  // clang-format off
  ExpectTable(Tense::PastImperative, {
      {"aimer", imp_tu, "aie aimé"},
      {"venir", imp_nous, "soyons venu"},
      {"monter", imp_vous, "soyez monté|ayez monté"},
      {"choir", imp_tu, "!sois chu|!aie chu"},
      {"ouïr", imp_tu, "!aie ouï"},
      {"pouvoir", imp_tu, ""},
      {"faillir", imp_tu, ""},
      {"falloir", imp_vous, ""},
      {"échoir", imp_tu, ""},
      {"déchoir", imp_tu, ""},
  });
  // clang-format on
}

// A defective verb's compound request gets through the filter only with the participle request
// it is built from: never an auxiliary followed by a blank and nothing.
TEST(CompoundTenses, DefectiveVerbsKeepTheirParticiple) {
  const char* const defective[] = {
      "extraire", "advenir",    "concerner", "incomber", "douer",    "occire",  "urger",
      "ensuivre", "forfaire",   "foutre",    "frire",    "huir",     "poindre", "raire",
      "résulter", "stupéfaire", "titre",     "tistre",   "impartir", "neiger",  "falloir"};
  for (const char* verb : defective)
    for (int tense = Tense::PresentPerfect; tense <= Tense::PastImperative; tense += 2)
      for (int person = 0; person <= 5; ++person) {
        const std::string answer = ConjugateUtf8(verb, tense, person, usual);
        if (answer.empty()) continue;
        EXPECT_NE(answer.back(), ' ') << verb << ", tense " << tense << ", person " << person;
        EXPECT_EQ(answer.find(" |"), std::string::npos) << verb << ", tense " << tense;
      }
}

// Verbs that take "avoir" with an object or in another sense, beside "être": j'ai sorti la
// voiture, il est demeuré muet.
TEST(CompoundTenses, BothAuxiliariesByUse) {
  // clang-format off
  ExpectTable(Tense::PresentPerfect, {
      {"sortir", il, "est sorti|a sorti"},
      {"ressortir", il, "est ressorti|a ressorti"},
      {"ressortir", il, second, "a ressorti"},
      {"demeurer", il, "est demeuré|a demeuré"},
      {"assortir", il, "a assorti"},
      {"partir", il, "est parti"},
  });
  ExpectTable(Tense::Pluperfect, {
      {"sortir", je, "étais sorti|avais sorti"},
      {"demeurer", ils, "étaient demeuré|avaient demeuré"},
  });
  // clang-format on
}

}  // namespace
}  // namespace verbatelle::test
