// The learner's own plan, as « Choisir mon entraînement… » sets it and the store keeps it: the
// tenses, the set of verbs, how many questions and how they are chosen. A round is made from it
// when it starts, so a set derived from the engine (the verbs like « recevoir ») is derived anew.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/round_plan.h"
#include "quiz/verb_sets.h"

namespace verbatelle {

// How a plan's questions are chosen.
enum class PlanChoosing {
  Random,     // « Au hasard »: drawn from the plan's tenses and verbs
  Revision,   // « Ma révision »: the forms the learner is about to forget first
  Sentences,  // « Dans des phrases »: the verb in a sentence that asks one of the plan's tenses
};

struct LearnerPlanChoice {
  std::vector<int> tenses;  // tense codes with persons, simple or compound, in reading order
  VerbSetKind verbs = VerbSetKind::Pool;
  int group = 0;         // 1, 2 or 3 for a Group set
  std::u16string model;  // the model verb of a Model set
  // A Model set draws from the usual verbs (those of the pool) unless the learner asks for the
  // whole lexicon's, rare ones included (« disconvenir », « obvenir »).
  bool wholeLexicon = false;
  std::vector<std::u16string> ownVerbs;  // the infinitives of an Own set
  int questionCount = QuestionsPerRound;
  PlanChoosing choosing = PlanChoosing::Random;
  bool operator==(const LearnerPlanChoice&) const = default;
};

// The question counts a learner may choose: 10, 20, 40.
inline constexpr int PlanQuestionCounts[] = {10, 20, 40};

// Until the learner picks anything: the eight simple tenses of the quiz, the pool, twenty
// questions at random.
LearnerPlanChoice DefaultPlanChoice();

// The tenses a plan may hold, grouped by mood as a grammar book lists them: indicatif,
// conditionnel, subjonctif, impératif; each simple tense before its compound tense.
struct Mood {
  std::u16string_view name;  // "Indicatif"
  std::vector<int> tenses;
};
const std::vector<Mood>& PlanMoods();

// The verbs of the choice's set: for a Model set, the pool's verbs among them unless the choice
// asks for the whole lexicon (or the pool has none of them).
VerbSet ChosenVerbs(const LearnerPlanChoice& choice);

// The plan's name as the quiz screen shows it: "Passé composé, imparfait — verbes irréguliers".
std::u16string PlanChoiceName(const LearnerPlanChoice& choice);

// A round drawn at random from the choice's tenses and verbs.
RoundPlan RandomPlan(const LearnerPlanChoice& choice);

// The choice as one line of text, stable from one version to the next:
//   v=1;tenses=1,2;verbs=model:recevoir;questions=20;how=revision
// with verbs "pool", "group:2", "irregular", "model:VERB" or "own:VERB,VERB..." (a verb with its
// pronoun as a dictionary writes it: "se taire"); how "random", "revision" or "sentences"; then
// ";lexicon=whole" for a Model set drawn from the whole lexicon.
std::u16string PlanChoiceText(const LearnerPlanChoice& choice);
// The choice a PlanChoiceText wrote; nothing for text that is not one.
std::optional<LearnerPlanChoice> ParsePlanChoiceText(std::u16string_view text);

}  // namespace verbatelle
