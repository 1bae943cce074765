/*
 * Chooses the forms of a revision round and tells what falls due. RevisionMemory folds attempts
 * into a state per form, a state per regular rule (a simple-tense form equal to one of three model
 * verbs' answers moved onto its own stem) and a count of repeated same-kind mistakes.
 * ChooseRevision ranks practised forms and known rules by retrievability, then fills the round
 * with due forms, new forms, forms ahead of time and more new forms, taking at most one form per
 * verb. LookAhead counts what is due now and the earliest later due time, within a RevisionScope
 * of tenses and verbs.
 */
#include "quiz/revision.h"

#include <algorithm>
#include <array>

#include "engine/conjugate.h"
#include "quiz/quiz.h"
#include "quiz/tenses.h"

namespace verbatelle {

namespace {

// Tense codes run from 0 to TenseCodes − 1; the scope's filter, RegularRuleOf and the model table
// all use it as their bound.
constexpr int TenseCodes = 22;

// ---- Regular forms -----------------------------------------------------------------------------

struct Model {
  RegularModel model;
  std::u16string_view verb;
  std::u16string_view stem;
};

// ModelAnswer fills its table by position in this array and reads it back by the RegularModel
// value, so each entry must sit at its value's place. Each stem is its verb less two characters,
// as RegularRuleOf cuts the asked verb.
constexpr std::array<Model, 3> Models = {{
    {RegularModel::Aimer, u"aimer", u"aim"},
    {RegularModel::Finir, u"finir", u"fin"},
    {RegularModel::Rendre, u"rendre", u"rend"},
}};

bool EndsWith(std::u16string_view word, std::u16string_view ending) {
  // Strictly longer, so the bare ending "er" does not count: a word needs at least one character
  // of stem.
  return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// The model a verb would follow if it were regular, by its ending and group.
const Model* ModelFor(std::u16string_view verb) {
  if (EndsWith(verb, u"er") && VerbGroup(verb, true) == 1) return &Models[0];
  if (EndsWith(verb, u"ir") && VerbGroup(verb, true) == 2) return &Models[1];
  // No group check for -dre verbs: RegularRuleOf still compares the engine's answer with the
  // model's before a rule is given.
  if (EndsWith(verb, u"dre")) return &Models[2];
  return nullptr;
}

// The model's answer with its stem replaced by `stem`, form by form, marks kept; empty when a form
// does not start with the model's stem.
std::u16string OnStem(std::u16string_view answer, std::u16string_view modelStem,
                      std::u16string_view stem) {
  std::u16string result;
  while (!answer.empty()) {
    // With model stem "aim" and stem "chant", "aime/!aimes" gives "chante/!chantes": leading "?"
    // and "!" marks are copied, the stem swapped, the rest kept, form by form between slashes. An
    // empty answer gives an empty result.
    const std::size_t slash = answer.find(u'/');
    std::u16string_view form = answer.substr(0, slash);
    std::size_t marks = 0;
    while (marks < form.size() && (form[marks] == u'?' || form[marks] == u'!')) ++marks;
    // The second substr clips to what is left, so a form shorter than the model stem simply fails
    // the comparison.
    if (form.substr(marks).substr(0, modelStem.size()) != modelStem) return {};
    result += form.substr(0, marks);
    result += stem;
    result += form.substr(marks + modelStem.size());
    if (slash == std::u16string_view::npos) break;
    result += u'/';
    answer.remove_prefix(slash + 1);
  }
  return result;
}

// Each model's answers, once.
const std::u16string& ModelAnswer(const Model& model, int tense, int person) {
  // Built once on first use; only simple tenses are conjugated, other entries stay empty, and each
  // tense holds at most six persons.
  static const auto answers = [] {
    std::array<std::array<std::array<std::u16string, 6>, TenseCodes>, Models.size()> table;
    for (std::size_t m = 0; m < Models.size(); ++m) {
      for (int tense = 0; tense < TenseCodes; ++tense) {
        if (!IsSimpleTense(tense)) continue;
        for (int person = 0; person < PersonCount(tense); ++person) {
          table[m][tense][person] = Conjugate(Models[m].verb, tense, person, true);
        }
      }
    }
    return table;
  }();
  return answers[static_cast<std::size_t>(model.model)][tense][person];
}

// ---- Choosing ----------------------------------------------------------------------------------

MemoryState AsScheduled(const RevisionMemory& memory, const FormKey& form, MemoryState state,
                        const RevisionSettings& settings) {
  // Halving stability lowers R, so a form with the same kind of mistake at least twice falls due
  // sooner.
  if (settings.repeatedMistakesSooner && memory.SameMistakes(form) >= 2) state.stability /= 2;
  return state;
}

bool Known(const RuleMemory& rule, const RevisionSettings& settings) {
  // The max keeps at least one right answer in a row needed, even for a setting of zero or less.
  return rule.rightInARow >= std::max(1, settings.rightFirstAnswersForRule);
}

const MemoryState* RuleState(const RevisionMemory& memory, const FormKey& form,
                             const RevisionSettings& settings) {
  // Null when rules are not shared, the form follows no rule, the rule was never practised, or it
  // is not yet known.
  if (!settings.shareRules) return nullptr;
  const std::optional<RegularRule> rule = memory.RuleOf(form);
  if (!rule) return nullptr;
  const auto found = memory.Rules().find(*rule);
  if (found == memory.Rules().end() || !Known(found->second, settings)) return nullptr;
  return &found->second.state;
}

// R of a practised form: its own, or its rule's when that is higher.
double FormRetrievability(const RevisionMemory& memory, const FormKey& form,
                          const MemoryState& state, TimePoint now,
                          const RevisionSettings& settings) {
  // The higher R wins: a form at 0.7 whose known rule is at 0.95 counts as 0.95 and is not yet
  // due.
  double r = Retrievability(AsScheduled(memory, form, state, settings), now);
  if (const MemoryState* rule = RuleState(memory, form, settings)) {
    r = std::max(r, Retrievability(*rule, now));
  }
  return r;
}

TimePoint FormDueAt(const RevisionMemory& memory, const FormKey& form, const MemoryState& state,
                    const RevisionSettings& settings) {
  TimePoint due = DueAt(AsScheduled(memory, form, state, settings), settings.retention);
  if (const MemoryState* rule = RuleState(memory, form, settings)) {
    // The later due time, matching the higher R taken in FormRetrievability.
    due = std::max(due, DueAt(*rule, settings.retention));
  }
  return due;
}

// A rule candidate has verb −1 and a null form; a form candidate has a null rule.
struct Candidate {
  double r;
  int verb;                  // place in the verb list
  const FormKey* form;       // a practised form, or
  const RegularRule* rule;   // a rule whose unasked forms are due
  const MemoryState* state;  // the form's or the rule's
};

// Lowest R first, then verb place, so at equal R a rule (verb −1) comes before any form; two forms
// then compare by FormKey, and two rules compare equal.
bool Sooner(const Candidate& a, const Candidate& b) {
  if (a.r != b.r) return a.r < b.r;
  if (a.verb != b.verb) return a.verb < b.verb;
  if (a.form && b.form) return *a.form < *b.form;
  return a.form != nullptr && b.form == nullptr;
}

// Collects the round's forms with one verb used once; Take does not check usedVerbs_, so each
// caller checks VerbUsed or skips used verbs itself.
class Round {
 public:
  Round(const RevisionScope& scope, const RevisionMemory& memory, const RevisionSettings& settings)
      : scope_(scope),
        memory_(memory),
        settings_(settings),
        usedVerbs_(scope.Verbs().size(), false) {}

  // A questionCount of zero or less makes the round full from the start.
  bool Full() const { return static_cast<int>(forms_.size()) >= settings_.questionCount; }
  bool VerbUsed(int verb) const { return usedVerbs_[verb]; }

  void Take(FormKey form, int verb) {
    usedVerbs_[verb] = true;
    forms_.push_back(std::move(form));
  }

  // A form never asked that a known rule covers: not new, asked when its rule falls due.
  bool Covered(const FormKey& form) const { return RuleState(memory_, form, settings_) != nullptr; }

  // Never asked, and a form the settings accept for that verb, tense and person.
  bool Unasked(const FormKey& form) const {
    return !memory_.Forms().contains(form) &&
           settings_.formExists(form.verb, form.tense, form.person);
  }

  // The first form never asked of `rule` whose verb is free, in the verb list's order.
  std::optional<std::pair<FormKey, int>> UnaskedFormOf(const RegularRule& rule) const {
    for (std::size_t verb = 0; verb < scope_.Verbs().size(); ++verb) {
      if (usedVerbs_[verb]) continue;
      for (int person = 0; person < PersonCount(rule.tense); ++person) {
        FormKey form{scope_.Verbs()[verb], rule.tense, person};
        // Compares the optional with the rule, so a form with no rule never matches.
        if (memory_.RuleOf(form) == rule && Unasked(form)) {
          return std::pair{std::move(form), static_cast<int>(verb)};
        }
      }
    }
    return std::nullopt;
  }

  // New forms in the verb list's order, one per verb, up to `count`.
  void TakeNewForms(int count) {
    int taken = 0;
    // Stops at `count` taken or when the round is full, whichever comes first.
    for (std::size_t verb = 0; verb < scope_.Verbs().size() && taken < count && !Full(); ++verb) {
      if (usedVerbs_[verb]) continue;
      if (std::optional<FormKey> form = FirstNewForm(verb)) {
        Take(std::move(*form), static_cast<int>(verb));
        ++taken;
      }
    }
  }

  // Callable only on an rvalue, so the forms are moved out once, at the end of ChooseRevision.
  std::vector<FormKey> Forms() && { return std::move(forms_); }

 private:
  std::optional<FormKey> FirstNewForm(std::size_t verb) const {
    for (int tense : scope_.Tenses()) {
      for (int person = 0; person < PersonCount(tense); ++person) {
        FormKey form{scope_.Verbs()[verb], tense, person};
        // A form covered by a known rule waits for its rule to fall due instead of being asked as
        // new.
        if (Unasked(form) && !Covered(form)) return form;
      }
    }
    return std::nullopt;
  }

  const RevisionScope& scope_;
  const RevisionMemory& memory_;
  const RevisionSettings& settings_;
  std::vector<bool> usedVerbs_;
  std::vector<FormKey> forms_;
};

// Every practised form of the plan and every rule of its tenses, with their R now.
std::vector<Candidate> Candidates(const RevisionScope& scope, const RevisionMemory& memory,
                                  TimePoint now, const RevisionSettings& settings) {
  std::vector<Candidate> candidates;
  candidates.reserve(memory.Forms().size() + memory.Rules().size());
  for (const auto& [form, state] : memory.Forms()) {
    const int verb = scope.VerbIndex(form.verb);
    // Practised forms outside the scope's verbs, tenses or persons are left out.
    if (verb < 0 || !scope.Contains(form)) continue;
    candidates.push_back(
        {FormRetrievability(memory, form, state, now, settings), verb, &form, nullptr, &state});
  }
  if (settings.shareRules) {
    for (const auto& [rule, known] : memory.Rules()) {
      // A rule's R comes from its own state, with no halving for repeated mistakes.
      if (!Known(known, settings) || !scope.HasTense(rule.tense)) continue;
      candidates.push_back({Retrievability(known.state, now), -1, nullptr, &rule, &known.state});
    }
  }
  return candidates;
}

}  // namespace

// ---- The scope ---------------------------------------------------------------------------------

RevisionScope::RevisionScope(std::vector<int> tenses, std::vector<std::u16string> verbs)
    : tenses_(std::move(tenses)), verbs_(std::move(verbs)), hasTense_(TenseCodes, false) {
  // Out-of-range codes go first so that hasTense_ is indexed only within 0 to TenseCodes − 1.
  std::erase_if(tenses_, [](int tense) { return tense < 0 || tense >= TenseCodes; });
  for (int tense : tenses_) hasTense_[tense] = true;
  for (std::size_t i = 0; i < verbs_.size(); ++i) {
    verbIndex_.emplace(verbs_[i], static_cast<int>(i));  // the first place of a verb listed twice
  }
}

int RevisionScope::VerbIndex(std::u16string_view verb) const {
  const auto found = verbIndex_.find(verb);
  return found == verbIndex_.end() ? -1 : found->second;
}

bool RevisionScope::HasTense(int tense) const {
  return tense >= 0 && tense < TenseCodes && hasTense_[tense];
}

bool RevisionScope::Contains(const FormKey& form) const {
  return HasTense(form.tense) && PersonInRange(form.tense, form.person) &&
         VerbIndex(form.verb) >= 0;
}

RevisionScope DefaultRevisionScope() {
  std::vector<int> tenses;
  for (const QuizTense& tense : QuizTenses()) tenses.push_back(tense.tense);
  // Every tense of the quiz and every verb of the pool, in their order.
  return RevisionScope(std::move(tenses), {VerbPool().begin(), VerbPool().end()});
}

bool EngineGivesForm(std::u16string_view verb, int tense, int person) {
  return !Conjugate(verb, tense, person, true).empty();
}

std::optional<RegularRule> RegularRuleOf(std::u16string_view verb, int tense, int person) {
  // Compound tenses and out-of-range persons never get a rule.
  if (tense < 0 || tense >= TenseCodes || !IsSimpleTense(tense) || !PersonInRange(tense, person)) {
    return std::nullopt;
  }
  const Model* model = ModelFor(verb);
  if (model == nullptr) return std::nullopt;
  // "chanter" read as an aimer verb gives stem "chant"; the rule holds only when the engine's
  // whole answer, marks and alternatives included, equals the model's moved onto that stem.
  const std::u16string_view stem = verb.substr(0, verb.size() - 2);
  const std::u16string expected = OnStem(ModelAnswer(*model, tense, person), model->stem, stem);
  if (expected.empty() || Conjugate(verb, tense, person, true) != expected) return std::nullopt;
  return RegularRule{model->model, tense};
}

// ---- The memory --------------------------------------------------------------------------------

RevisionMemory::RevisionMemory(std::span<const Attempt> attempts) {
  for (const Attempt& attempt : attempts) Add(attempt);
}

void RevisionMemory::Add(const Attempt& attempt) {
  FormKey form{attempt.verb, attempt.tense, attempt.person};
  // The rule learns only from a form's first attempt; later attempts of the same form update the
  // form alone.
  const bool first = !forms_.contains(form);
  RememberAttempt(forms_, attempt);
  if (first) {
    if (const std::optional<RegularRule> rule = RuleOf(form)) {
      const auto found = rules_.find(*rule);
      const std::optional<MemoryState> before =
          found == rules_.end() ? std::nullopt : std::optional(found->second.state);
      // A rule two right in a row goes to three on a right first answer, and back to zero on a
      // wrong one.
      const int rightInARow = found == rules_.end() ? 0 : found->second.rightInARow;
      rules_[*rule] = {Remember(before, attempt.right, attempt.at),
                       attempt.right ? rightInARow + 1 : 0};
    }
  }
  if (!attempt.right) {
    Mistakes& mistakes = mistakes_[form];
    // Kinds A, A, B give counts 1, 2, 1: the count grows only when the same kind, not None,
    // repeats; right answers leave it.
    const bool again =
        attempt.diagnosis != DiagnosisKind::None && attempt.diagnosis == mistakes.kind;
    mistakes = {attempt.diagnosis, again ? mistakes.count + 1 : 1};
  }
}

std::optional<RegularRule> RevisionMemory::RuleOf(const FormKey& form) const {
  const auto found = ruleOf_.find(form);
  // The cache holds no-rule results too, so RegularRuleOf runs once per form even in const use.
  if (found != ruleOf_.end()) return found->second;
  const std::optional<RegularRule> rule = RegularRuleOf(form.verb, form.tense, form.person);
  ruleOf_.emplace(form, rule);
  return rule;
}

int RevisionMemory::SameMistakes(const FormKey& form) const {
  const auto found = mistakes_.find(form);
  // Mistakes with no particular kind never count as repeated.
  if (found == mistakes_.end() || found->second.kind == DiagnosisKind::None) return 0;
  return found->second.count;
}

// ---- The round ---------------------------------------------------------------------------------

std::vector<FormKey> ChooseRevision(const RevisionScope& scope, const RevisionMemory& memory,
                                    TimePoint now, const RevisionSettings& settings) {
  Round round(scope, memory, settings);
  std::vector<Candidate> candidates = Candidates(scope, memory, now, settings);
  std::sort(candidates.begin(), candidates.end(), Sooner);

  // The forms due, and one unasked form for each rule due.
  for (const Candidate& candidate : candidates) {
    // Candidates are sorted by ascending R, so the first one at or above retention ends the due
    // forms.
    if (round.Full() || candidate.r >= settings.retention) break;
    if (candidate.form) {
      // A due form whose verb is already taken waits for another round.
      if (!round.VerbUsed(candidate.verb)) round.Take(*candidate.form, candidate.verb);
    } else if (auto unasked = round.UnaskedFormOf(*candidate.rule)) {
      round.Take(std::move(unasked->first), unasked->second);
    }
  }
  // Then up to newForms never-asked forms.
  round.TakeNewForms(settings.newForms);
  // Ahead of time, the practised forms of lowest R.
  for (const Candidate& candidate : candidates) {
    if (round.Full()) break;
    // Still in ascending R, so the practised forms nearest to falling due are taken ahead of time
    // first.
    if (candidate.form && candidate.r >= settings.retention && !round.VerbUsed(candidate.verb)) {
      round.Take(*candidate.form, candidate.verb);
    }
  }
  // Whatever room is left goes to more new forms.
  round.TakeNewForms(settings.questionCount);
  return std::move(round).Forms();
}

RevisionOutlook LookAhead(const RevisionScope& scope, const RevisionMemory& memory, TimePoint now,
                          const RevisionSettings& settings) {
  RevisionOutlook outlook;
  // A round with nothing taken, so UnaskedFormOf sees every verb free.
  const Round none(scope, memory, settings);
  for (const Candidate& candidate : Candidates(scope, memory, now, settings)) {
    // A rule with no unasked form left in scope has nothing to ask and is not counted.
    if (candidate.rule && !none.UnaskedFormOf(*candidate.rule)) continue;
    if (candidate.r < settings.retention) {
      ++outlook.dueNow;
      continue;
    }
    const TimePoint due = candidate.form
                              ? FormDueAt(memory, *candidate.form, *candidate.state, settings)
                              : DueAt(*candidate.state, settings.retention);
    // Keeps the earliest due time among the candidates not yet due.
    if (!outlook.nextDue || due < *outlook.nextDue) outlook.nextDue = due;
  }
  return outlook;
}

}  // namespace verbatelle
