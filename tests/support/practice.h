// Practice as tests, screenshots and benchmarks need it: answers written down one by one, a
// seeded generator of realistic weeks of practice, and a simple memory that stands in for the
// learner's where a test needs chances that move with the answers.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "learning/progress_summary.h"
#include "quiz/answer_log.h"
#include "quiz/diagnose.h"
#include "quiz/quiz.h"
#include "quiz/tenses.h"

namespace verbatelle {

// A UTC time: At(2026, 12, 17, 10, 30).
inline TimePoint At(int year, unsigned month, unsigned day, int hour = 12, int minute = 0) {
  using namespace std::chrono;
  const sys_days date =
      year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  return time_point_cast<milliseconds>(date + hours{hour} + minutes{minute});
}

inline TimePoint DaysBefore(TimePoint at, int days) { return at - std::chrono::days{days}; }

inline AnswerRecord Attempt(std::u16string verb, int tense, int person, AnswerVerdict verdict,
                            std::u16string typed, TimePoint at,
                            DiagnosisKind diagnosis = DiagnosisKind::None) {
  AnswerRecord record;
  record.verb = std::move(verb);
  record.tense = tense;
  record.person = person;
  record.verdict = verdict;
  record.typed = std::move(typed);
  record.answeredAt = at;
  record.diagnosis = diagnosis;
  record.millisecondsToAnswer = 4000;
  return record;
}

inline AnswerRecord Right(std::u16string verb, int tense, int person, TimePoint at) {
  const std::vector<std::u16string> forms = SlotForms(verb, tense, person);
  std::u16string typed = forms.empty() ? std::u16string() : forms.front();
  return Attempt(std::move(verb), tense, person, AnswerVerdict::Right, std::move(typed), at);
}

inline AnswerRecord Wrong(std::u16string verb, int tense, int person, std::u16string typed,
                          TimePoint at, DiagnosisKind diagnosis) {
  return Attempt(std::move(verb), tense, person, AnswerVerdict::Wrong, std::move(typed), at,
                 diagnosis);
}

inline AnswerRecord Passed(std::u16string verb, int tense, int person, TimePoint at) {
  return Attempt(std::move(verb), tense, person, AnswerVerdict::Passed, u"", at);
}

// A memory that stands in for the learner's: each form's chance follows the power forgetting
// curve R = (1 + F·t/S)^-0.1542, which is 0.9 after S days; S starts at 2.3 days on a right
// first answer and 0.2 on a miss, grows two and a half times on a right answer and halves on a
// miss.
class StandInMemory {
 public:
  explicit StandInMemory(const std::vector<AnswerRecord>& attempts) {
    std::vector<const AnswerRecord*> ordered;
    for (const AnswerRecord& record : attempts) ordered.push_back(&record);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* left, const auto* right) {
      return left->answeredAt < right->answeredAt;
    });
    for (const AnswerRecord* record : ordered) {
      State& state = states_[{record->verb, record->tense, record->person}];
      const bool first = state.lastReview == TimePoint{};
      if (record->verdict == AnswerVerdict::Right)
        state.stability = first ? 2.3 : state.stability * 2.5;
      else
        state.stability = first ? 0.2 : std::max(0.2, state.stability / 2);
      state.lastReview = record->answeredAt;
    }
  }

  std::optional<double> Recall(const ProgressForm& form, TimePoint at) const {
    const auto found = states_.find(form);
    if (found == states_.end()) return std::nullopt;
    const double days =
        std::max<double>(0, (at - found->second.lastReview).count()) / (24.0 * 3600 * 1000);
    constexpr double decay = 0.1542;
    const double factor = std::pow(0.9, -1 / decay) - 1;
    return std::pow(1 + factor * days / found->second.stability, -decay);
  }

  RecallFunction AsFunction() const {
    return [this](const ProgressForm& form, TimePoint at) { return Recall(form, at); };
  }

 private:
  struct State {
    double stability = 1;
    TimePoint lastReview{};
  };
  std::map<ProgressForm, State> states_;
};

struct PracticePlan {
  unsigned seed = 1;
  TimePoint end;   // the last answer is given before this
  int days = 30;   // practice over this many days before `end`
  int verbs = 60;  // the first verbs of the pool, with the irregular ones
  double dayPractised = 0.8;
  int roundsADay = 2;    // at most; at least one on a day practised
  bool diagnose = true;  // each wrong answer diagnosed by the real diagnosis
};

// Rounds of twenty answers in the quiz's tenses (the présent most, the imparfait du subjonctif
// never), right more often as the learner goes on, and less often for irregular verbs and hard
// tenses; the misses are the kinds learners make.
inline std::vector<AnswerRecord> GeneratePractice(const PracticePlan& plan) {
  std::mt19937 random(plan.seed);
  auto chance = [&](double probability) {
    return std::uniform_real_distribution<double>(0, 1)(random) < probability;
  };
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };

  std::vector<std::u16string> verbs = {u"être",    u"avoir",   u"aller",  u"faire", u"dire",
                                       u"pouvoir", u"vouloir", u"savoir", u"venir", u"prendre",
                                       u"voir",    u"devoir",  u"mettre", u"tenir", u"croire"};
  for (std::u16string_view verb : VerbPool()) {
    if (static_cast<int>(verbs.size()) >= plan.verbs) break;
    if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end()) verbs.emplace_back(verb);
  }
  const auto& tenses = QuizTenses();
  const double hardness[8] = {0.05, 0.04, 0.2, 0.08, 0.12, 0.3, 0.08, 0.1};
  std::discrete_distribution<int> tenseChoice({30, 20, 7, 20, 10, 0, 10, 3});

  std::vector<AnswerRecord> attempts;
  std::int64_t round = 0;
  for (int daysAgo = plan.days; daysAgo >= 0; --daysAgo) {
    if (daysAgo > 2 && !chance(plan.dayPractised)) continue;  // the last three days practised
    const double progress = 1.0 - double(daysAgo) / plan.days;
    const int rounds = 1 + pick(std::max(1, plan.roundsADay));
    TimePoint at = DaysBefore(plan.end, daysAgo) - std::chrono::hours(2 + pick(3));
    for (int roundOfDay = 0; roundOfDay < rounds; ++roundOfDay) {
      ++round;
      const int tensePlace = tenseChoice(random);
      const int tense = tenses[tensePlace].tense;
      for (int question = 0; question < 20; ++question) {
        const int verbPlace = pick(static_cast<int>(verbs.size()));
        const std::u16string& verb = verbs[verbPlace];
        const int person = pick(PersonCount(tense));
        at += std::chrono::seconds(4 + pick(20));
        const double missChance =
            std::max(0.03, hardness[tensePlace] + (verbPlace < 15 ? 0.15 : 0.03) - 0.12 * progress);
        AnswerRecord record = Right(verb, tense, person, at);
        record.round = round;
        if (record.typed.empty()) continue;
        if (chance(0.04)) {
          record.verdict = AnswerVerdict::Passed;
          record.typed.clear();
        } else if (chance(missChance)) {
          std::u16string typed = record.typed;
          switch (pick(5)) {
            case 0: typed = StripMarks(typed); break;
            case 1: typed = Right(verb, tense, (person + 1) % PersonCount(tense), at).typed; break;
            case 2:
              typed = Right(verb, tenses[(tensePlace + 3) % 8].tense, person % 3, at).typed;
              break;
            case 3:
              typed.erase(static_cast<std::size_t>(pick(static_cast<int>(typed.size()))), 1);
              break;
            default: typed += u"s"; break;
          }
          if (typed == record.typed) typed += u"e";
          record.verdict = AnswerVerdict::Wrong;
          record.typed = typed;
          record.diagnosis = plan.diagnose ? Diagnose(verb, tense, person, typed).Kind
                                           : static_cast<DiagnosisKind>(1 + pick(6));
        }
        attempts.push_back(std::move(record));
      }
      at += std::chrono::minutes(20 + pick(120));
    }
  }
  return attempts;
}

}  // namespace verbatelle
