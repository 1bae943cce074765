#include "learning/answer_evidence.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

const ChanceRefiner::Tally* ChanceRefiner::EndingTally(const Form& form) const {
  if (form.tense < 0 || form.tense >= 22 || form.person < 0 || form.person >= 8) return nullptr;
  return &endings_[(form.tense * 8 + form.person) * 4 + std::clamp(form.ending, 0, 3)];
}

ChanceRefiner::Tally* ChanceRefiner::EndingTally(const Form& form) {
  return const_cast<Tally*>(std::as_const(*this).EndingTally(form));
}

ChanceRefiner::Vector ChanceRefiner::FeaturesOf(const Form& form, double given) const {
  const double overall = (all_.right + 1) / (all_.answers + 2);
  const auto evidence = [&](const Tally* tally) {
    if (tally == nullptr) return 0.0;
    return Logit((tally->right + PriorAnswers * overall) / (tally->answers + PriorAnswers)) -
           Logit(overall);
  };
  const Tally* stem = nullptr;
  const Tally* verb = nullptr;
  if (const auto found = verbs_.find(form.verb); found != verbs_.end()) {
    verb = &found->second.verb;
    if (form.tense >= 0 && form.tense < 22) stem = &found->second.stems[form.tense];
  }
  return {1, Logit(given), evidence(EndingTally(form)), evidence(stem), evidence(verb)};
}

double ChanceRefiner::Refined(const Form& form, bool first, double given) const {
  const Vector x = FeaturesOf(form, given);
  const Vector& w = weights_[first ? 1 : 0];
  double sum = 0;
  for (int i = 0; i < Features; ++i) sum += w[i] * x[i];
  return std::clamp(Logistic(sum), 0.01, 0.99);
}

void ChanceRefiner::Learn(const Form& form, bool first, double given, bool right,
                          DiagnosisKind diagnosis) {
  const Vector x = FeaturesOf(form, given);
  Vector& w = weights_[first ? 1 : 0];
  double sum = 0;
  for (int i = 0; i < Features; ++i) sum += w[i] * x[i];
  const double error = (right ? 1 : 0) - Logistic(sum);
  const double rate = first ? FirstRate : ReviewRate;
  for (int i = 0; i < Features; ++i) w[i] += rate * error * x[i];

  const bool endingRight = right || StemFailed(diagnosis);
  const bool stemRight = right || EndingFailed(diagnosis);
  if (Tally* ending = EndingTally(form)) ending->Add(endingRight, PartFade);
  auto found = verbs_.find(form.verb);
  if (found == verbs_.end()) found = verbs_.emplace(std::u16string(form.verb), VerbTallies{}).first;
  if (form.tense >= 0 && form.tense < 22) found->second.stems[form.tense].Add(stemRight, PartFade);
  found->second.verb.Add(stemRight, PartFade);
  all_.Add(right, AllFade);
}

}  // namespace verbatelle
