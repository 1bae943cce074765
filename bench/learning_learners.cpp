#include "bench/learning_learners.h"

#include <algorithm>

namespace verbatelle::simulation {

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

namespace {

// Why a miss happened, as the diagnosis would find it, when nothing tells which part failed: an
// irregular form is often conjugated on the regular model; otherwise a slip of some kind.
DiagnosisKind SomeMistake(const SetForm& form, Chance& chance) {
  constexpr DiagnosisKind slips[] = {DiagnosisKind::Accents, DiagnosisKind::OtherPerson,
                                     DiagnosisKind::OtherTense, DiagnosisKind::OneLetter};
  if (Verbs[form.verb].irregular && chance.Uniform() < 0.6) return DiagnosisKind::RegularPattern;
  return slips[chance.Below(4)];
}

// ---- Traces: one memory, forgotten exponentially or by a power law -----------------------------

enum class Curve { Exponential, PowerLaw };

// Exponential: a right answer multiplies the half-life by Growth::right + Growth::spacing·(1 − m),
// m the memory just before (by default it doubles it, however early the answer), a wrong one
// halves it (never below the start). Power law: m = (1 + t/h)^−0.7; a right answer multiplies h
// by 1.3 + 4·(1 − m), more the more was forgotten (a spacing effect); a wrong one halves it (never
// below the start).
struct Growth {
  double right = 2, spacing = 0;
};

struct Trace {
  bool met = false;
  double start = 0, halfLife = 0, last = 0;

  double Memory(double day, Curve curve) const {
    const double t = std::max(0.0, day - last);
    return curve == Curve::Exponential ? std::exp2(-t / halfLife)
                                       : std::pow(1 + t / halfLife, -0.7);
  }
  void Learn(bool recalled, double day, double startHalfLife, Curve curve, Growth growth = {}) {
    if (!met) {
      met = true;
      start = halfLife = startHalfLife;
    } else if (recalled) {
      const double forgotten = 1 - Memory(day, curve);
      halfLife *= curve == Curve::Exponential ? growth.right + growth.spacing * forgotten
                                              : 1.3 + 4 * forgotten;
    } else {
      halfLife = std::max(start, halfLife / 2);
    }
    last = day;
  }
};

struct TraceParameters {
  Curve curve = Curve::Exponential;
  double regularHalfLife = 2.0;    // days, the start of a regular verb's form or rule
  double irregularHalfLife = 1.0;  // days, an irregular verb's form
  double regularGuess = 0.3;       // a regular form never met, answered right
  double irregularGuess = 0.1;
  bool guessKept = false;    // the guess stays as a floor once the form is practised
  bool sharedRules = false;  // regular forms share one memory per group and tense
  Growth growth = {};        // exponential: how a right answer lengthens the half-life
};

class TraceLearner final : public Learner {
 public:
  TraceLearner(const TraceParameters& parameters, double speed, const std::vector<double>& verbs)
      : p_(parameters), speed_(speed), verbs_(verbs), forms_(FormCount), rules_(3 * TenseCount) {}

  double Recall(int form, double day) const override {
    const SetForm& f = Forms()[form];
    const Trace& trace = TraceOf(f);
    const double guess = Verbs[f.verb].irregular ? p_.irregularGuess : p_.regularGuess;
    if (!trace.met) return guess;
    const double memory = trace.Memory(day, p_.curve);
    return p_.guessKept ? guess + (1 - guess) * memory : memory;
  }

  Answer Ask(int form, double day, Chance& chance) override {
    const SetForm& f = Forms()[form];
    const bool right = chance.Uniform() < Recall(form, day);
    const double start =
        (SharesRule(f) ? p_.regularHalfLife
                       : (Verbs[f.verb].irregular ? p_.irregularHalfLife : p_.regularHalfLife) *
                             verbs_[f.verb]) *
        speed_;
    Trace& trace = SharesRule(f) ? rules_[Rule(f)] : forms_[form];
    trace.Learn(right, day, start, p_.curve, p_.growth);
    return {right, right ? DiagnosisKind::None : SomeMistake(f, chance)};
  }

 private:
  bool SharesRule(const SetForm& f) const { return p_.sharedRules && !Verbs[f.verb].irregular; }
  static int Rule(const SetForm& f) { return Verbs[f.verb].group * TenseCount + f.tense; }
  const Trace& TraceOf(const SetForm& f) const {
    return SharesRule(f) ? rules_[Rule(f)] : forms_[FormIndex(f.verb, f.tense, f.person)];
  }

  TraceParameters p_;
  double speed_;
  const std::vector<double>& verbs_;
  std::vector<Trace> forms_, rules_;
};

// ---- ACT-R: every answer a trace of its own, decaying faster the better the form was known ----

// Pavlik & Anderson (2005): activation m = ln Σ age_i^(−d_i), with each presentation's decay
// d_i = c·e^(m at presentation i) + a, so massed practice decays fast and spaced practice slowly;
// P(right) = guess + (1 − guess) / (1 + e^((τ − m)/s)). Time between days counts 0.025 of clock
// time (their psychological time), the first hour after an answer in full.
class ActRLearner final : public Learner {
 public:
  static constexpr double A = 0.177, C = 0.217, S = 0.255, Tau = -1.4;

  ActRLearner(double speed, const std::vector<double>& verbs)
      : tauShift_(-0.35 * std::log(speed)), verbs_(verbs), traces_(FormCount) {}

  double Recall(int form, double day) const override {
    const SetForm& f = Forms()[form];
    const double guess = Verbs[f.verb].irregular ? 0.1 : 0.3;
    if (traces_[form].empty()) return guess;
    const double m = Activation(traces_[form], day);
    const double tau =
        Tau + tauShift_ + (Verbs[f.verb].irregular ? 0.4 : 0) - 0.5 * std::log(verbs_[f.verb]);
    return guess + (1 - guess) / (1 + std::exp((tau - m) / S));
  }

  Answer Ask(int form, double day, Chance& chance) override {
    const SetForm& f = Forms()[form];
    const bool right = chance.Uniform() < Recall(form, day);
    auto& traces = traces_[form];
    const double m = traces.empty() ? -1e9 : Activation(traces, day);
    traces.push_back({day, C * std::exp(m) + A});
    return {right, right ? DiagnosisKind::None : SomeMistake(f, chance)};
  }

 private:
  struct Presentation {
    double day, decay;
  };
  static double PsychologicalSeconds(double days) {
    const double seconds = std::max(days * 86400, 1.0);
    return seconds < 3600 ? seconds : 3600 + (seconds - 3600) * 0.025;
  }
  static double Activation(const std::vector<Presentation>& traces, double day) {
    double sum = 0;
    for (const Presentation& p : traces)
      sum += std::pow(PsychologicalSeconds(day - p.day), -p.decay);
    return std::log(sum);
  }

  double tauShift_;
  const std::vector<double>& verbs_;
  std::vector<std::vector<Presentation>> traces_;
};

// ---- Compositional: a form is right when its stem AND its ending are recalled ------------------

// Stems: a regular verb's one stem (its infinitive's, mostly known), an irregular verb's one per
// tense. Endings: one per tense, person and group (-er, -ir, -dre, irregular), shared by every
// verb of the group. Each part is a power-law trace (as above) over a floor of what a beginner
// already knows: a regular stem 0.9, an irregular stem 0.15, an ending 0.3. A miss shows which
// part failed: a wrong stem (the regular pattern on an irregular verb, or a letter), or another
// person's or tense's ending.
class CompositionalLearner final : public Learner {
 public:
  CompositionalLearner(double speed, const std::vector<double>& verbs, double halfLife)
      : speed_(speed),
        halfLife_(halfLife),
        verbs_(verbs),
        stems_(VerbCount * TenseCount),
        endings_(4 * TenseCount * Persons) {}

  double Recall(int form, double day) const override {
    const SetForm& f = Forms()[form];
    return StemRecall(f, day) * EndingRecall(f, day);
  }

  Answer Ask(int form, double day, Chance& chance) override {
    const SetForm& f = Forms()[form];
    const bool stem = chance.Uniform() < StemRecall(f, day);
    const bool ending = chance.Uniform() < EndingRecall(f, day);
    const double start = halfLife_ * speed_;
    Stem(f).Learn(stem, day, start * verbs_[f.verb], Curve::PowerLaw);
    Ending(f).Learn(ending, day, start, Curve::PowerLaw);
    if (stem && ending) return {true, DiagnosisKind::None};
    if (!stem) {
      const bool pattern = Verbs[f.verb].irregular && chance.Uniform() < 0.7;
      return {false, pattern ? DiagnosisKind::RegularPattern : DiagnosisKind::OneLetter};
    }
    return {false, chance.Uniform() < 0.7 ? DiagnosisKind::OtherPerson : DiagnosisKind::OtherTense};
  }

 private:
  static double Floored(const Trace& trace, double floor, double day) {
    return trace.met ? floor + (1 - floor) * trace.Memory(day, Curve::PowerLaw) : floor;
  }
  double StemRecall(const SetForm& f, double day) const {
    return Floored(stems_[StemIndex(f)], Verbs[f.verb].irregular ? 0.15 : 0.9, day);
  }
  double EndingRecall(const SetForm& f, double day) const {
    return Floored(endings_[EndingIndex(f)], 0.3, day);
  }
  static int StemIndex(const SetForm& f) {
    return f.verb * TenseCount + (Verbs[f.verb].irregular ? f.tense : 0);
  }
  static int EndingIndex(const SetForm& f) {
    return (Verbs[f.verb].group * TenseCount + f.tense) * Persons + f.person;
  }
  Trace& Stem(const SetForm& f) { return stems_[StemIndex(f)]; }
  Trace& Ending(const SetForm& f) { return endings_[EndingIndex(f)]; }

  double speed_, halfLife_;
  const std::vector<double>& verbs_;
  std::vector<Trace> stems_, endings_;
};

std::function<std::unique_ptr<Learner>(double, const std::vector<double>&)> Traces(
    TraceParameters parameters) {
  return [parameters](double speed, const std::vector<double>& verbs) {
    return std::make_unique<TraceLearner>(parameters, speed, verbs);
  };
}

}  // namespace

std::vector<Family> Families() {
  const std::string trace =
      "start half-life 2 d (regular verb) or 1 d (irregular) × verb U(0.7, 1.3) × speed; never "
      "met: right with 0.3 (regular) or 0.1 (irregular)";
  const std::string exponential = "2^(−t/h); right ×2 h, wrong ÷2 h (never below the start); ";
  const std::string power =
      "(1 + t/h)^−0.7; right ×(1.3 + 4(1 − m)) h, wrong ÷2 h (never below the start); ";
  const std::string compositional =
      "right iff stem AND ending recalled; stems per verb (irregular: per verb and tense), endings "
      "per tense, person and group shared across verbs; each part power-law (1 + t/h)^−0.7, start "
      "h ";
  const std::string compositionalFloors =
      " × speed, over floors (regular stem 0.9, irregular stem 0.15, ending 0.3)";
  const auto actR = [](double speed, const std::vector<double>& verbs) {
    return std::make_unique<ActRLearner>(speed, verbs);
  };
  const std::string spacing =
      "2^(−t/h); right ×(1 + 3(1 − m)) h, the more forgotten the longer (a spacing effect), wrong "
      "÷2 h (never below the start); ";
  const std::string actRDescription =
      "Pavlik & Anderson 2005: a=0.177, c=0.217, s=0.255, τ=−1.4 (+0.4 irregular), days at "
      "0.025 after the first hour; guess 0.3/0.1 kept";
  return {
      {"A exponential, forms one by one", exponential + trace + "; guess lost once met", 1, 0.35,
       Traces({})},
      {"A exponential, guess kept as a floor", exponential + trace + "; guess kept as a floor", 1,
       0.35, Traces({.guessKept = true})},
      {"B exponential, regular forms share a memory",
       exponential + trace + "; one memory per group and tense for regular verbs", 1, 0.35,
       Traces({.sharedRules = true})},
      {"exponential, fast forgetters", exponential + trace + "; guess kept; speed × 0.4", 0.4, 0.35,
       Traces({.guessKept = true})},
      {"exponential, slow forgetters", exponential + trace + "; guess kept; speed × 2.5", 2.5, 0.35,
       Traces({.guessKept = true})},
      {"exponential, a right answer 1.6-fold",
       "2^(−t/h); right ×1.6 h, wrong ÷2 h (never below the start), as half-life regression "
       "grows memory by the count of right answers; " +
           trace + "; guess kept",
       1, 0.35, Traces({.guessKept = true, .growth = {.right = 1.6}})},
      {"exponential with a spacing effect", spacing + trace + "; guess kept", 1, 0.35,
       Traces({.guessKept = true, .growth = {.right = 1, .spacing = 3}})},
      {"exponential with a spacing effect, slow", spacing + trace + "; guess kept; speed × 2.5",
       2.5, 0.35, Traces({.guessKept = true, .growth = {.right = 1, .spacing = 3}})},
      {"power law, forms one by one", power + trace + "; guess kept as a floor", 1, 0.35,
       Traces({.curve = Curve::PowerLaw, .guessKept = true})},
      {"power law, fast forgetters", power + trace + "; guess kept; speed × 0.4", 0.4, 0.35,
       Traces({.curve = Curve::PowerLaw, .guessKept = true})},
      {"power law, slow forgetters", power + trace + "; guess kept; speed × 2.5", 2.5, 0.35,
       Traces({.curve = Curve::PowerLaw, .guessKept = true})},
      {"ACT-R, spacing-dependent decay", actRDescription, 1, 0.35, actR},
      {"ACT-R, fast forgetters", actRDescription + "; speed × 0.4", 0.4, 0.35, actR},
      {"compositional", compositional + "1.5 d" + compositionalFloors, 1, 0.35,
       [](double speed, const std::vector<double>& verbs) {
         return std::make_unique<CompositionalLearner>(speed, verbs, 1.5);
       }},
      {"compositional, fast forgetters", compositional + "1.5 d × 0.4" + compositionalFloors, 0.4,
       0.35,
       [](double speed, const std::vector<double>& verbs) {
         return std::make_unique<CompositionalLearner>(speed, verbs, 1.5);
       }},
  };
}

}  // namespace verbatelle::simulation
