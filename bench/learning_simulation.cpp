// Does « Ma révision » teach better than drawing at random? Simulated learners practise 20
// questions a day for 60 days over a fixed set of forms, under three policies with the same
// budget, and we measure how much of the set each learner would answer right on day 61, and on
// day 90 after a month without practice.
//
// The learners' memory does NOT follow the model « Ma révision » schedules with (FSRS-6): it
// follows one of two learner models, each with its parameters stated in the output.
//   A  Forms remembered one by one. A form first met is remembered with a start half-life, by
//      verb (irregular verbs shorter) and scaled by the learner's speed; each right answer doubles
//      the half-life, each wrong one halves it (never below its start). The chance of a right
//      answer t days after the last one is 2^(−t / half-life). A form never met is guessed right
//      with a small chance.
//   B  Regular verbs' forms share what the learner knows of their tense and group: one memory
//      per group (-er, -ir, -dre) and tense, which every regular form of them practises and which
//      is forgotten the same way. Irregular verbs' forms are remembered one by one as in A.
//
// Policies: the written random drawing (a tense a day in turn, a person, then a verb not yet
// asked in the round), Leitner boxes (intervals 1, 2, 4, 7, 14, 30, 60 days; the day's due cards,
// lowest box first, then new cards), and « Ma révision » (quiz/revision, the real code).
//
// `learning_simulation` prints the table; `learning_simulation --tune` first prints the day-61
// scores of « Ma révision » over a grid of new forms per round and retention aimed at.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "engine/conjugate.h"
#include "learning/revision.h"

namespace verbatelle {
namespace {

// ---- The set -----------------------------------------------------------------------------------

struct SetVerb {
  std::u16string_view name;
  bool irregular;
  int group;  // 0 -er, 1 -ir (finir), 2 -dre; -1 for an irregular verb
};

// In the order of the verb list (the pool's): a third irregular.
constexpr SetVerb Verbs[] = {
    {u"aimer", false, 0},    {u"aller", true, -1},      {u"arriver", false, 0},
    {u"attendre", false, 2}, {u"avoir", true, -1},      {u"chanter", false, 0},
    {u"choisir", false, 1},  {u"demander", false, 0},   {u"dire", true, -1},
    {u"donner", false, 0},   {u"écouter", false, 0},    {u"être", true, -1},
    {u"faire", true, -1},    {u"finir", false, 1},      {u"jouer", false, 0},
    {u"montrer", false, 0},  {u"parler", false, 0},     {u"penser", false, 0},
    {u"porter", false, 0},   {u"pouvoir", true, -1},    {u"prendre", true, -1},
    {u"regarder", false, 0}, {u"rendre", false, 2},     {u"réussir", false, 1},
    {u"savoir", true, -1},   {u"travailler", false, 0}, {u"trouver", false, 0},
    {u"vendre", false, 2},   {u"venir", true, -1},      {u"vouloir", true, -1},
};
constexpr int VerbCount = static_cast<int>(std::size(Verbs));
constexpr int SetTenses[] = {Tense::Present, Tense::Imperfect, Tense::Future, Tense::Subjunctive};
constexpr int TenseCount = static_cast<int>(std::size(SetTenses));
constexpr int Persons = 6;
constexpr int FormCount = VerbCount * TenseCount * Persons;

struct SetForm {
  int verb, tense, person;  // tense: an index into SetTenses
  FormKey key;
};

// Verb by verb, then tense, then person: the verb list's order.
const std::vector<SetForm>& Forms() {
  static const std::vector<SetForm> forms = [] {
    std::vector<SetForm> all;
    for (int v = 0; v < VerbCount; ++v)
      for (int t = 0; t < TenseCount; ++t)
        for (int p = 0; p < Persons; ++p)
          all.push_back({v, t, p, {std::u16string(Verbs[v].name), SetTenses[t], p}});
    return all;
  }();
  return forms;
}

int IrregularForms() {
  return static_cast<int>(std::count_if(std::begin(Verbs), std::end(Verbs),
                                        [](const SetVerb& v) { return v.irregular; })) *
         TenseCount * Persons;
}

int FormIndex(int verb, int tense, int person) {
  return (verb * TenseCount + tense) * Persons + person;
}

// ---- Chance ------------------------------------------------------------------------------------

// A small, fixed generator (splitmix64), so that the figures are the same everywhere.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  int Below(int n) { return static_cast<int>(Uniform() * n); }
  double Normal() {
    const double u = 1 - Uniform(), v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
  }

 private:
  std::uint64_t state_;
};

// ---- Learners ----------------------------------------------------------------------------------

struct LearnerParameters {
  double regularHalfLife = 2.0;    // days, the start half-life of a regular verb's form or rule
  double irregularHalfLife = 1.0;  // days, an irregular verb's form
  double verbSpread = 0.3;         // each verb's start: × a factor from 1 − spread to 1 + spread
  double speedSpread = 0.35;       // a learner's speed: e^(N(0, spread)), within 0.4 to 2.5
  double regularGuess = 0.3;       // a regular form never met, answered right
  double irregularGuess = 0.1;     // an irregular form never met, answered right
  bool sharedRules = false;        // model B
};

// One memory trace: the half-life doubles on a right answer, halves on a wrong one.
struct Trace {
  bool met = false;
  double start = 0, halfLife = 0, last = 0;

  double Recall(double day, double guess) const {
    return met ? std::exp2(-(day - last) / halfLife) : guess;
  }
  void Answer(bool right, double day, double startHalfLife) {
    if (!met) {
      met = true;
      start = halfLife = startHalfLife;
    } else {
      halfLife = right ? halfLife * 2 : std::max(start, halfLife / 2);
    }
    last = day;
  }
};

class Learner {
 public:
  Learner(const LearnerParameters& parameters, const std::vector<double>& verbStart, double speed)
      : parameters_(parameters),
        verbStart_(verbStart),
        speed_(speed),
        forms_(FormCount),
        rules_(3 * TenseCount) {}

  double Recall(int form, double day) const {
    const SetForm& f = Forms()[form];
    if (SharesRule(f)) return rules_[Rule(f)].Recall(day, parameters_.regularGuess);
    return forms_[form].Recall(day, Guess(f));
  }

  void Answer(int form, bool right, double day) {
    const SetForm& f = Forms()[form];
    if (SharesRule(f)) {
      rules_[Rule(f)].Answer(right, day, parameters_.regularHalfLife * speed_);
    } else {
      forms_[form].Answer(right, day, verbStart_[f.verb] * speed_);
    }
  }

 private:
  bool SharesRule(const SetForm& f) const {
    return parameters_.sharedRules && !Verbs[f.verb].irregular;
  }
  static int Rule(const SetForm& f) { return Verbs[f.verb].group * TenseCount + f.tense; }
  double Guess(const SetForm& f) const {
    return Verbs[f.verb].irregular ? parameters_.irregularGuess : parameters_.regularGuess;
  }

  const LearnerParameters& parameters_;
  const std::vector<double>& verbStart_;
  double speed_;
  std::vector<Trace> forms_;
  std::vector<Trace> rules_;
};

// Why a simulated answer was wrong, as the diagnosis would find it: an irregular form is often
// conjugated on the regular model; otherwise a slip of some kind.
DiagnosisKind MistakeKind(const SetForm& form, Chance& chance) {
  constexpr DiagnosisKind slips[] = {DiagnosisKind::Accents, DiagnosisKind::OtherPerson,
                                     DiagnosisKind::OtherTense, DiagnosisKind::OneLetter};
  if (Verbs[form.verb].irregular && chance.Uniform() < 0.6) return DiagnosisKind::RegularPattern;
  return slips[chance.Below(4)];
}

// ---- Policies ----------------------------------------------------------------------------------

const TimePoint Epoch{std::chrono::milliseconds(1'767'225'600'000)};  // 2026-01-01 00:00 UTC

TimePoint At(double day) {
  return Epoch + std::chrono::milliseconds(static_cast<std::int64_t>(day * 86'400'000.0));
}

class Policy {
 public:
  virtual ~Policy() = default;
  virtual std::vector<int> Choose(int day, double time, Chance& chance) = 0;
  virtual void Record(int form, bool right, DiagnosisKind kind, double time) {
    (void)form, (void)right, (void)kind, (void)time;
  }
};

constexpr int QuestionsPerDay = 20;

// The written drawing: the learner takes the tenses in turn, a round a day; each question draws a
// person, then verbs until one not yet asked in the round.
class RandomDrawing final : public Policy {
 public:
  std::vector<int> Choose(int day, double, Chance& chance) override {
    const int tense = day % TenseCount;
    std::vector<int> round;
    std::vector<bool> asked(VerbCount, false);
    for (int q = 0; q < QuestionsPerDay; ++q) {
      const int person = chance.Below(Persons);
      int verb = chance.Below(VerbCount);
      while (asked[verb]) verb = chance.Below(VerbCount);
      asked[verb] = true;
      round.push_back(FormIndex(verb, tense, person));
    }
    return round;
  }
};

// Leitner boxes: a right answer moves a card up one box, a wrong one back to the first; a box's
// interval is how many days until the card is due again. New cards in a fixed shuffled order.
class LeitnerBoxes final : public Policy {
 public:
  static constexpr int Intervals[] = {1, 2, 4, 7, 14, 30, 60};

  explicit LeitnerBoxes(std::uint64_t deckSeed) : box_(FormCount, -1), due_(FormCount, 0) {
    order_.resize(FormCount);
    std::iota(order_.begin(), order_.end(), 0);
    Chance shuffle(deckSeed);
    for (int i = FormCount - 1; i > 0; --i) std::swap(order_[i], order_[shuffle.Below(i + 1)]);
  }

  std::vector<int> Choose(int day, double, Chance&) override {
    std::vector<int> due;
    for (int form = 0; form < FormCount; ++form) {
      if (box_[form] >= 0 && due_[form] <= day) due.push_back(form);
    }
    std::stable_sort(due.begin(), due.end(), [&](int a, int b) {
      return box_[a] != box_[b] ? box_[a] < box_[b] : due_[a] < due_[b];
    });
    if (due.size() > QuestionsPerDay) due.resize(QuestionsPerDay);
    while (due.size() < QuestionsPerDay && next_ < FormCount) due.push_back(order_[next_++]);
    day_ = day;
    return due;
  }

  void Record(int form, bool right, DiagnosisKind, double) override {
    // A new card's first answer counts as its first review from the first box.
    box_[form] = right ? std::min(std::max(box_[form], 0) + 1, 6) : 0;
    due_[form] = day_ + Intervals[box_[form]];
  }

 private:
  std::vector<int> box_, due_, order_;
  int next_ = 0;
  int day_ = 0;
};

// The forms the engine gives, looked up once for the whole run.
bool SetFormExists(std::u16string_view verb, int tense, int person) {
  static std::map<std::tuple<std::u16string, int, int>, bool> known;
  const auto key = std::tuple(std::u16string(verb), tense, person);
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  return known[key] = EngineGivesForm(verb, tense, person);
}

const RevisionScope& SetScope() {
  static const RevisionScope scope = [] {
    std::vector<std::u16string> verbs;
    for (const SetVerb& verb : Verbs) verbs.emplace_back(verb.name);
    return RevisionScope({std::begin(SetTenses), std::end(SetTenses)}, std::move(verbs));
  }();
  return scope;
}

// « Ma révision », the real choice over the learner's answers so far.
class Revision final : public Policy {
 public:
  explicit Revision(RevisionSettings settings) : settings_(settings) {
    settings_.questionCount = QuestionsPerDay;
    settings_.formExists = &SetFormExists;
  }

  std::vector<int> Choose(int, double time, Chance&) override {
    std::vector<int> round;
    for (const FormKey& form : ChooseRevision(SetScope(), memory_, At(time), settings_)) {
      int tense =
          static_cast<int>(std::find(std::begin(SetTenses), std::end(SetTenses), form.tense) -
                           std::begin(SetTenses));
      round.push_back(FormIndex(SetScope().VerbIndex(form.verb), tense, form.person));
    }
    return round;
  }

  void Record(int form, bool right, DiagnosisKind kind, double time) override {
    const SetForm& f = Forms()[form];
    memory_.Add({f.key.verb, f.key.tense, f.key.person, right, At(time),
                 right ? DiagnosisKind::None : kind});
  }

 private:
  RevisionSettings settings_;
  RevisionMemory memory_;
};

// ---- The run -----------------------------------------------------------------------------------

constexpr int Learners = 200;
constexpr int Days = 60;
constexpr std::uint64_t Seed = 20261217;

struct Score {
  double day61 = 0, day90 = 0;
  double met = 0;                         // forms asked at least once
  double regular61 = 0, irregular61 = 0;  // day 61, over the regular and the irregular verbs' forms
};

// The mean fraction of the set a learner answers right on day 61 and on day 90, over the learners.
Score Run(const LearnerParameters& parameters,
          const std::function<std::unique_ptr<Policy>(int)>& make) {
  Chance verbChance(Seed);
  std::vector<double> verbStart;
  for (const SetVerb& verb : Verbs) {
    const double base = verb.irregular ? parameters.irregularHalfLife : parameters.regularHalfLife;
    verbStart.push_back(base * (1 + parameters.verbSpread * (2 * verbChance.Uniform() - 1)));
  }
  Score total;
  for (int l = 0; l < Learners; ++l) {
    Chance chance(Seed * 1000 + static_cast<std::uint64_t>(l));
    const double speed = std::clamp(std::exp(parameters.speedSpread * chance.Normal()), 0.4, 2.5);
    Learner learner(parameters, verbStart, speed);
    std::unique_ptr<Policy> policy = make(l);
    std::vector<bool> met(FormCount, false);
    for (int day = 1; day <= Days; ++day) {
      const double evening = day + 0.75;
      const std::vector<int> round = policy->Choose(day, evening, chance);
      for (std::size_t q = 0; q < round.size(); ++q) {
        const double time = evening + static_cast<double>(q) / 1440;  // a minute a question
        const bool right = chance.Uniform() < learner.Recall(round[q], time);
        const DiagnosisKind kind =
            right ? DiagnosisKind::None : MistakeKind(Forms()[round[q]], chance);
        learner.Answer(round[q], right, time);
        met[round[q]] = true;
        policy->Record(round[q], right, kind, time);
      }
    }
    double day61 = 0, day90 = 0, regular = 0, irregular = 0;
    for (int form = 0; form < FormCount; ++form) {
      const double recall = learner.Recall(form, 61.75);
      day61 += recall;
      (Verbs[Forms()[form].verb].irregular ? irregular : regular) += recall;
      day90 += learner.Recall(form, 90.75);
    }
    total.day61 += day61 / FormCount;
    total.day90 += day90 / FormCount;
    total.regular61 += regular / (FormCount - IrregularForms());
    total.irregular61 += irregular / IrregularForms();
    total.met += static_cast<double>(std::count(met.begin(), met.end(), true));
  }
  return {total.day61 / Learners, total.day90 / Learners, total.met / Learners,
          total.regular61 / Learners, total.irregular61 / Learners};
}

std::function<std::unique_ptr<Policy>(int)> RandomPolicy() {
  return [](int) { return std::make_unique<RandomDrawing>(); };
}
std::function<std::unique_ptr<Policy>(int)> LeitnerPolicy() {
  return [](int) { return std::make_unique<LeitnerBoxes>(Seed + 7); };
}
std::function<std::unique_ptr<Policy>(int)> RevisionPolicy(RevisionSettings settings) {
  return [settings](int) { return std::make_unique<Revision>(settings); };
}

void PrintParameters(const char* name, const LearnerParameters& p) {
  std::printf("  %s:\n", name);
  if (p.sharedRules) {
    std::printf(
        "    regular verbs: one memory per group (-er, -ir, -dre) and tense, start half-life %.1f "
        "d "
        "× speed\n",
        p.regularHalfLife);
  } else {
    std::printf("    regular verb's form: start half-life %.1f d × verb × speed\n",
                p.regularHalfLife);
  }
  std::printf(
      "    irregular verb's form: start half-life %.1f d × verb × speed; verb: × U(%.2f, %.2f), "
      "fixed\n"
      "    learner speed: e^N(0, %.2f), within [0.4, 2.5]; never met: right with %.2f (regular), "
      "%.2f (irregular)\n",
      p.irregularHalfLife, 1 - p.verbSpread, 1 + p.verbSpread, p.speedSpread, p.regularGuess,
      p.irregularGuess);
}

// The name, UTF-8, padded to 40 letters (not bytes).
std::string Padded(std::string name) {
  const auto letters = std::count_if(name.begin(), name.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  name.append(static_cast<std::size_t>(std::max<long>(0, 40 - letters)), ' ');
  return name;
}

int Main(int argc, char** argv) {
  const bool tune = argc > 1 && std::strcmp(argv[1], "--tune") == 0;
  const LearnerParameters modelA{};
  const LearnerParameters modelB{.sharedRules = true};
  const RevisionSettings tuned{};  // « Ma révision »'s own defaults

  int regularForms = 0;
  for (const SetForm& form : Forms()) {
    if (RegularRuleOf(form.key.verb, form.key.tense, form.key.person)) ++regularForms;
  }
  std::printf(
      "Learning simulation: %d learners, %d questions a day for %d days, %d verbs (%d irregular) × "
      "%d tenses × %d persons = %d forms (%d regular by the engine's models); seed %llu\n",
      Learners, QuestionsPerDay, Days, VerbCount,
      static_cast<int>(std::count_if(std::begin(Verbs), std::end(Verbs),
                                     [](const SetVerb& v) { return v.irregular; })),
      TenseCount, Persons, FormCount, regularForms, static_cast<unsigned long long>(Seed));
  std::printf(
      "Learner models: a memory's chance of a right answer t days after its last answer is "
      "2^(−t/h); a right answer doubles h, a wrong one halves it (never below its start); a "
      "memory first met starts at its start half-life\n");
  PrintParameters("A, forms one by one", modelA);
  PrintParameters("B, regular forms share their group and tense", modelB);

  std::printf(
      "Policies: random — a tense a day in turn, a person, then a verb not yet asked that day; "
      "Leitner — boxes of 1, 2, 4, 7, 14, 30, 60 days, the day's due cards lowest box first, then "
      "new cards in a fixed shuffled order; Ma révision — quiz/revision with its defaults "
      "(retention %.2f, %d new forms), never a verb twice in a round\n"
      "Answers at 18:00 UTC, a minute apart; a score is the mean over the learners of the "
      "expected fraction of the set answered right\n",
      tuned.retention, tuned.newForms);

  if (tune) {
    std::printf("\nTuning « Ma révision » (day-61 score, A / B):\n%10s", "new\\R");
    const double retentions[] = {0.9, 0.93, 0.95, 0.96, 0.97};
    for (double r : retentions) std::printf("      %.2f     ", r);
    std::printf("\n");
    for (int newForms : {2, 5, 10}) {
      std::printf("%10d", newForms);
      for (double r : retentions) {
        const RevisionSettings s{.retention = r, .newForms = newForms};
        const Score a = Run(modelA, RevisionPolicy(s)), b = Run(modelB, RevisionPolicy(s));
        std::printf("  %.3f / %.3f ", a.day61, b.day61);
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  }

  struct Row {
    std::string name;
    std::function<std::unique_ptr<Policy>(int)> make;
  };
  char revisionName[96];
  std::snprintf(revisionName, sizeof revisionName, "Ma révision (%d new, R %.2f)", tuned.newForms,
                tuned.retention);
  RevisionSettings withoutRules = tuned;
  withoutRules.shareRules = false;
  RevisionSettings oneRightAnswer = tuned;
  oneRightAnswer.rightFirstAnswersForRule = 1;
  RevisionSettings withMistakes = tuned;
  withMistakes.repeatedMistakesSooner = true;
  const Row rows[] = {
      {"random drawing", RandomPolicy()},
      {"Leitner boxes", LeitnerPolicy()},
      {revisionName, RevisionPolicy(tuned)},
      {"  without rules from first answers", RevisionPolicy(withoutRules)},
      {"  a rule known after one right answer", RevisionPolicy(oneRightAnswer)},
      {"  with repeated mistakes sooner", RevisionPolicy(withMistakes)},
  };
  std::printf("\n%-40s %9s %9s %9s %9s\n", "policy", "A day 61", "A day 90", "B day 61",
              "B day 90");
  std::vector<std::pair<Score, Score>> scores;
  for (const Row& row : rows) {
    const Score a = Run(modelA, row.make), b = Run(modelB, row.make);
    scores.push_back({a, b});
    std::printf("%s %9.3f %9.3f %9.3f %9.3f\n", Padded(row.name).c_str(), a.day61, a.day90, b.day61,
                b.day90);
    std::fflush(stdout);
  }
  std::printf(
      "\nWhere the scores come from (day 61: regular and irregular verbs' forms; forms met):\n");
  std::printf("%-40s %9s %9s %9s %9s %9s %9s\n", "policy", "A reg", "A irreg", "A met", "B reg",
              "B irreg", "B met");
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const auto& [a, b] = scores[i];
    std::printf("%-40s %9.3f %9.3f %9.0f %9.3f %9.3f %9.0f\n", Padded(rows[i].name).c_str(),
                a.regular61, a.irregular61, a.met, b.regular61, b.irregular61, b.met);
  }
  const auto& [randomA, randomB] = scores[0];
  const auto& [leitnerA, leitnerB] = scores[1];
  const auto& [revisionA, revisionB] = scores[2];
  std::printf("revision/random A=%.2f B=%.2f; revision/leitner A=%.2f B=%.2f\n",
              revisionA.day61 / randomA.day61, revisionB.day61 / randomB.day61,
              revisionA.day61 / leitnerA.day61, revisionB.day61 / leitnerB.day61);
  return 0;
}

}  // namespace
}  // namespace verbatelle

int main(int argc, char** argv) { return verbatelle::Main(argc, argv); }
