// Does « Ma révision » teach better than drawing at random, or than Leitner boxes? Simulated
// learners practise 20 questions a day for 60 days over a fixed set of forms, under each policy
// with the same budget; a score is how much of the set a learner would answer right on day 61,
// and on day 90 after a month without practice. The learners come in families of different
// shapes (bench/learning_learners.h), none of them the memory model « Ma révision » schedules
// with, each stated in the output.
//
// Policies: no practice at all; the written random drawing (a tense a day in turn, a person, then
// a verb not yet asked in the round); Leitner boxes (intervals 1, 2, 4, 7, 14, 30, 60 days; the
// day's due cards, lowest box first, then new cards in a fixed shuffled order); « Ma révision »,
// the real code driven as the app drives it: a RevisionMemory fed by Add with each judged answer
// in time order, ChooseRevision with its default settings, ChanceOfRight for its predictions.
//
// ChanceOfRight's calibration: each prediction made just before an answer, against the answer;
// RMSE over 10 bins of predicted chance weighted by count, and log loss.
//
// `learning_simulation` runs 100 learners a family; `--long` 400; `--family TEXT` only the
// families whose name holds TEXT; `--calibration` also each bin of predicted chance against the
// share right, on first answers and on the others; `--tune` the ratios over a grid of fixed
// retentions and new forms; `--oracle` how far a scheduler that could see the learner's true
// chance of every form would go, over a grid of its settings (about two minutes).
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

#include "bench/learning_learners.h"
#include "engine/conjugate.h"
#include "learning/revision.h"

namespace verbatelle::simulation {
namespace {

// ---- Policies ----------------------------------------------------------------------------------

const TimePoint Epoch{std::chrono::milliseconds(1'767'225'600'000)};  // 2026-01-01 00:00 UTC

TimePoint At(double day) {
  return Epoch + std::chrono::milliseconds(static_cast<std::int64_t>(day * 86'400'000.0));
}

constexpr int QuestionsPerDay = 20;

class Policy {
 public:
  virtual ~Policy() = default;
  virtual std::vector<int> Choose(int day, double time, Chance& chance) = 0;
  // The policy's chance of a right answer just before the form is asked; negative for none.
  virtual double Predict(int, double) { return -1; }
  virtual void Record(int form, const Answer& answer, double time) {
    (void)form, (void)answer, (void)time;
  }
  // Only a policy that reads the learner's memory directly (an oracle) looks at it.
  virtual void See(const Learner&) {}
};

class NoPractice final : public Policy {
 public:
  std::vector<int> Choose(int, double, Chance&) override { return {}; }
};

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

  void Record(int form, const Answer& answer, double) override {
    box_[form] = answer.right ? std::min(std::max(box_[form], 0) + 1, 6) : 0;
    due_[form] = day_ + Intervals[box_[form]];
  }

 private:
  std::vector<int> box_, due_, order_;
  int next_ = 0;
  int day_ = 0;
};

// Not a policy a program could follow: it reads the learner's true chance of each form (what no
// scheduler can see) and asks the forms met whose chance has fallen below `threshold`, lowest
// first or highest first, keeping room for `newForms` forms never met (in a fixed shuffled order);
// a round still short is filled with new forms, or with the forms met of lowest chance. Over a grid
// of its settings, the best of it tells how far any scheduler of this kind could go with this
// learner.
class Oracle final : public Policy {
 public:
  Oracle(double threshold, int newForms, bool fillWithNew, bool highestFirst,
         std::uint64_t deckSeed)
      : threshold_(threshold),
        newForms_(newForms),
        fillWithNew_(fillWithNew),
        highestFirst_(highestFirst),
        met_(FormCount, false) {
    order_.resize(FormCount);
    std::iota(order_.begin(), order_.end(), 0);
    Chance shuffle(deckSeed);
    for (int i = FormCount - 1; i > 0; --i) std::swap(order_[i], order_[shuffle.Below(i + 1)]);
  }

  void See(const Learner& learner) override { learner_ = &learner; }

  std::vector<int> Choose(int, double time, Chance&) override {
    std::vector<std::pair<double, int>> practised;
    for (int form = 0; form < FormCount; ++form) {
      if (met_[form]) practised.push_back({learner_->Recall(form, time), form});
    }
    std::sort(practised.begin(), practised.end());
    if (highestFirst_) {
      // The due ones, highest chance first (the ones just fallen below), then the others.
      const auto due =
          std::partition_point(practised.begin(), practised.end(),
                               [&](const auto& form) { return form.first < threshold_; });
      std::reverse(practised.begin(), due);
    }
    std::vector<int> round;
    const auto takeNew = [&](int count) {
      for (int taken = 0;
           taken < count && next_ < FormCount && static_cast<int>(round.size()) < QuestionsPerDay;
           ++taken)
        round.push_back(order_[next_++]);
    };
    std::size_t reviewed = 0;
    for (; reviewed < practised.size() && practised[reviewed].first < threshold_ &&
           static_cast<int>(round.size()) < QuestionsPerDay - newForms_;
         ++reviewed)
      round.push_back(practised[reviewed].second);
    takeNew(newForms_);
    if (fillWithNew_) takeNew(QuestionsPerDay);
    for (; reviewed < practised.size() && static_cast<int>(round.size()) < QuestionsPerDay;
         ++reviewed)
      round.push_back(practised[reviewed].second);
    takeNew(QuestionsPerDay);
    return round;
  }

  void Record(int form, const Answer&, double) override { met_[form] = true; }

 private:
  double threshold_;
  int newForms_;
  bool fillWithNew_, highestFirst_;
  const Learner* learner_ = nullptr;
  std::vector<bool> met_;
  std::vector<int> order_;
  int next_ = 0;
};

// The forms the engine gives, looked up once for the whole run (the same answer as the default).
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

int SetTenseIndex(int tense) {
  return static_cast<int>(std::find(std::begin(SetTenses), std::end(SetTenses), tense) -
                          std::begin(SetTenses));
}

class Revision final : public Policy {
 public:
  explicit Revision(RevisionSettings settings = {}) : settings_(settings) {
    settings_.formExists = &SetFormExists;
  }

  std::vector<int> Choose(int, double time, Chance&) override {
    std::vector<int> round;
    for (const FormKey& form : ChooseRevision(SetScope(), memory_, At(time), settings_)) {
      round.push_back(
          FormIndex(SetScope().VerbIndex(form.verb), SetTenseIndex(form.tense), form.person));
    }
    return round;
  }

  double Predict(int form, double time) override {
    const FormKey& key = Forms()[form].key;
    return ChanceOfRight(memory_, {key.verb, key.tense, key.person}, At(time), settings_);
  }

  void Record(int form, const Answer& answer, double time) override {
    const FormKey& key = Forms()[form].key;
    memory_.Add({key.verb, key.tense, key.person, answer.right, At(time),
                 answer.right ? DiagnosisKind::None : answer.kind});
  }

  RevisionSettings settings_;
  RevisionMemory memory_;
};

// ---- The run -----------------------------------------------------------------------------------

constexpr int Days = 60;
constexpr std::uint64_t Seed = 20261217;

struct Calibration {
  double count[10] = {}, predicted[10] = {}, right[10] = {};
  double logLoss = 0, answers = 0;

  void Add(double p, bool outcome) {
    const int bin = std::clamp(static_cast<int>(p * 10), 0, 9);
    count[bin] += 1;
    predicted[bin] += p;
    right[bin] += outcome ? 1 : 0;
    const double q = std::clamp(p, 1e-6, 1 - 1e-6);
    logLoss -= outcome ? std::log(q) : std::log(1 - q);
    answers += 1;
  }
  double Rmse() const {
    double sum = 0;
    for (int b = 0; b < 10; ++b) {
      if (count[b] == 0) continue;
      const double gap = (predicted[b] - right[b]) / count[b];
      sum += count[b] * gap * gap;
    }
    return answers > 0 ? std::sqrt(sum / answers) : 0;
  }
  double LogLoss() const { return answers > 0 ? logLoss / answers : 0; }
};

struct Score {
  double day61 = 0, day90 = 0, met = 0;
  Calibration calibration;
  Calibration first, review;  // the same, on the forms' first answers and on the others
};

Score Run(const Family& family, int learners,
          const std::function<std::unique_ptr<Policy>()>& make) {
  Chance verbChance(Seed);
  std::vector<double> verbFactor;
  for (int v = 0; v < VerbCount; ++v)
    verbFactor.push_back(1 + 0.3 * (2 * verbChance.Uniform() - 1));
  Score total;
  for (int l = 0; l < learners; ++l) {
    Chance chance(Seed * 1000 + static_cast<std::uint64_t>(l));
    const double speed =
        family.speedScale * std::clamp(std::exp(family.speedSpread * chance.Normal()), 0.4, 2.5);
    std::unique_ptr<Learner> learner = family.make(speed, verbFactor);
    std::unique_ptr<Policy> policy = make();
    policy->See(*learner);
    std::vector<bool> met(FormCount, false);
    for (int day = 1; day <= Days; ++day) {
      const double evening = day + 0.75;
      const std::vector<int> round = policy->Choose(day, evening, chance);
      for (std::size_t q = 0; q < round.size(); ++q) {
        const double time = evening + static_cast<double>(q) / 1440;  // a minute a question
        const double predicted = policy->Predict(round[q], time);
        const Answer answer = learner->Ask(round[q], time, chance);
        if (predicted >= 0) total.calibration.Add(predicted, answer.right);
        if (predicted >= 0) {
          (met[round[q]] ? total.review : total.first).Add(predicted, answer.right);
        }
        met[round[q]] = true;
        policy->Record(round[q], answer, time);
      }
    }
    double day61 = 0, day90 = 0;
    for (int form = 0; form < FormCount; ++form) {
      day61 += learner->Recall(form, 61.75);
      day90 += learner->Recall(form, 90.75);
    }
    total.day61 += day61 / FormCount;
    total.day90 += day90 / FormCount;
    total.met += static_cast<double>(std::count(met.begin(), met.end(), true));
  }
  total.day61 /= learners;
  total.day90 /= learners;
  total.met /= learners;
  return total;
}

// Day-61 and day-90 ratios of « Ma révision » to the better of random and Leitner, the worst
// over the families, over a grid of settings.
int Tune() {
  constexpr int TuneLearners = 60;
  std::vector<std::pair<double, double>> best;
  for (const Family& family : Families()) {
    const Score random =
        Run(family, TuneLearners, [] { return std::make_unique<RandomDrawing>(); });
    const Score leitner =
        Run(family, TuneLearners, [] { return std::make_unique<LeitnerBoxes>(Seed + 7); });
    best.push_back({std::max(random.day61, leitner.day61), std::max(random.day90, leitner.day90)});
  }
  for (double retention : {0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95}) {
    for (int newForms : {0, 1, 3}) {
      const RevisionSettings settings{
          .retention = retention, .newForms = newForms, .fitRetention = false};
      std::printf("retention %.2f, %d new:", retention, newForms);
      double worst61 = 9, worst90 = 9;
      std::size_t f = 0;
      for (const Family& family : Families()) {
        const Score s =
            Run(family, TuneLearners, [settings] { return std::make_unique<Revision>(settings); });
        std::printf(" %.2f/%.2f", s.day61 / best[f].first, s.day90 / best[f].second);
        worst61 = std::min(worst61, s.day61 / best[f].first);
        worst90 = std::min(worst90, s.day90 / best[f].second);
        ++f;
      }
      std::printf("  worst %.2f/%.2f\n", worst61, worst90);
      std::fflush(stdout);
    }
  }
  return 0;
}

// For each family, the best day-61 ratio to the better of random and Leitner that an oracle
// (above) reaches over a grid of its settings, with its day-90 ratio and the setting.
int OracleBound() {
  constexpr int OracleLearners = 60;
  std::printf(
      "An oracle that sees the learner's true chances (not a policy a program could follow), "
      "best over thresholds 0.3 to 0.95, 0, 1, 3, 10 or 20 new forms a round, a short round "
      "filled with new forms or reviews, the forms due lowest or highest chance first; %d learners "
      "a family\n",
      OracleLearners);
  for (const Family& family : Families()) {
    const Score random =
        Run(family, OracleLearners, [] { return std::make_unique<RandomDrawing>(); });
    const Score leitner =
        Run(family, OracleLearners, [] { return std::make_unique<LeitnerBoxes>(Seed + 7); });
    const Score revision = Run(family, OracleLearners, [] { return std::make_unique<Revision>(); });
    const double best61 = std::max(random.day61, leitner.day61);
    const double best90 = std::max(random.day90, leitner.day90);
    double top = 0, top90 = 0, topThreshold = 0;
    int topNew = 0;
    bool topFill = false, topHighest = false;
    for (double threshold : {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95})
      for (int newForms : {0, 1, 3, 10, 20})
        for (bool fill : {true, false})
          for (bool highest : {false, true}) {
            const Score s = Run(family, OracleLearners, [=] {
              return std::make_unique<Oracle>(threshold, newForms, fill, highest, Seed + 7);
            });
            if (s.day61 > top) {
              top = s.day61, top90 = s.day90, topThreshold = threshold, topNew = newForms;
              topFill = fill, topHighest = highest;
            }
          }
    std::printf(
        "%-46s oracle %.3f/%.3f = %.2f/%.2f of the better baseline (threshold %.2f, %d new, "
        "filled with %s, %s chance first); « Ma révision » %.2f/%.2f\n",
        family.name.c_str(), top, top90, top / best61, top90 / best90, topThreshold, topNew,
        topFill ? "new forms" : "reviews", topHighest ? "highest" : "lowest",
        revision.day61 / best61, revision.day90 / best90);
    std::fflush(stdout);
  }
  return 0;
}

int Main(int argc, char** argv) {
  int learners = 100;
  bool bins = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--long") == 0) {
      learners = 400;
    } else if (std::strcmp(argv[i], "--calibration") == 0) {
      bins = true;
    } else if (std::strcmp(argv[i], "--tune") == 0) {
      return Tune();
    } else if (std::strcmp(argv[i], "--oracle") == 0) {
      return OracleBound();
    } else if (std::strcmp(argv[i], "--family") == 0 && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: learning_simulation [--long] [--calibration] [--family TEXT] | --tune | "
                   "--oracle\n");
      return 2;
    }
  }
  const RevisionSettings defaults;
  std::printf(
      "Learning simulation: %d learners a family, %d questions a day for %d days, %d verbs × %d "
      "tenses × %d persons = %d forms; seed %llu\n"
      "Policies: none; random (a tense a day in turn, a person, a verb not yet asked that day); "
      "Leitner (boxes of 1, 2, 4, 7, 14, 30, 60 days, due cards lowest box first, then new cards "
      "shuffled); Ma révision (learning/revision with its defaults: retention %.2f, room for %d "
      "new form(s) a round)\n"
      "Answers at 18:00 UTC, a minute apart; a learner's speed is the family's × e^N(0, 0.35) "
      "within [0.4, 2.5]; a score is the mean expected fraction of the set answered right\n",
      learners, QuestionsPerDay, Days, VerbCount, TenseCount, Persons, FormCount,
      static_cast<unsigned long long>(Seed), defaults.retention, defaults.newForms);
  const std::function<std::unique_ptr<Policy>()> policies[] = {
      [] { return std::make_unique<NoPractice>(); },
      [] { return std::make_unique<RandomDrawing>(); },
      [] { return std::make_unique<LeitnerBoxes>(Seed + 7); },
      [] { return std::make_unique<Revision>(); },
  };
  std::printf("\n%-46s %7s %7s %7s %7s %7s %7s %7s %7s | %6s %6s %6s %6s | %6s %6s | %5s %5s %5s\n",
              "family", "none61", "rand61", "leit61", "rev61", "none90", "rand90", "leit90",
              "rev90", "r/ra61", "r/le61", "r/ra90", "r/le90", "RMSE", "logl", "metR", "metL",
              "metM");
  std::vector<std::string> descriptions;
  for (const Family& family : Families()) {
    if (!only.empty() && family.name.find(only) == std::string::npos) continue;
    Score s[4];
    for (int p = 0; p < 4; ++p) s[p] = Run(family, learners, policies[p]);
    const double best61 = std::max(s[1].day61, s[2].day61);
    const double best90 = std::max(s[1].day90, s[2].day90);
    std::printf(
        "%-46s %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f | %6.2f %6.2f %6.2f %6.2f | %6.3f "
        "%6.3f | %5.0f %5.0f %5.0f  %s\n",
        family.name.c_str(), s[0].day61, s[1].day61, s[2].day61, s[3].day61, s[0].day90, s[1].day90,
        s[2].day90, s[3].day90, s[3].day61 / s[1].day61, s[3].day61 / s[2].day61,
        s[3].day90 / s[1].day90, s[3].day90 / s[2].day90, s[3].calibration.Rmse(),
        s[3].calibration.LogLoss(), s[1].met, s[2].met, s[3].met,
        s[3].day61 >= 1.10 * best61 && s[3].day90 >= best90 ? "target met"
        : 1.10 * best61 > 1 ? "SHORT (1.10x the better would be a score over 1)"
                            : "SHORT");
    std::fflush(stdout);
    descriptions.push_back(family.name + ": " + family.description);
    if (bins) {
      for (const Calibration* c : {&s[3].first, &s[3].review}) {
        std::printf("   %s RMSE %.3f:", c == &s[3].first ? "first answers" : "the others   ",
                    c->Rmse());
        for (int b = 0; b < 10; ++b)
          if (c->count[b] > 0) {
            std::printf(" %.2f→%.2f (%.0f)", c->predicted[b] / c->count[b],
                        c->right[b] / c->count[b], c->count[b]);
          }
        std::printf("\n");
      }
    }
  }
  std::printf("\nFamilies:\n");
  for (const std::string& description : descriptions) std::printf("  %s\n", description.c_str());
  return 0;
}

}  // namespace
}  // namespace verbatelle::simulation

int main(int argc, char** argv) { return verbatelle::simulation::Main(argc, argv); }
