// « Ma révision »: a round of the forms the learner is about to forget.
//
// The forms of a round, in this order, never two of the same verb:
//   1. for each rule due (below), one of its forms never asked;
//   2. the forms due: practised forms whose chance of a right answer (ChanceOfRight: R of
//      memory.h, corrected by how the learner's answers have matched it, moved by their answers
//      on the same ending and stem and by how their memory has grown with practice) has fallen
//      below the retention aimed at, lowest chance first, leaving room for a few new forms;
//   3. those new forms;
//   4. the practised forms not yet due that gain more by being asked now than a new form would,
//      and enough to be worth a question (the gain: how much asking now raises the form's chance a
//      week later), most gain first;
//   5. new forms;
//   6. if the round is still short, the other practised forms.
// New forms are spread over the plan: each from the tense and person that holds the fewest forms
// practised (a tense further down the plan opened a little later, so that a beginner starts with
// the présent), in it the first verb of the list not yet asked there.
//
// A regular form, one that the model of its group gives (aimer, finir, rendre on the verb's own
// stem), may also be known through its rule: a right FIRST answer on a regular form is evidence
// that the learner knows how the model conjugates that tense, and a wrong one that they do not.
// These first answers give each rule (a model in a tense) a memory state of its own. While the
// last of them were right (two in a row, as tuned), a practised regular form is as well known as
// the better of itself and its rule, and a form never asked of that rule is not new: when the rule
// falls due, one of them is asked for it. A learner who learns forms one by one gets their first
// answers wrong, their rules are not shown known, and their forms are scheduled one by one.
//
// Pure and Qt-free; time comes in as an argument.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "learning/answer_evidence.h"
#include "learning/memory.h"

namespace verbatelle {

// The forms a learner's plan covers: its tenses × its verbs × each tense's persons.
class RevisionScope {
 public:
  RevisionScope(std::vector<int> tenses, std::vector<std::u16string> verbs);

  const std::vector<int>& Tenses() const { return tenses_; }
  const std::vector<std::u16string>& Verbs() const { return verbs_; }
  // The verb's place in the list; -1 for a verb the plan does not hold.
  int VerbIndex(std::u16string_view verb) const;
  bool HasTense(int tense) const;
  // The verb, a tense of the plan, and a person of that tense.
  bool Contains(const FormKey& form) const;

 private:
  std::vector<int> tenses_;
  std::vector<std::u16string> verbs_;
  std::unordered_map<std::u16string_view, int> verbIndex_;
  std::vector<bool> hasTense_;
};

// The plan of a learner who has chosen none: the eight simple tenses of the quiz and the pool.
RevisionScope DefaultRevisionScope();

// Whether a form can be asked: the engine gives it (a defective or impersonal verb lacks some).
using FormExistsFunction = bool (*)(std::u16string_view verb, int tense, int person);
bool EngineGivesForm(std::u16string_view verb, int tense, int person);

// The regular models, each named by its verb: aimer (-er), finir (-ir, -issons), rendre (-dre).
enum class RegularModel { Aimer, Finir, Rendre };

// A model in a tense, as one rule the learner knows or not.
struct RegularRule {
  RegularModel model = RegularModel::Aimer;
  int tense = 0;
  bool operator==(const RegularRule&) const = default;
};

struct RegularRuleHash {
  std::size_t operator()(const RegularRule& rule) const noexcept {
    return static_cast<std::size_t>(rule.model) * 32 + static_cast<std::size_t>(rule.tense);
  }
};

// What the first answers on a rule's forms show.
struct RuleMemory {
  MemoryState state;
  int rightInARow = 0;  // right first answers since the last wrong one
};
using RuleStates = std::unordered_map<RegularRule, RuleMemory, RegularRuleHash>;

// The rule whose model gives this form on the verb's stem, for the simple tenses; none for an
// irregular form, a compound tense or a verb outside the three models.
std::optional<RegularRule> RegularRuleOf(std::u16string_view verb, int tense, int person);

// How « Ma révision » chooses. The retention aimed at, the new forms kept room for and the
// horizon are tuned with the learning simulation (bench/learning_simulation.cpp) for the worst
// ratio over its learner families. No one retention fits them all: 0.9 is best for learners whose
// memory grows as much from an early review as from a late one (exponential forgetting), but keeps
// the review queue full and starves learners who gain from waiting (power-law and ACT-R
// forgetting, endings shared across verbs), best at 0.7 to 0.8. So the retention starts at 0.9
// and is lowered, by up to 0.3, as the learner's answers after late reviews show them gaining
// from waiting, or their answers on much-practised forms show their memory building up with
// practice far more than the model assumes (fitRetention); more than one new form kept room for
// hurt learners who lose a form's guess once it is met; a horizon of a week rather than a month let
// the learners who share endings across verbs meet more of them (day 61 0.910 → 0.932), the others
// unchanged.
struct RevisionSettings {
  int questionCount = 20;
  // A form is due when its corrected chance of a right answer falls below this (or below the
  // lower retention fitted to the learner, see fitRetention).
  double retention = 0.9;
  // New forms a round keeps room for, however many forms are worth asking again.
  int newForms = 1;
  // Whether first answers on regular forms speak for their rule (see above), and how many right
  // ones in a row show it known.
  bool shareRules = true;
  int rightFirstAnswersForRule = 2;
  // Whether a form missed twice or more in a row for the same reason (the diagnosis kind) comes
  // back sooner: it is scheduled with its stability halved. Off: in the simulation it took places
  // from other forms due and lowered the scores a little, the memory model already bringing a
  // missed form back soon.
  bool repeatedMistakesSooner = false;
  // Whether the retention is aimed at the chance corrected by the learner's own answers
  // (ChanceRecord) rather than at the memory model's.
  bool aimAtLearnersChance = true;
  // Whether the retention is lowered from the one above for a learner whose answers show that
  // their memory gains from waiting (ChanceRecord's late reviews).
  bool fitRetention = true;
  // How far ahead a question's worth is weighed: a form not yet due is asked when asking it now
  // raises its chance this many days later more than asking a new form would.
  double horizonDays = 7;
  FormExistsFunction formExists = &EngineGivesForm;
  // The learner's local time minus UTC: their calendar day, for the same-day rule (memory.h).
  std::chrono::minutes utcOffset{};
};

// What « Ma révision » keeps of one practised form.
struct FormMemory {
  MemoryState state;
  std::optional<RegularRule> rule;              // the rule that gives it, for a regular form
  DiagnosisKind mistake = DiagnosisKind::None;  // why it was last missed
  // Misses in a row for that same reason (right answers between them do not break the run).
  int sameMistakes = 0;
  // The model's chance just before the last answer when that answer was a right review (not a
  // first answer); -1 otherwise.
  double lastRightChance = -1;
};

// One practised form and what « Ma révision » keeps of it.
struct PractisedForm {
  FormKey form;
  FormMemory memory;
};

// How a learner's answers have matched the memory model's chance of a right answer, the answer
// just before each was given: answers to forms met before (or known through their rule) by the
// model's chance, in bins of 0.05, and first answers. ChanceOfRight corrects the model by it, and
// « Ma révision » aims its retention at the corrected chance, so that a learner who forgets
// faster or slower than the model, or on another curve, gets their own spacing.
// Older answers count less (each weight fades by ReviewFade at every later answer to a form met
// before, by FirstFade at every later first answer of the same kind): a learner's knowledge moves,
// and a first answer says more about the next one the more recent it is.
struct ChanceRecord {
  static constexpr int Bins = 20;
  static constexpr double ReviewFade = 0.999, FirstFade = 0.97;
  std::array<double, Bins> answers{}, predicted{}, right{};
  // First answers, to forms whose group's model gives them [1] and to the others [0].
  std::array<double, 2> firstAnswers{}, firstRight{};
  // Answers to forms whose last answer was a late right review (given when the model's chance had
  // fallen below LateBelow): how many, the chances given, the answers right. How far these fall
  // below the model tells how much the learner's memory gains from waiting (see RevisionSettings).
  static constexpr double LateBelow = 0.85;
  double lateAnswers = 0, latePredicted = 0, lateRight = 0;
};

// A learner's memory as « Ma révision » reads it. It remembers the rules it looks up, so one
// memory is not read from two threads at once.
class RevisionMemory {
 public:
  // `utcOffset`: the learner's local time minus UTC, which tells their calendar day.
  explicit RevisionMemory(std::chrono::minutes utcOffset = {}) : utcOffset_(utcOffset) {}
  // From a learner's answers, in time order.
  explicit RevisionMemory(std::span<const Attempt> attempts, std::chrono::minutes utcOffset = {});
  // From the forms' states alone (as a store keeps them), without their mistakes' reasons.
  explicit RevisionMemory(const MemoryStates& states);

  // One more answer, later than those before.
  void Add(const Attempt& attempt);

  // The practised forms, in the order of their first answers.
  const std::vector<PractisedForm>& Practised() const { return practised_; }
  // A practised form's memory; null for a form never answered.
  const FormMemory* Form(const FormKeyView& form) const;
  // The practised forms of one verb, as places in Practised().
  std::span<const int> FormsOf(std::u16string_view verb) const;
  // Each rule's state, from the first answers on its forms.
  const RuleStates& Rules() const { return rules_; }
  // The form's rule: a practised form's as kept, another's looked up once and remembered.
  std::optional<RegularRule> RuleOf(const FormKeyView& form) const;
  // How the answers added so far matched the model; empty for a memory made from states.
  const ChanceRecord& Chances() const { return chances_; }
  // How the learner's answers on related forms move a chance (see answer_evidence.h).
  const ChanceRefiner& Refiner() const { return refiner_; }
  std::chrono::minutes UtcOffset() const { return utcOffset_; }

 private:
  void AddFirstAnswer(const RegularRule& rule, bool right, TimePoint at);

  struct VerbHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view verb) const noexcept {
      return std::hash<std::u16string_view>{}(verb);
    }
  };

  FormMemory& AddForm(const FormKeyView& form, const MemoryState& state);

  std::vector<PractisedForm> practised_;
  std::unordered_map<FormKey, int, FormKeyHash, FormKeyEqual> places_;
  std::unordered_map<std::u16string, std::vector<int>, VerbHash, std::equal_to<>> byVerb_;
  RuleStates rules_;
  ChanceRecord chances_;
  ChanceRefiner refiner_;
  std::chrono::minutes utcOffset_{};
  mutable std::unordered_map<FormKey, std::optional<RegularRule>, FormKeyHash, FormKeyEqual>
      unaskedRules_;
};

// The forms of the next round, in the order they are asked; fewer than questionCount only when the
// plan holds fewer verbs or forms.
std::vector<FormKey> ChooseRevision(const RevisionScope& scope, const RevisionMemory& memory,
                                    TimePoint now, const RevisionSettings& settings = {});

// The chance, from 0 to 1, that the learner answers `form` right at `now`: the model's chance —
// a practised form's R (or its rule's, while the rule is shown known and holds it better), an
// unasked form of a known rule its rule's R — corrected by how the learner's answers have matched
// it (ChanceRecord); for a form never met, the share of the learner's recent first answers that
// were right, on regular forms or on the others as this one is (about one in five before any).
// Either is then moved by the learner's recent answers on the form's ending and stem, and by how
// often the form has been answered as the learner's memory grows with practice (ChanceRefiner,
// answer_evidence.h), and kept within 0.01 to 0.99.
// The figure « Mes progrès » shows and the command line's `chance`.
double ChanceOfRight(const RevisionMemory& memory, const FormKeyView& form, TimePoint now,
                     const RevisionSettings& settings = {});

// What the start screen and a round's end tell: how many questions are due now (a form, or a rule
// for all its unasked forms), and when the next form not yet due falls due.
struct RevisionOutlook {
  int dueNow = 0;
  std::optional<TimePoint> nextDue;  // none when nothing practised remains to fall due
};
RevisionOutlook LookAhead(const RevisionScope& scope, const RevisionMemory& memory, TimePoint now,
                          const RevisionSettings& settings = {});

}  // namespace verbatelle
