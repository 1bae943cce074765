// The verbs a round may draw from: the usual pool, one conjugation group, the irregular verbs,
// the verbs conjugated like one model, or a learner's own list. Every set but the learner's is
// derived from the engine's forms, never typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

enum class VerbSetKind { Pool, Group, Irregular, Model, Own };

struct VerbSet {
  VerbSetKind kind = VerbSetKind::Pool;
  // The set as a learner reads it: "Les verbes usuels", "Le 1er groupe", "Les verbes
  // irréguliers", "Comme « recevoir »", "Ma liste".
  std::u16string name;
  // The group (1, 2, 3) of a Group set, the model verb of a Model set; empty otherwise.
  int group = 0;
  std::u16string model;
  // The infinitives, the pool's first in its order, then the others in the lexicon's order.
  std::vector<std::u16string> verbs;
  // How many of `verbs` are in the pool (all of them but in a Model or Own set).
  std::size_t poolCount = 0;
};

// The 448 verbs of the pool.
VerbSet PoolSet();
// The pool's verbs of conjugation group 1, 2 or 3 (the engine's VerbGroup). The 2nd group's name
// says which of its verbs do not follow « finir », so that it is told apart from « Comme « finir »
// »: "Le 2e groupe, « haïr » compris".
VerbSet GroupSet(int group);
// The pool's irregular verbs: those that follow neither the model of their ending ("aimer"
// with the spelling changes of its stem, "finir", "vendre") nor, for a verb in -er, build their
// futur on the infinitive or the présent ("envoyer": enverrai).
VerbSet IrregularSet();

// Whether `verb` is conjugated like `model`: every form of every simple tense and both
// participles is the model's with the stem swapped (the part of the infinitive before the
// longest ending the two share): "apercevoir" like "recevoir" (re → aper), "posséder" like
// "céder" (c → poss), "mentir" like "partir" (par → men). Variants and rare forms included.
bool FollowsModel(std::u16string_view verb, std::u16string_view model);

// The verbs of the lexicon conjugated like `model`, those of the pool first; empty when the
// model has no form.
VerbSet ModelSet(std::u16string_view model);

// The set with only its verbs of the pool, the usual ones (« venir »: convenir, devenir… but not
// disconvenir, obvenir); the set as it is when the pool has none of them.
VerbSet UsualVerbs(VerbSet set);

// Every model worth drilling: each class of the lexicon's verbs that are conjugated alike and
// hold at least one verb of the pool and one other verb, named after its best-known member
// ("recevoir", "peindre", "céder"...) or else its shortest verb of the pool; the regular verbs
// in -er (like "aimer", a 1990 spelling aside: "coûter") are left to the 1st group. In the order of
// their names. Computed once (about a second), then kept.
const std::vector<VerbSet>& ModelSets();

// A learner's own list of infinitives, typed or pasted.
struct OwnList {
  VerbSet set;  // the verbs found, each once, in the order given
  struct Unknown {
    std::u16string word;                  // as typed, blanks around removed
    std::vector<std::u16string> nearest;  // the lexicon's nearest verbs, named as asked
  };
  std::vector<Unknown> unknown;  // the words that are no verb of the lexicon
  struct Corrected {
    std::u16string word;  // as typed: "vetir", "s'aller"
    std::u16string verb;  // as kept: "vêtir", "s'en aller"
  };
  // The words read as a verb they differ from by their accents ("resoudre" → résoudre), or by
  // the "en" a pronominal verb takes ("s'aller" → s'en aller); a learner is told.
  std::vector<Corrected> corrected;
  bool truncated = false;  // more than MaxOwnVerbs verbs were given; the first are kept
};

inline constexpr std::size_t MaxOwnVerbs = 300;

// The verbs of `text`, one a line or separated by commas, semicolons or tabs; a line of several
// words without a pronoun ("aimer finir") is read word by word. Capitals, blanks and accents are
// forgiven as the look-up forgives them ("Vetir" → "vêtir", said in `corrected`); a verb in its
// 1990 spelling is read as the lexicon writes it ("connaitre" → "connaître"). A
// verb with its reflexive pronoun is kept as a dictionary names it ("se taire", "s'en aller"),
// except one that exists only as a pronominal verb, kept as the pool has it ("souvenir"). The
// nearest verbs of an unknown word are the costly part (a search over the whole lexicon): `Later`
// leaves them empty, for a window that looks them up once the learner pauses.
enum class NearestSearch { Now, Later };
OwnList ReadOwnList(std::u16string_view text, NearestSearch nearest = NearestSearch::Now);

// The verbs nearest to a word of such a list that is no verb, named as it was asked ("alé" →
// aller), as ReadOwnList finds them.
std::vector<std::u16string> NearestOwnListVerbs(std::u16string_view word);

}  // namespace verbatelle
