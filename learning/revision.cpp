#include "learning/revision.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/conjugate.h"

namespace verbatelle {

namespace {

constexpr int TenseCodes = 22;
constexpr double MillisecondsPerDay = 86'400'000.0;
constexpr double MinimumStability = 0.001;
// How many more forms each cell of a tense holds before the next tense's cells are opened to new
// forms (see TakeNewForms). In the simulation, 1 scored as well as none (every tense at once) and
// 2 or more lost the compositional learners' shared endings: 0.910 (1), 0.904 (2), 0.846 (5).
constexpr int NewFormsPerTenseStep = 1;
// What asking a form ahead of time must add to its chance a week later (see ReviewGain) to be
// worth a question, beside beating a new form. The memory model counts a new form's right first
// answer as a fresh memory that fades, so to a learner who answers everything right a new form
// never seems worth asking: without this floor they were asked the forms they knew again and
// again ahead of time (218 forms met in 1,200 answers over the default plan, 1,092 with it). In
// the simulation asking ahead only from 0.3 cost nothing and raised the learners who share endings
// across verbs (day 61 1.015 → 1.020, fast forgetters 1.023 → 1.034).
constexpr double MinimumAheadGain = 0.3;

// ---- Choosing ----------------------------------------------------------------------------------

bool Known(const RuleMemory& rule, const RevisionSettings& settings) {
  return rule.rightInARow >= std::max(1, settings.rightFirstAnswersForRule);
}

// The state of the form's rule while the learner shows it known; null otherwise.
const MemoryState* KnownRule(const RevisionMemory& memory, const std::optional<RegularRule>& rule,
                             const RevisionSettings& settings) {
  if (!settings.shareRules || !rule) return nullptr;
  const auto found = memory.Rules().find(*rule);
  if (found == memory.Rules().end() || !Known(found->second, settings)) return nullptr;
  return &found->second.state;
}

// The model's chance of a right answer, before the learner's record corrects it; none for a form
// never met and not known through its rule.
std::optional<double> ModelChance(const RevisionMemory& memory, const FormKeyView& form,
                                  TimePoint now, const RevisionSettings& settings) {
  const FormMemory* practised = memory.Form(form);
  const MemoryState* rule = KnownRule(memory, memory.RuleOf(form), settings);
  if (!practised && !rule) return std::nullopt;
  double chance = practised ? Retrievability(practised->state, now) : 0;
  if (rule) chance = std::max(chance, Retrievability(*rule, now));
  return chance;
}

// The kind of ending a form has, as the refiner tells them apart: its rule's model, or 3 for none.
int EndingOf(const std::optional<RegularRule>& rule) {
  return rule ? static_cast<int>(rule->model) : 3;
}

// The form as the refiner tells forms apart: its verb, tense, person and kind of ending (of
// `rule`, the form's), and how often it has been answered so far.
ChanceRefiner::Form RefinerForm(const RevisionMemory& memory, const FormKeyView& form,
                                const std::optional<RegularRule>& rule) {
  const FormMemory* practised = memory.Form(form);
  return {form.verb, form.tense, form.person, EndingOf(rule),
          practised ? practised->state.reviews : 0};
}

int ChanceBin(double chance) {
  return std::clamp(static_cast<int>(chance * ChanceRecord::Bins), 0, ChanceRecord::Bins - 1);
}

// The model's chance moved by how far the learner's answers have been from it: in its bin, the
// gap between the answers right and the chances given, shrunk towards the gap over all bins
// (worth BinWeight answers), itself shrunk towards none (worth AllWeight answers).
class Corrector {
 public:
  explicit Corrector(const ChanceRecord& record) {
    constexpr double BinWeight = 10, AllWeight = 20;
    double answers = 0, gap = 0;
    for (int bin = 0; bin < ChanceRecord::Bins; ++bin) {
      answers += record.answers[bin];
      gap += record.right[bin] - record.predicted[bin];
    }
    active_ = answers > 0;
    const double overall = gap / (answers + AllWeight);
    for (int bin = 0; bin < ChanceRecord::Bins; ++bin) {
      shifts_[bin] = (record.right[bin] - record.predicted[bin] + BinWeight * overall) /
                     (record.answers[bin] + BinWeight);
    }
  }
  bool Active() const { return active_; }
  double operator()(double chance) const {
    return active_ ? std::clamp(chance + shifts_[ChanceBin(chance)], 0.01, 0.99) : chance;
  }

 private:
  bool active_ = false;
  std::array<double, ChanceRecord::Bins> shifts_{};
};

// A form never met: about one first answer in five is right (a guess, or a rule half known) until
// the learner's own first answers tell, worth PriorWeight of theirs.
double FirstAnswerChance(const ChanceRecord& record, bool regular) {
  constexpr double Prior = 0.2, PriorWeight = 3;
  return (record.firstRight[regular] + PriorWeight * Prior) /
         (record.firstAnswers[regular] + PriorWeight);
}

// The retention aimed at for this learner: settings.retention until their answers show how they
// forget, then lower for a learner whose memory gains from waiting. Their answers to forms whose
// last answer was a late right review (ChanceRecord's late answers) tell it: a learner whose memory
// grows as much from an early review as from a late one falls well below the model after a late
// one, and is best asked early; a learner who gains from spacing (power-law forgetting,
// spacing-dependent decay, knowledge shared across forms) falls less below it, or lies above it,
// and is best asked later. The gap (answers right less chances given) is shrunk towards StartGap,
// worth GapWeight answers, and each unit of gap above StartGap lowers the retention by Slope. In
// the simulation this took the weakest day-61 ratio from 0.90 (ACT-R learners) to 0.94 and the
// exponential learners' day-90 ratios from 0.95 to 1.01. StartGap moves the balance between the
// slow forgetters' day 90 (best asked early) and the power-law learners' day 61 (best asked late):
// no signal from the answers has told these two apart yet.
//
// A learner whose memory builds up with practice far more than the model assumes (ChanceRefiner's
// PracticeGrowth above GrowthFrom) keeps more of each spaced answer, as memory made of one trace
// per answer does when spaced traces decay slower: each logit of growth above GrowthFrom lowers the
// retention by GrowthSlope more. The two lower it by at most Range together. In the simulation this
// took the ACT-R learners' day 61 from 0.989 to 1.025, every other family unchanged (400 learners).
double AimedRetention(const RevisionMemory& memory, const RevisionSettings& settings) {
  if (!settings.fitRetention) return settings.retention;
  constexpr double StartGap = -0.11, GapWeight = 50, Slope = 1.5;
  constexpr double GrowthFrom = 1.05, GrowthSlope = 0.5, Range = 0.3;
  const ChanceRecord& record = memory.Chances();
  const double gap = (record.lateRight - record.latePredicted + StartGap * GapWeight) /
                     (record.lateAnswers + GapWeight);
  const double growth = std::max(0.0, memory.Refiner().PracticeGrowth() - GrowthFrom);
  return std::clamp(settings.retention - Slope * (gap - StartGap) - GrowthSlope * growth,
                    settings.retention - Range, settings.retention);
}

// Where the learner's chance meets the memory model's: the model's chance below which the
// corrected chance (Corrector) falls below a given one, scanning the model's chance down from
// 0.995 by steps of 0.005 to the first step where the corrected one falls below.
class ModelChanceFinder {
 public:
  // A form whose model's chance is still above this was answered moments ago: never due.
  static constexpr double Top = 0.995;

  ModelChanceFinder(const Corrector& corrected, bool active) : active_(active) {
    if (!active_) return;
    double lowest = 1;
    for (int step = 0; step < Steps; ++step) {
      lowest = std::min(lowest, corrected(Step(step)));
      lowestFromTop_[step] = lowest;
      ageAt_[step] = DaysUntilRetrievability(1, Step(step));
    }
  }
  // The age (days over stability) at which the learner's chance falls below `chance`.
  double DueAgeFor(double chance) const {
    if (!active_) return DaysUntilRetrievability(1, chance);
    const auto below = std::partition_point(lowestFromTop_.begin(), lowestFromTop_.end(),
                                            [&](double lowest) { return lowest >= chance; });
    return ageAt_[std::max<int>(0, static_cast<int>(below - lowestFromTop_.begin()) - 1)];
  }

 private:
  static constexpr int Steps = 140;  // Top down to 0.3
  static double Step(int step) { return Top - 0.005 * step; }
  bool active_;
  std::array<double, Steps> lowestFromTop_{}, ageAt_{};
};

// The form's own state as scheduled: a form missed again and again for the same reason comes
// back sooner, if asked.
MemoryState AsScheduled(const FormMemory& form, const RevisionSettings& settings) {
  MemoryState state = form.state;
  if (settings.repeatedMistakesSooner && form.sameMistakes >= 2) state.stability /= 2;
  return state;
}

// How far a form has gone into its memory: the days since its last answer over its stability.
// R falls as this grows, whatever the stability, so comparing ages compares R without computing
// it, and a form is due once its age passes the retention's.
double Age(const MemoryState& state, TimePoint now) {
  const double days = std::max<double>(0, (now - state.lastReview).count()) / MillisecondsPerDay;
  return days / std::max(state.stability, MinimumStability);
}

struct Candidate {
  double age;                          // of the form, or of its rule when the rule is younger
  int verb;                            // place in the verb list; -1 for a rule
  const FormKey* form;                 // a practised form, or
  const RegularRule* rule;             // a rule whose unasked forms are due
  TimePoint dueAt;                     // when the age passes the retention's
  const MemoryState* state = nullptr;  // a practised form's own
  double dueAge = 0;                   // the age past which it is due, with due times
  double chanceRank = 0;  // a practised form's: orders as its chance now (ChanceOfRight) does
  double gain = 0;        // what asking it now adds to the chance later
  bool due = false;       // whether its chance has fallen below the retention
  bool Due() const { return due; }
};

// What asking a form of this state now adds to its chance `horizon` later: the chance after a
// right or a wrong answer, weighed by the chance of each, less the chance if it is left alone.
double ReviewGain(const MemoryState& state, TimePoint now, std::chrono::milliseconds horizon,
                  const Corrector& corrected, std::chrono::minutes utcOffset) {
  const TimePoint later = now + horizon;
  const double chance = corrected(Retrievability(state, now));
  return chance * corrected(Retrievability(Remember(state, true, now, utcOffset), later)) +
         (1 - chance) * corrected(Retrievability(Remember(state, false, now, utcOffset), later)) -
         corrected(Retrievability(state, later));
}

// The same for a form never met, answered right with `firstChance`.
double NewFormGain(double firstChance, TimePoint now, std::chrono::milliseconds horizon,
                   const Corrector& corrected) {
  const TimePoint later = now + horizon;
  return firstChance * corrected(Retrievability(Remember(std::nullopt, true, now), later)) +
         (1 - firstChance) * corrected(Retrievability(Remember(std::nullopt, false, now), later)) -
         firstChance;
}

bool MoreGain(const Candidate& a, const Candidate& b) {
  if (a.gain != b.gain) return a.gain > b.gain;
  if (a.verb != b.verb) return a.verb < b.verb;
  return *a.form < *b.form;
}

// Lowest chance first; for rules, oldest first.
bool Sooner(const Candidate& a, const Candidate& b) {
  if (a.form && b.form && a.chanceRank != b.chanceRank) return a.chanceRank < b.chanceRank;
  if (a.age != b.age) return a.age > b.age;
  if (a.verb != b.verb) return a.verb < b.verb;
  if (a.form && b.form) return *a.form < *b.form;
  if (a.rule && b.rule) {
    return std::pair(a.rule->model, a.rule->tense) < std::pair(b.rule->model, b.rule->tense);
  }
  return a.form != nullptr && b.form == nullptr;
}

TimePoint DueAtAge(const MemoryState& state, double dueAge) {
  return state.lastReview +
         std::chrono::milliseconds(std::llround(std::max(state.stability, MinimumStability) *
                                                dueAge * MillisecondsPerDay));
}

// Every practised form of the plan and every known rule of its tenses, with their ages now; a
// practised form is as young as its rule when the learner shows the rule known. A form is due when
// its chance — the model's, corrected by the learner's record and moved by the evidence on its
// parts (ChanceOfRight) — falls below the retention aimed at; a rule when its corrected chance
// does.
std::vector<Candidate> Candidates(const RevisionScope& scope, const RevisionMemory& memory,
                                  TimePoint now, const RevisionSettings& settings,
                                  bool withDueTimes) {
  const Corrector corrected(memory.Chances());
  const bool learners = settings.aimAtLearnersChance && corrected.Active();
  const ModelChanceFinder finder(corrected, learners);
  const double retention = AimedRetention(memory, settings);
  const double ruleDueAge = finder.DueAgeFor(retention);
  const double topAge = DaysUntilRetrievability(1, ModelChanceFinder::Top);
  const double retentionLogit = ChanceRefiner::Line::LogitOf(retention);
  ChanceRefiner::Lines lines(memory.Refiner(), false);
  std::vector<Candidate> candidates;
  candidates.reserve(memory.Practised().size() + memory.Rules().size());
  for (std::size_t verb = 0; verb < scope.Verbs().size(); ++verb) {
    const std::span<const int> places = memory.FormsOf(scope.Verbs()[verb]);
    if (places.empty()) continue;
    if (learners) lines.SetVerb(scope.Verbs()[verb]);
    for (const int place : places) {
      const auto& [form, kept] = memory.Practised()[place];
      if (!scope.HasTense(form.tense) || !PersonInRange(form.tense, form.person)) continue;
      const MemoryState own = AsScheduled(kept, settings);
      const MemoryState* rule = KnownRule(memory, kept.rule, settings);
      double age = Age(own, now);
      if (rule) age = std::min(age, Age(*rule, now));
      Candidate candidate{age, static_cast<int>(verb), &form, nullptr, {}, &kept.state};
      if (learners) {
        const ChanceRefiner::Line line =
            lines.LineOf(form.tense, form.person, EndingOf(kept.rule), kept.state.reviews);
        candidate.chanceRank = line.RefinedLogit(corrected(RetrievabilityAfter(age, 1)));
        candidate.due = age > topAge && candidate.chanceRank < retentionLogit;
        if (withDueTimes && !candidate.due) {
          candidate.dueAge = finder.DueAgeFor(line.GivenFor(retention));
        }
      } else {
        candidate.chanceRank = -age;
        candidate.dueAge = ruleDueAge;
        candidate.due = age > ruleDueAge;
      }
      if (withDueTimes && !candidate.due) {
        candidate.dueAt = DueAtAge(own, candidate.dueAge);
        if (rule) candidate.dueAt = std::max(candidate.dueAt, DueAtAge(*rule, candidate.dueAge));
      }
      candidates.push_back(candidate);
    }
  }
  for (const auto& [rule, known] : memory.Rules()) {
    if (!settings.shareRules || !Known(known, settings) || !scope.HasTense(rule.tense)) continue;
    const double age = Age(known.state, now);
    candidates.push_back({age, -1, nullptr, &rule,
                          withDueTimes ? DueAtAge(known.state, ruleDueAge) : TimePoint(), nullptr,
                          ruleDueAge, 0, 0, age > ruleDueAge});
  }
  return candidates;
}

class RoundBeingChosen {
 public:
  RoundBeingChosen(const RevisionScope& scope, const RevisionMemory& memory,
                   const RevisionSettings& settings)
      : scope_(scope),
        memory_(memory),
        settings_(settings),
        usedVerbs_(scope.Verbs().size(), false),
        room_(settings.questionCount) {}

  bool Full() const { return static_cast<int>(forms_.size()) >= room_; }
  bool VerbUsed(int verb) const { return usedVerbs_[verb]; }

  void Take(FormKey form, int verb) {
    usedVerbs_[verb] = true;
    forms_.push_back(std::move(form));
  }

  // The first form never asked of `rule` whose verb is free, in the verb list's order.
  std::optional<std::pair<FormKey, int>> UnaskedFormOf(const RegularRule& rule) const {
    for (std::size_t verb = 0; verb < scope_.Verbs().size(); ++verb) {
      if (usedVerbs_[verb]) continue;
      for (int person = 0; person < PersonCount(rule.tense); ++person) {
        const FormKeyView form{scope_.Verbs()[verb], rule.tense, person};
        if (memory_.RuleOf(form) == rule && Unasked(form)) {
          return std::pair{FormKey{scope_.Verbs()[verb], rule.tense, person},
                           static_cast<int>(verb)};
        }
      }
    }
    return std::nullopt;
  }

  // New forms, up to `count`: each from the cell (a tense and a person) with the fewest forms
  // practised, a tense further down the plan counting as if each of its cells held
  // NewFormsPerTenseStep more for each tense before it, so that a beginner starts with the first
  // tense and soon meets every tense and person; in the cell, the first verb of the list not yet
  // asked there nor in this round.
  void TakeNewForms(int count) {
    if (count <= 0 || Full()) return;
    if (cells_.empty()) CountCells();
    for (int taken = 0; taken < count && !Full();) {
      Cell* best = nullptr;
      for (Cell& cell : cells_) {
        if (!cell.exhausted && (best == nullptr || cell.Priority() < best->Priority())) {
          best = &cell;
        }
      }
      if (best == nullptr) return;
      const int verb = NewVerbIn(*best);
      if (verb < 0) {
        best->exhausted = true;
        continue;
      }
      Take(FormKey{scope_.Verbs()[verb], best->tense, best->person}, verb);
      best->asked[verb] = true;
      ++best->practised;
      ++taken;
    }
  }

  void SetRoom(int room) { room_ = room; }

  std::vector<FormKey> Forms() && { return std::move(forms_); }

 private:
  bool Unasked(const FormKeyView& form) const {
    return memory_.Form(form) == nullptr &&
           settings_.formExists(form.verb, form.tense, form.person);
  }

  // A form never asked whose rule the learner shows known is not new: it is asked when the rule
  // falls due.
  bool Covered(const FormKeyView& form) const {
    return KnownRule(memory_, memory_.RuleOf(form), settings_) != nullptr;
  }

  struct Cell {
    int tense = 0, person = 0, place = 0;  // place: the tense's place in the plan
    int practised = 0;
    std::vector<bool> asked;  // by verb
    bool exhausted = false;   // no verb left for this round
    int Priority() const { return practised + place * NewFormsPerTenseStep; }
  };

  void CountCells() {
    std::vector<int> first(TenseCodes, -1);
    for (std::size_t place = 0; place < scope_.Tenses().size(); ++place) {
      const int tense = scope_.Tenses()[place];
      first[tense] = static_cast<int>(cells_.size());
      for (int person = 0; person < PersonCount(tense); ++person) {
        cells_.push_back({tense, person, static_cast<int>(place), 0,
                          std::vector<bool>(scope_.Verbs().size(), false), false});
      }
    }
    for (const PractisedForm& practised : memory_.Practised()) {
      const FormKey& form = practised.form;
      if (!scope_.HasTense(form.tense) || !PersonInRange(form.tense, form.person)) continue;
      const int verb = scope_.VerbIndex(form.verb);
      if (verb < 0) continue;
      Cell& cell = cells_[first[form.tense] + form.person];
      cell.asked[verb] = true;
      ++cell.practised;
    }
  }

  // The first verb free in this round whose form in the cell is new; -1 for none.
  int NewVerbIn(const Cell& cell) const {
    for (std::size_t verb = 0; verb < scope_.Verbs().size(); ++verb) {
      if (cell.asked[verb] || usedVerbs_[verb]) continue;
      const FormKeyView form{scope_.Verbs()[verb], cell.tense, cell.person};
      if (Unasked(form) && !Covered(form)) return static_cast<int>(verb);
    }
    return -1;
  }

  const RevisionScope& scope_;
  const RevisionMemory& memory_;
  const RevisionSettings& settings_;
  std::vector<bool> usedVerbs_;
  std::vector<FormKey> forms_;
  int room_;
  std::vector<Cell> cells_;
};

}  // namespace

// ---- The memory --------------------------------------------------------------------------------

RevisionMemory::RevisionMemory(std::span<const Attempt> attempts, std::chrono::minutes utcOffset)
    : utcOffset_(utcOffset) {
  for (const Attempt& attempt : attempts) Add(attempt);
}

RevisionMemory::RevisionMemory(const MemoryStates& states) {
  // In the order of the first answers, as if the answers were given again.
  std::vector<std::pair<const FormKey*, const MemoryState*>> firstAnswers;
  firstAnswers.reserve(states.size());
  for (const auto& [form, state] : states) firstAnswers.emplace_back(&form, &state);
  std::sort(firstAnswers.begin(), firstAnswers.end(), [](const auto& a, const auto& b) {
    return a.second->firstReview != b.second->firstReview
               ? a.second->firstReview < b.second->firstReview
               : *a.first < *b.first;
  });
  practised_.reserve(states.size());
  places_.reserve(states.size());
  for (const auto& [form, state] : firstAnswers) {
    const FormMemory& added = AddForm({form->verb, form->tense, form->person}, *state);
    if (added.rule) AddFirstAnswer(*added.rule, state->firstRight, state->firstReview);
  }
}

FormMemory& RevisionMemory::AddForm(const FormKeyView& form, const MemoryState& state) {
  const int place = static_cast<int>(practised_.size());
  practised_.push_back(
      {FormKey{std::u16string(form.verb), form.tense, form.person},
       FormMemory{.state = state, .rule = RegularRuleOf(form.verb, form.tense, form.person)}});
  places_.emplace(practised_.back().form, place);
  const auto verb = byVerb_.find(form.verb);
  if (verb == byVerb_.end()) {
    byVerb_.emplace(std::u16string(form.verb), std::vector<int>{place});
  } else {
    verb->second.push_back(place);
  }
  return practised_.back().memory;
}

void RevisionMemory::Add(const Attempt& attempt) {
  const FormKeyView key{attempt.verb, attempt.tense, attempt.person};
  const std::optional<double> chance = ModelChance(*this, key, attempt.at, {});
  const std::optional<RegularRule> rule = RuleOf(key);
  refiner_.Learn(
      RefinerForm(*this, key, rule), !chance,
      chance ? Corrector(chances_)(*chance) : FirstAnswerChance(chances_, rule.has_value()),
      attempt.right, attempt.diagnosis);
  if (chance) {
    for (int bin = 0; bin < ChanceRecord::Bins; ++bin) {
      chances_.answers[bin] *= ChanceRecord::ReviewFade;
      chances_.predicted[bin] *= ChanceRecord::ReviewFade;
      chances_.right[bin] *= ChanceRecord::ReviewFade;
    }
    const int bin = ChanceBin(*chance);
    chances_.answers[bin] += 1;
    chances_.predicted[bin] += *chance;
    chances_.right[bin] += attempt.right ? 1 : 0;
  } else {
    const bool regular = rule.has_value();
    chances_.firstAnswers[regular] = chances_.firstAnswers[regular] * ChanceRecord::FirstFade + 1;
    chances_.firstRight[regular] =
        chances_.firstRight[regular] * ChanceRecord::FirstFade + (attempt.right ? 1 : 0);
  }
  const auto found = places_.find(key);
  FormMemory* form;
  if (found == places_.end()) {
    form = &AddForm(key, Remember(std::nullopt, attempt.right, attempt.at, utcOffset_));
    if (form->rule) AddFirstAnswer(*form->rule, attempt.right, attempt.at);
    form->lastRightChance = -1;
  } else {
    form = &practised_[found->second].memory;
    const double own = Retrievability(form->state, attempt.at);
    if (form->lastRightChance >= 0 && form->lastRightChance < ChanceRecord::LateBelow) {
      chances_.lateAnswers += 1;
      chances_.latePredicted += own;
      chances_.lateRight += attempt.right ? 1 : 0;
    }
    form->state = Remember(form->state, attempt.right, attempt.at, utcOffset_);
    form->lastRightChance = attempt.right ? own : -1;
  }
  if (!attempt.right) {
    const bool again =
        attempt.diagnosis != DiagnosisKind::None && attempt.diagnosis == form->mistake;
    form->sameMistakes = again ? form->sameMistakes + 1 : 1;
    form->mistake = attempt.diagnosis;
  }
}

const FormMemory* RevisionMemory::Form(const FormKeyView& form) const {
  const auto found = places_.find(form);
  return found == places_.end() ? nullptr : &practised_[found->second].memory;
}

std::span<const int> RevisionMemory::FormsOf(std::u16string_view verb) const {
  const auto found = byVerb_.find(verb);
  if (found == byVerb_.end()) return {};
  return found->second;
}

void RevisionMemory::AddFirstAnswer(const RegularRule& rule, bool right, TimePoint at) {
  const auto found = rules_.find(rule);
  if (found == rules_.end()) {
    rules_.emplace(rule, RuleMemory{Remember(std::nullopt, right, at, utcOffset_), right ? 1 : 0});
  } else {
    found->second = {Remember(found->second.state, right, at, utcOffset_),
                     right ? found->second.rightInARow + 1 : 0};
  }
}

std::optional<RegularRule> RevisionMemory::RuleOf(const FormKeyView& form) const {
  if (const FormMemory* practised = Form(form)) return practised->rule;
  if (const auto found = unaskedRules_.find(form); found != unaskedRules_.end()) {
    return found->second;
  }
  const std::optional<RegularRule> rule = RegularRuleOf(form.verb, form.tense, form.person);
  unaskedRules_.emplace(FormKey{std::u16string(form.verb), form.tense, form.person}, rule);
  return rule;
}

// ---- The round ---------------------------------------------------------------------------------

// Hands `take` the candidates from `begin` to `end` soonest first until the round is full, sorting
// only as many as it takes: a round needs a few dozen of many thousands.
template <typename Take, typename Order = bool (*)(const Candidate&, const Candidate&)>
void InOrder(std::vector<Candidate>::iterator begin, std::vector<Candidate>::iterator end,
             const RoundBeingChosen& round, Take take, Order order = Sooner) {
  constexpr std::ptrdiff_t Chunk = 64;
  while (begin != end && !round.Full()) {
    const auto chunkEnd = begin + std::min(Chunk, end - begin);
    if (chunkEnd != end) std::nth_element(begin, chunkEnd, end, order);
    std::sort(begin, chunkEnd, order);
    for (auto candidate = begin; candidate != chunkEnd && !round.Full(); ++candidate) {
      take(*candidate);
    }
    begin = chunkEnd;
  }
}

std::vector<FormKey> ChooseRevision(const RevisionScope& scope, const RevisionMemory& memory,
                                    TimePoint now, const RevisionSettings& settings) {
  RoundBeingChosen round(scope, memory, settings);
  std::vector<Candidate> candidates = Candidates(scope, memory, now, settings, false);
  // The rules due first: each asks one of its unasked forms.
  const auto forms =
      std::partition(candidates.begin(), candidates.end(),
                     [&](const Candidate& candidate) { return candidate.rule && candidate.Due(); });
  InOrder(candidates.begin(), forms, round, [&](const Candidate& candidate) {
    if (auto unasked = round.UnaskedFormOf(*candidate.rule)) {
      round.Take(std::move(unasked->first), unasked->second);
    }
  });

  // Then the forms due, lowest chance first, leaving room for a few new forms; then those new
  // forms; then the rest of the forms due; then the forms not yet due that gain more by being asked
  // now than a new form would; then new forms; then, if the round is still short, the other forms.
  const Corrector corrected(memory.Chances());
  const auto horizon = std::chrono::milliseconds(
      std::llround(std::max(0.0, settings.horizonDays) * MillisecondsPerDay));
  const auto end = std::remove_if(forms, candidates.end(),
                                  [](const Candidate& candidate) { return !candidate.form; });
  const auto ahead =
      std::partition(forms, end, [&](const Candidate& candidate) { return candidate.Due(); });
  for (auto candidate = ahead; candidate != end; ++candidate) {
    candidate->gain = ReviewGain(*candidate->state, now, horizon, corrected, memory.UtcOffset());
  }
  const double newGain = NewFormGain(std::min(FirstAnswerChance(memory.Chances(), false),
                                              FirstAnswerChance(memory.Chances(), true)),
                                     now, horizon, corrected);
  const auto others = std::partition(ahead, end, [&](const Candidate& candidate) {
    return candidate.gain > std::max(newGain, MinimumAheadGain);
  });
  const auto takeForm = [&](const Candidate& candidate) {
    if (!round.VerbUsed(candidate.verb)) round.Take(*candidate.form, candidate.verb);
  };
  const int newForms = std::clamp(settings.newForms, 0, settings.questionCount);
  round.SetRoom(settings.questionCount - newForms);
  InOrder(forms, ahead, round, takeForm);
  round.SetRoom(settings.questionCount);
  round.TakeNewForms(newForms);
  InOrder(forms, ahead, round, takeForm);
  InOrder(ahead, others, round, takeForm, MoreGain);
  round.TakeNewForms(settings.questionCount);
  InOrder(others, end, round, takeForm, MoreGain);
  return std::move(round).Forms();
}

double ChanceOfRight(const RevisionMemory& memory, const FormKeyView& form, TimePoint now,
                     const RevisionSettings& settings) {
  const std::optional<RegularRule> rule = memory.RuleOf(form);
  const ChanceRefiner::Form part = RefinerForm(memory, form, rule);
  if (const std::optional<double> chance = ModelChance(memory, form, now, settings)) {
    return memory.Refiner().Refined(part, false, Corrector(memory.Chances())(*chance));
  }
  return memory.Refiner().Refined(part, true,
                                  FirstAnswerChance(memory.Chances(), rule.has_value()));
}

RevisionOutlook LookAhead(const RevisionScope& scope, const RevisionMemory& memory, TimePoint now,
                          const RevisionSettings& settings) {
  RevisionOutlook outlook;
  const RoundBeingChosen none(scope, memory, settings);
  // The rules come after the forms: a rule counts only while it has forms never asked, which is
  // looked up only when the rule would change the outlook.
  for (const Candidate& candidate : Candidates(scope, memory, now, settings, true)) {
    const bool due = candidate.Due();
    const bool sooner = !outlook.nextDue || candidate.dueAt < *outlook.nextDue;
    if (candidate.rule && (due || sooner) && !none.UnaskedFormOf(*candidate.rule)) continue;
    if (due) {
      ++outlook.dueNow;
    } else if (sooner) {
      outlook.nextDue = candidate.dueAt;
    }
  }
  return outlook;
}

}  // namespace verbatelle
