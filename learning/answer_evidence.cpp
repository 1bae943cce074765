#include "learning/answer_evidence.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace verbatelle {

namespace {

// How fast older answers fade: on one part, at each later answer on it; over all, at each answer.
constexpr double PartFade = 0.8, AllFade = 0.98;
// A part's rate is pulled towards the learner's rate over all, worth this many answers.
constexpr double PriorAnswers = 2;
// How far each answer moves the weights: first answers are fewer and their rate moves as the
// learner learns the parts, so they move them further. In the simulation, 0.01 and 0.1 took the
// calibration error of the learners who share endings across verbs from 0.075 to 0.038, the others
// within 0.005 of where they were; faster rates, as much noise as they took bias away.
constexpr double ReviewRate = 0.01, FirstRate = 0.1;

double Logit(double p) {
  p = std::clamp(p, 0.01, 0.99);
  return std::log(p / (1 - p));
}

double Logistic(double x) { return 1 / (1 + std::exp(-x)); }

// How often a form has been answered, as a feature: 0 for one answer, 1 for eight, growing as the
// logarithm. Its weight learns at PracticeScale² the rate of the others, as the learner's answers
// on much-practised forms are few: in the simulation, scale 3 took the mean day-61 ratio over the
// learner families from 0.991 to 1.001 (ACT-R learners 0.962 to 0.989); larger scales cost the
// exponential learners' day 90 (0.938 on the first family at scale 8).
constexpr double PracticeScale = 3;
double Practice(int answers) {
  static const std::array<double, 64> few = [] {
    std::array<double, 64> values{};
    for (int n = 1; n < 64; ++n) values[n] = PracticeScale * std::log2(n) / 3;
    return values;
  }();
  if (answers < 64) return answers > 0 ? few[answers] : 0;
  return PracticeScale * std::log2(static_cast<double>(answers)) / 3;
}

// Which part a miss's diagnosis blames: the ending (another person's or tense's form, on the right
// stem) or the stem (the regular model on an irregular verb, a misspelt stem, another person's
// stem).
bool EndingFailed(DiagnosisKind diagnosis) {
  return diagnosis == DiagnosisKind::OtherPerson || diagnosis == DiagnosisKind::OtherTense;
}

bool StemFailed(DiagnosisKind diagnosis) {
  return diagnosis == DiagnosisKind::RegularPattern || diagnosis == DiagnosisKind::StemSpelling ||
         diagnosis == DiagnosisKind::PersonStem;
}

}  // namespace

int ChanceRefiner::EndingPlace(int tense, int person, int ending) {
  if (tense < 0 || tense >= Tenses || person < 0 || person >= Persons) return -1;
  return (tense * Persons + person) * EndingKinds + std::clamp(ending, 0, EndingKinds - 1);
}

double ChanceRefiner::Overall() const { return (all_.right + 1) / (all_.answers + 2); }

double ChanceRefiner::Evidence(const Tally* tally, double overall, double overallLogit) {
  if (tally == nullptr || tally->answers == 0) return 0;
  return Logit((tally->right + PriorAnswers * overall) / (tally->answers + PriorAnswers)) -
         overallLogit;
}

double ChanceRefiner::Line::LogitOf(double chance) { return Logit(chance); }

double ChanceRefiner::Line::Refined(double given) const {
  return std::clamp(Logistic(offset + slope * Logit(given)), 0.01, 0.99);
}

double ChanceRefiner::Line::GivenFor(double refined) const {
  return Logistic((Logit(refined) - offset) / std::max(slope, 0.1));
}

ChanceRefiner::Line ChanceRefiner::LineOf(const Form& form, bool first) const {
  const auto found = verbs_.find(form.verb);
  const Vector x = FeaturesOf(form, found == verbs_.end() ? nullptr : &found->second,
                              0.5);  // logit(0.5) = 0: the chance given adds nothing
  const Vector& w = weights_[first ? 1 : 0];
  double offset = 0;
  for (int i = 0; i < Features; ++i) offset += w[i] * x[i];
  return {offset, w[1]};
}

ChanceRefiner::Lines::Lines(const ChanceRefiner& refiner, bool first)
    : refiner_(refiner),
      weights_(refiner.weights_[first ? 1 : 0]),
      overall_(refiner.Overall()),
      overallLogit_(Logit(overall_)) {
  for (std::size_t place = 0; place < endings_.size(); ++place) {
    endings_[place] = Evidence(&refiner.endings_[place], overall_, overallLogit_);
  }
}

void ChanceRefiner::Lines::SetVerb(std::u16string_view verb) {
  const auto found = refiner_.verbs_.find(verb);
  for (std::size_t tense = 0; tense < stems_.size(); ++tense) {
    stems_[tense] = found == refiner_.verbs_.end()
                        ? 0
                        : Evidence(&found->second.stems[tense], overall_, overallLogit_);
  }
  verb_ =
      found == refiner_.verbs_.end() ? 0 : Evidence(&found->second.verb, overall_, overallLogit_);
}

ChanceRefiner::Line ChanceRefiner::Lines::LineOf(int tense, int person, int ending,
                                                 int answers) const {
  const int place = EndingPlace(tense, person, ending);
  const double stem = tense >= 0 && tense < Tenses ? stems_[tense] : 0;
  return {weights_[0] + weights_[2] * (place < 0 ? 0 : endings_[place]) + weights_[3] * stem +
              weights_[4] * verb_ + weights_[5] * Practice(answers),
          weights_[1]};
}

double ChanceRefiner::PracticeGrowth() const { return weights_[0][Features - 1] * Practice(8); }

ChanceRefiner::Vector ChanceRefiner::FeaturesOf(const Form& form, const VerbTallies* tallies,
                                                double given) const {
  const double overall = Overall(), overallLogit = Logit(overall);
  const int place = EndingPlace(form.tense, form.person, form.ending);
  const Tally* stem = nullptr;
  const Tally* verb = nullptr;
  if (tallies != nullptr) {
    verb = &tallies->verb;
    if (form.tense >= 0 && form.tense < Tenses) stem = &tallies->stems[form.tense];
  }
  return {1,
          Logit(given),
          Evidence(place < 0 ? nullptr : &endings_[place], overall, overallLogit),
          Evidence(stem, overall, overallLogit),
          Evidence(verb, overall, overallLogit),
          Practice(form.answers)};
}

void ChanceRefiner::Learn(const Form& form, bool first, double given, bool right,
                          DiagnosisKind diagnosis) {
  auto found = verbs_.find(form.verb);
  if (found == verbs_.end()) found = verbs_.emplace(std::u16string(form.verb), VerbTallies{}).first;
  VerbTallies& tallies = found->second;
  const Vector x = FeaturesOf(form, &tallies, given);
  Vector& w = weights_[first ? 1 : 0];
  double sum = 0;
  for (int i = 0; i < Features; ++i) sum += w[i] * x[i];
  const double error = (right ? 1 : 0) - Logistic(sum);
  const double rate = first ? FirstRate : ReviewRate;
  for (int i = 0; i < Features; ++i) w[i] += rate * error * x[i];

  const bool endingRight = right || StemFailed(diagnosis);
  const bool stemRight = right || EndingFailed(diagnosis);
  if (const int place = EndingPlace(form.tense, form.person, form.ending); place >= 0) {
    endings_[place].Add(endingRight, PartFade);
  }
  if (form.tense >= 0 && form.tense < Tenses) tallies.stems[form.tense].Add(stemRight, PartFade);
  tallies.verb.Add(stemRight, PartFade);
  all_.Add(right, AllFade);
}

}  // namespace verbatelle
